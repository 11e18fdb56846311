#include "platform/host/Understudy.h"

#include <SDL_thread.h>

#include "platform/core/Error.h"
#include "platform/render/draw/ScenePainter.h"
#include "platform/render/gl/Picture.h"

namespace coil {
namespace {

void Rehearse(const std::stop_token& stop) try {
    gl::Picture picture;
    picture.BeginWorld({1, 1}, kBlack);
    for (const auto& rehearsals : {ScenePainter::UsualRehearsals(), ScenePainter::SkinRehearsals()}) {
        for (const ScenePainter::Rehearsal& rehearse : rehearsals) {
            if (stop.stop_requested()) return;
            // One painter for them all would hold on to a megabyte for each.
            ScenePainter painter;
            rehearse(painter);
        }
    }
} catch (const Error&) {
    // The game reads the same files, and says what is wrong with them.
}

}  // namespace

Understudy::Understudy(const Window& stage) {
    stage.MakeCurrent();
    thread = std::jthread([this](const std::stop_token& stop) {
        if (backstage.MakeCurrent()) Rehearse(stop);
        backstage.EndContext();
        // SDL does this by itself only for the threads that it started.
        SDL_TLSCleanup();
    });
}

}  // namespace coil
