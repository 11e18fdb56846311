#include "economy/boosters/BoosterPickup.h"
#include "platform/host/Display.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "snake/Snake.h"
#include "snake/SnakeSize.h"
#include "support/GameTest.h"

namespace coil {
namespace {

class SightTest : public GameTest {
protected:
    // A change to a pixel that leaves the head clear to see.
    static constexpr float kFaint = 0.2f;

    // The share of the middle of the head that what `show` shows and hides changes, as drawn.
    float HiddenShareOfHead(const std::function<void(bool)>& show) {
        const Object& skull = TheSnake().snakeBelly->snakeHead->Owner();
        const Camera& camera = *Camera::Main();
        const Vec3 middle = camera.WorldToScreen(skull.Position());
        const Vec3 side = camera.WorldToScreen(skull.Position() + camera.Owner().Rotation() * kRight);
        // Half the skull's width, so that only the head itself is counted.
        const float radius = 0.5f * 0.8f * skull.Scale().x * Distance(Vec2(middle), Vec2(side));

        const Display::Pixels drawn = display.Capture();
        show(false);
        const Display::Pixels bare = display.Capture();
        show(true);

        int inside = 0, hidden = 0;
        for (int y = -SaturatingInt(radius); y <= radius; ++y) {
            for (int x = -SaturatingInt(radius); x <= radius; ++x) {
                const glm::ivec2 point = glm::ivec2(middle) + glm::ivec2(x, y);
                if (Length(Vec2(x, y)) > radius || point.x < 0 || point.y < 0 || point.x >= drawn.size.x ||
                    point.y >= drawn.size.y) {
                    continue;
                }
                ++inside;
                const Color change = drawn.At(point).ToColor() - bare.At(point).ToColor();
                if (std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)}) > kFaint) ++hidden;
            }
        }
        return inside == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(inside);
    }

    float HiddenShareOfHeadByScenery() {
        std::vector<Ref<MeshRenderer>> scenery;
        for (const Ref<MeshRenderer> renderer : World::FindAll<MeshRenderer>()) {
            const std::string& name = renderer->Owner().Name();
            if (name == "Scenery" || name == "Gate") scenery.push_back(renderer);
        }
        return HiddenShareOfHead([&](bool shown) {
            for (const Ref<MeshRenderer> renderer : scenery) renderer->SetEnabled(shown);
        });
    }

    Display display{Display::Kind::Offscreen, {270, 480}};
};

// The trees and bushes that line the coast stand in front of the head wherever it runs along an edge.
TEST_F(SightTest, SceneryNeverHidesTheHead) {
    setup.screenSize = {270, 480};
    StoreUpgrades(2, 2, 2);
    SkipTutorial();
    LaunchAtLevel(1);
    for (const float side : {-1.0f, 1.0f}) {
        Steer({side, 0.2f});
        Seconds(3);
        float worst = 0;
        for (int leg = 0; leg < 4; ++leg) {
            Steer({side * 0.3f, leg % 2 ? 1.0f : -1.0f});
            for (int look = 0; look < 4; ++look) {
                Seconds(0.15f);
                worst = std::max(worst, HiddenShareOfHeadByScenery());
            }
        }
        EXPECT_LT(worst, 0.3f) << side;
    }
}

// The pad is under the head, and its sign floats over the pad.
TEST_F(SightTest, APickupsSignNeverHidesTheHeadThatStandsOnIt) {
    setup.screenSize = {270, 480};
    StoreUpgrades(2, 2, 2);
    SkipTutorial();
    for (const int level : {2, 3}) {
        LaunchAtLevel(level);
        const Ref<BoosterPickup> pickup = World::FindFirst<BoosterPickup>();
        ASSERT_TRUE(pickup) << level;
        const Vec3 pad = pickup->Owner().Position();
        // Walks on from behind, and stops on it.
        PutSnakeAt(pad - kForward * 3.0f);
        Steer({0, 1});
        ASSERT_TRUE(
            Until([&] { return Distance(OnMap(TheSnake().Owner().Position()), OnMap(pad)) < 0.3f; }, 3));
        LetGo();
        float worst = 0;
        for (int look = 0; look < 4; ++look) {
            Seconds(0.15f);
            worst = std::max(worst, HiddenShareOfHead([&](bool shown) {
                                 for (Object* view : pickup->Owner().Children()) {
                                     if (view->IsActive())
                                         view->GetInChildren<WorldCanvas>()->SetEnabled(shown);
                                 }
                             }));
        }
        EXPECT_LT(worst, 0.3f) << level;
    }
}

}  // namespace
}  // namespace coil
