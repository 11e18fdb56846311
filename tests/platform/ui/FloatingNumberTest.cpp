/*
 * Checks how floating numbers merge, shorten, expire and stay in view. Spawn builds a template
 * named after a kind and copies it into the world, and after some frames Shown lists the texts
 * that are left. Numbers of the same kind, place and moment become one with their sum, so tests
 * that want them apart vary one of these. Signs without a number are thinned out instead, wherever
 * they stand.
 */
#include <climits>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasTest.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FloatingNumber.h"
#include "platform/ui/Rect.h"

namespace coil {
namespace {

using Texts = std::vector<std::string>;

class FloatingNumberTest : public EngineTest {
protected:
    static void Spawn(const std::string& kind, std::optional<int> value, Vec3 at = {}) {
        const Template<FloatingNumber> look(kind, [&](Object& root) -> FloatingNumber& {
            root.Add<WorldCanvas>();
            root.Add<CanvasGroup>();
            Text& text = root.Add<Text>("MAX", 50);
            FloatingNumber& number = root.Add<FloatingNumber>();
            // Without a label the number has no text to write to, so "MAX" stays as it is even
            // though SetNumber is called with 0.
            if (value) number.label = text;
            return number;
        });
        look.Copy({.position = at}).SetNumber(value.value_or(0));
    }

    static Texts Shown() {
        Texts texts;
        for (const Ref<Text> text : World::FindAll<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(FloatingNumberTest, OnlyThoseOfOneKindPlaceAndMomentAddUp) {
    for (int i = 0; i < 9; ++i) {
        Spawn("Bones", 1);
        // Frames run after the first, fifth and ninth, so the nine are spread over several frames
        // and still add up to one.
        if (i % 4 == 0) Frames(1);
    }
    Spawn("Coins", 5);
    Spawn("Bones", 2, {5, 0, 0});
    Seconds(0.5f);
    // Half a second on, the first number is still shown but takes no more in, so this one stands
    // by itself.
    Spawn("Bones", 3);
    Frames(1);
    EXPECT_EQ(Shown(), (Texts{"+9", "+5", "+2", "+3"}));
    Seconds(1.1f);
    EXPECT_EQ(Shown(), Texts{});
}

TEST_F(FloatingNumberTest, LargeNumbersAreShortAndSaturate) {
    // Naming each kind after its value keeps the four apart. 999'600 would round to 1000K at three
    // digits, and so moves up to +1M.
    for (const int value : {9999, 12'345, 999'600, INT_MAX}) Spawn(std::to_string(value), value);
    // Joins the one before it, and the sum stays at INT_MAX instead of overflowing.
    Spawn(std::to_string(INT_MAX), INT_MAX);
    Frames(1);
    EXPECT_EQ(Shown(), (Texts{"+9999", "+12.3K", "+1M", "+2.15B"}));
}

TEST_F(FloatingNumberTest, ThoseWithoutANumberNeverPileUp) {
    for (int frame = 0; frame < 180; ++frame) {
        // Each one has a place of its own, so nearness cannot be what keeps the count down to one
        // or two.
        for (int creature = 0; creature < 5; ++creature) Spawn("Full", std::nullopt, {creature, 0, frame});
        Frames(1);
        ASSERT_TRUE(Shown().size() == 1 || Shown().size() == 2);
    }
}

TEST_F(FloatingNumberTest, OneThatKeepsInViewSlidesBackOntoTheScreenAndOutFromUnderTheInterface) {
    Object::Create("Camera").Add<Camera>().isMain = true;
    // A column of controls down the right side of the screen.
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Object& column = canvas.AddChild("Column");
    column.Add<Rect>(Vec2(100, 960), anchor::kRight).pivot = anchor::kRight;
    column.Add<Button>();
    const Template<FloatingNumber> look("Full", [](Object& root) -> FloatingNumber& {
        root.Add<WorldCanvas>().unit = 0.01f;
        FloatingNumber& sign = root.Add<FloatingNumber>();
        // At 0.01 world units each this is 2 by 1 in the world, which is why half the size is
        // measured below with an offset of (1, 0.5).
        sign.keptInView = {200, 100};
        return sign;
    });
    const Camera& camera = *Camera::Main();
    for (const Vec3& at : {Vec3(30, 0, 10), Vec3(-30, 20, 10), Vec3(0.5f, 0, 10)}) {
        FloatingNumber& sign = look.Copy({.position = at});
        Frames(1);
        const Vec3 screen = camera.WorldToScreen(sign.Owner().Position());
        const Vec2 half = Vec2(camera.WorldToScreen(at + Vec3(1, 0.5f, 0)) - camera.WorldToScreen(at));
        // The sign slides sideways and up or down but keeps its depth, so its size on the screen
        // holds.
        EXPECT_NEAR(screen.z, 10, 0.01f);
        EXPECT_GE(screen.x, half.x - 1) << at.x;
        EXPECT_LE(screen.x, Screen::Size().x - 100 - half.x + 1) << at.x << " under the column";
        EXPECT_LE(screen.y, Screen::Size().y - half.y + 1) << at.x;
        if (std::abs(at.x) < 1) {
            EXPECT_NEAR(screen.x, camera.WorldToScreen(at).x, 1) << "it stays where it fits";
        }
        // Signs without a number thin each other out, so this one has to go before the next is
        // made.
        sign.Owner().Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace coil
