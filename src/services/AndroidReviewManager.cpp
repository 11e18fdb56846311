/*
 * Runs the review as a coroutine that polls for a ticket once a frame, launches the flow with it,
 * and drops the ticket whether or not the launch succeeded.
 */
#include "services/AndroidReviewManager.h"

#include "platform/services/Services.h"

namespace coil {

Routine AndroidReviewManager::RequestReviews() {
    _reviewManager = &Services::GetStoreReview();
    const auto request = _reviewManager->RequestFlow();
    while (!request->done) co_await NextFrame();
    if (request->failure) co_return;

    _playReviewInfo = request->ticket;
    const auto launch = _reviewManager->LaunchFlow(*_playReviewInfo);
    while (!launch->done) co_await NextFrame();
    _playReviewInfo.reset();
    if (!launch->failure) co_await NextFrame();
}

}  // namespace coil
