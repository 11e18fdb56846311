/*
 * Drives the egg board as a player would, with button taps and pointer events, and reads the
 * result back from the places. A drag is a press, a move and a release with a frame after each, so
 * the game handles them one at a time.
 */
#include "meta/BoardTest.h"

#include "meta/DragController.h"
#include "meta/SingleDragableObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphics.h"

namespace coil {

using Phase = PointerEvent::Phase;

BoardTest::BoardTest() {
    Store("Level", 2);
    SkipTutorial();
    Store("FIRST_EGG_COLLECTED", 1);
}

// Writes to the store, so it belongs before the launch that is to read it. Places count from 0 but
// their keys from 1: place 0 is kept under placeSavePlace1.
void BoardTest::StoreBoard(const Eggs& eggs) {
    Store("isTutorialCompleted", 1);
    Store("eggsSpawned", 2);
    for (const auto& [place, level] : eggs) Store(fmt::format("placeSavePlace{}", place + 1), level);
}

void BoardTest::OpenBoard() {
    Tap("OpenEggs");
    Seconds(1);
}

void BoardTest::CloseBoard() {
    Tap("CloseMeta");
    Seconds(1);
}

Vec2 BoardTest::PointOf(int place) const {
    const Vec3 foot = World::FindAll<SinglePlace>().at(place)->GetPlaceSitPosition();
    return The<DragController>().DragCamera->WorldToScreen(foot + kUp);
}

void BoardTest::Press(int place) {
    Input::Send(PointerEvent{Phase::Down, PointOf(place)});
    Frames(1);
}

void BoardTest::MoveTo(Vec2 point) {
    Input::Send(PointerEvent{Phase::Move, point});
    Frames(1);
}

void BoardTest::Release() {
    // Lets go where the pointer last was, so the preceding press or move decides the drop.
    Input::Send(PointerEvent{Phase::Up, Input::PointerPosition()});
    Frames(1);
}

void BoardTest::Drag(int from, int to) {
    Press(from);
    MoveTo(PointOf(to));
    Release();
}

BoardTest::Eggs BoardTest::Board() const {
    Eggs eggs;
    const auto places = World::FindAll<SinglePlace>();
    for (int i = 0; i < std::ssize(places); ++i) {
        if (places[i]->IsBusy()) eggs[i] = places[i]->GetCurentObject()->EggLevel;
    }
    // An egg that has lost its place would make the number of objects exceed the number of busy
    // places.
    EXPECT_EQ(World::FindAll<SingleDragableObject>().size(), eggs.size());
    return eggs;
}

bool BoardTest::IsShowing(std::string_view name) {
    return std::ranges::any_of(World::FindAll<CanvasGroup>(), [&](Ref<CanvasGroup> group) {
        return group->Owner().Name() == name && group->alpha > 0;
    });
}

}  // namespace coil
