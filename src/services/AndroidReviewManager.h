#pragma once

#include <optional>
#include <string>

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Task.h"

namespace coil {

class StoreReview;

// Runs the store's in-app review flow. A step that fails ends it silently.
class AndroidReviewManager : public SceneSingleton<AndroidReviewManager> {
public:
    void RequestReview() { RequestReviews(); }

private:
    Routine RequestReviews();

    StoreReview* _reviewManager = nullptr;
    std::optional<std::string> _playReviewInfo;
};

}  // namespace coil
