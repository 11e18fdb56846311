/*
 * Measures how much of the snake's head is covered by scenery, by drawing the same moment twice,
 * with and without it, and counting the pixels that differ. The test drives the head along both
 * long edges of a level and keeps the worst share it sees. World positions are turned into pixel
 * positions of the capture, so the display and the screen size of the setup must agree.
 */
#include "platform/host/Display.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "snake/Snake.h"
#include "snake/SnakeSize.h"
#include "support/GameTest.h"

namespace coil {
namespace {

class SceneryTest : public GameTest {
protected:
    // The share of the middle of the head that the scenery changes, as drawn.
    float HiddenShareOfHead() {
        const Object& skull = TheSnake().snakeBelly->snakeHead->Owner();
        const Camera& camera = *Camera::Main();
        const Vec3 middle = camera.WorldToScreen(skull.Position());
        // A point one unit to the camera's right gives the number of pixels to a unit at the
        // head's distance. With 30 pixels to a unit and a skull scale of 2, the radius below is
        // 0.5 * 0.8 * 2 * 30 = 24 pixels.
        const Vec3 side = camera.WorldToScreen(skull.Position() + camera.Owner().Rotation() * kRight);
        // Half the skull's width, so that only the head itself is counted.
        const float radius = 0.5f * 0.8f * skull.Scale().x * Distance(Vec2(middle), Vec2(side));

        // The list is taken once, before anything is switched off, so the same renderers are
        // switched on again afterwards.
        const std::vector<Ref<MeshRenderer>> scenery = Scenery();
        // No time passes between the two captures. A step in between would move the snake and
        // count as hidden pixels.
        const Display::Pixels drawn = display.Capture();
        for (const Ref<MeshRenderer> renderer : scenery) renderer->SetEnabled(false);
        const Display::Pixels bare = display.Capture();
        for (const Ref<MeshRenderer> renderer : scenery) renderer->SetEnabled(true);

        int inside = 0, hidden = 0;
        for (int y = -SaturatingInt(radius); y <= radius; ++y) {
            for (int x = -SaturatingInt(radius); x <= radius; ++x) {
                const glm::ivec2 point = glm::ivec2(middle) + glm::ivec2(x, y);
                // Cuts the square down to the circle, and leaves out pixels beyond the picture,
                // which cannot be read.
                if (Length(Vec2(x, y)) > radius || point.x < 0 || point.y < 0 || point.x >= drawn.size.x ||
                    point.y >= drawn.size.y) {
                    continue;
                }
                ++inside;
                if (drawn.At(point) != bare.At(point)) ++hidden;
            }
        }
        // A head wholly outside the picture has no pixels to count and gives 0, which also avoids
        // dividing by zero.
        return inside == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(inside);
    }

    static std::vector<Ref<MeshRenderer>> Scenery() {
        std::vector<Ref<MeshRenderer>> scenery;
        for (const Ref<MeshRenderer> renderer : World::FindAll<MeshRenderer>()) {
            const std::string& name = renderer->Owner().Name();
            if (name == "Scenery" || name == "Gate") scenery.push_back(renderer);
        }
        return scenery;
    }

    Display display{Display::Kind::Offscreen, {270, 480}};
};

// The trees and bushes that line the coast stand in front of the head wherever it runs along an edge.
TEST_F(SceneryTest, NeverHidesTheHead) {
    setup.screenSize = {270, 480};
    StoreUpgrades(2, 2, 2);
    SkipTutorial();
    LaunchAtLevel(1);
    // Three seconds of steering mostly sideways bring the head to one edge. The legs then run up
    // and down it, with 0.3 of sideways pull to keep it there.
    for (const float side : {-1.0f, 1.0f}) {
        Steer({side, 0.2f});
        Seconds(3);
        float worst = 0;
        for (int leg = 0; leg < 4; ++leg) {
            Steer({side * 0.3f, leg % 2 ? 1.0f : -1.0f});
            for (int look = 0; look < 4; ++look) {
                Seconds(0.15f);
                // Four legs with four looks make 16 samples a side, and the worst one has to stay
                // under the limit, not the average.
                worst = std::max(worst, HiddenShareOfHead());
            }
        }
        EXPECT_LT(worst, 0.4f) << side;
    }
}

}  // namespace
}  // namespace coil
