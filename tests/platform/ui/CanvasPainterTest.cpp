/*
 * Checks what reaches the pixels: each test builds a small scene, renders it to an offscreen
 * display, then reads colours back or counts draw calls. The fixture adds a camera with a plain
 * sky to the canvas that its base class makes, so whatever differs from the sky was put there by
 * the test. Points are given from the middle of the screen, with y upwards. A changed property
 * shows in the next capture without a frame being run, but fading and removal need frames.
 */
#include "platform/core/Assets.h"
#include "platform/host/Display.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasTest.h"
#include "platform/ui/FloatingNumber.h"

namespace coil {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Draws on a black sky.
class CanvasPainterTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        camera = Object::Create("Camera").Add<Camera>();
        camera->skyTop = camera->skyBottom = kBlack;
    }

    static Image& Square(Object& parent, Vec2 size, Color color = kRed) {
        return Node(parent, {}, size).Add<Image>(Sprite{"square"}, color);
    }

    // Asks for an exact match, so a pixel blended at an edge does not count as red. Each call
    // captures anew, which lets a test change a property and ask again at once.
    bool IsRedAt(Vec2 fromMiddle) { return display.Capture().At(kMiddle + fromMiddle) == Color32(kRed); }

    Ref<Camera> camera;
    // At the design size a canvas unit is one pixel, so the offsets in the tests can be read as
    // pixels.
    Display display{Display::Kind::Offscreen, Canvas::kDesignSize};
};

TEST_F(CanvasPainterTest, FramesFillsAndClippingShapeAnImage) {
    Object& view = Node(*canvas, {}, {400, 100});
    Image& image = Square(view, {200, 200});
    // The sweep starts at the top, and 0.625 of a turn is 225 degrees, which ends on the lower
    // left diagonal. The point (-20, -80) lies at about 194 degrees and is filled; (-80, -20) lies
    // at about 256 and is not.
    image.fill = Image::Fill::Clockwise;
    image.fillAmount = 0.625f;
    EXPECT_TRUE(IsRedAt({50, 50}) && IsRedAt({50, -50}) && IsRedAt({-20, -80}));
    EXPECT_FALSE(IsRedAt({-80, -20}) || IsRedAt({-50, 50}));

    image.sprite = {"disc"};
    // The rounded corners frame the filled part, not the whole image. Half of 200 leaves a shape
    // from x -100 to 0 with corners of 40, so (-4, 96) falls outside its upper right corner, while
    // (-50, 98) lies under the flat stretch of its top edge. A plain disc would end at about 87
    // there.
    image.corner = 40;
    image.fill = Image::Fill::LeftToRight;
    image.fillAmount = 0.5f;
    EXPECT_TRUE(IsRedAt({-50, 98}) && IsRedAt({-2, 0}));
    EXPECT_FALSE(IsRedAt({-4, 96}) || IsRedAt({2, 0}));

    // The view is 100 high, so it cuts its child off at 50 above the middle: row 49 is the last
    // one drawn.
    view.Add<ScrollView>();
    EXPECT_TRUE(IsRedAt({-50, 49}));
    EXPECT_FALSE(IsRedAt({-50, 50}));
}

TEST_F(CanvasPainterTest, AFadedTextCoversNoPixelTwice) {
    Text& text = canvas->Add<Text>("Will.i 圈住 111", 64);
    text.color = kRed;
    text.outline = kBlue;
    canvas->Add<CanvasGroup>().alpha = 0.5f;

    const Display::Pixels pixels = display.Capture();
    int mostRed = 0, mostBlue = 0, mostOfBoth = 0;
    for (int i = 0; i < pixels.size.x * pixels.size.y; ++i) {
        const Color32 pixel = pixels.At({i % pixels.size.x, i / pixels.size.x});
        mostRed = std::max<int>(mostRed, pixel.r);
        mostBlue = std::max<int>(mostBlue, pixel.b);
        // Over black at half alpha, fill or rim alone gives 128. Were the fill blended over a rim
        // already drawn, a pixel would hold 128 of red and 64 of blue, and the sum would show it.
        // The lower bound also fails a text that was not drawn at all.
        mostOfBoth = std::max(mostOfBoth, pixel.r + pixel.b);
    }
    for (const int most : {mostRed, mostBlue, mostOfBoth}) EXPECT_NEAR(most, 128, 2);
}

TEST_F(CanvasPainterTest, WorldCanvasesShareOneCallAndTheNearestIsInFront) {
    const int bare = display.Draw();
    for (int i = 0; i < 300; ++i) {
        Object& sign = Object::Create("Sign");
        // The nearest sign is made first, so drawing in order of creation would leave a blue one
        // on top.
        sign.SetPosition({0, 0, 5 + i});
        sign.Add<WorldCanvas>().facesCamera = true;
        Square(sign, {100, 100}, i == 0 ? kRed : kBlue);
        Node(sign, {0, 100}, {}).Add<Text>(std::to_string(i));
    }
    EXPECT_EQ(display.Draw(), bare + 1);
    EXPECT_TRUE(IsRedAt({}));
}

// Signs that are drawn over the scenery: of those, the higher order is in front, then the nearer one.
TEST_F(CanvasPainterTest, AmongCanvasesOnTopTheHigherOrderIsInFrontOfANearerOne) {
    const struct {
        int nearOrder, farOrder;
        // With equal orders the nearer, blue sign has to win, although the red one is made after
        // it.
        bool farInFront;
    } cases[] = {{0, 1, true}, {1, 0, false}, {0, 0, false}, {2, 2, false}};
    for (const auto& [nearOrder, farOrder, farInFront] : cases) {
        SCOPED_TRACE(testing::Message() << "orders " << nearOrder << " near and " << farOrder << " far");
        Object& near = Object::Create("Near");
        Object& far = Object::Create("Far");
        for (auto [sign, z, order, color] :
             {std::tuple(&near, 5, nearOrder, kBlue), {&far, 8, farOrder, kRed}}) {
            sign->SetPosition({0, 0, z});
            WorldCanvas& canvas = sign->Add<WorldCanvas>();
            canvas.facesCamera = canvas.onTop = true;
            canvas.order = order;
            Square(*sign, {100, 100}, color);
        }
        EXPECT_EQ(IsRedAt({}), farInFront);
        // Signs left over from this case would be drawn among those of the next.
        near.Destroy();
        far.Destroy();
        Frames(1);
    }
}

// A label that fades over a light ground loses its dark rim before it is half gone, so that from then on
// it only pales from its own colour towards the ground's, and never reads as a grey smudge.
TEST_F(CanvasPainterTest, AFadingNumberPalesFromItsColourToTheGroundsWithoutTurningGrey) {
    constexpr Color kGround{0.85f, 0.9f, 0.8f, 1};
    constexpr Color kFill{1, 0.55f, 0.2f, 1};
    camera->skyTop = camera->skyBottom = kGround;
    const Template<FloatingNumber> look("Full", [&](Object& root) -> FloatingNumber& {
        root.Add<WorldCanvas>().facesCamera = true;
        root.Add<CanvasGroup>();
        Text& label = Node(root, {}, {300, 120}).Add<Text>("Full!", 90);
        label.color = kFill;
        label.outline = kBlack;
        return root.Add<FloatingNumber>();
    });
    const CanvasGroup& group = *look.Copy({.position = Vec3(0, 0, 5)}).Owner().Get<CanvasGroup>();
    const Color32 ground(kGround), fill(kFill);
    const auto darker = [](const Color32& pixel, const Color32& a, const Color32& b) {
        constexpr int kSlack = 3;
        // A blend of two colours stays between them in each channel. Here the lower red value is
        // the ground's, about 217, and black at half alpha over the ground would give about 108,
        // so a dark rim is caught. The slack allows for rounding.
        return pixel.r + kSlack < std::min(a.r, b.r) || pixel.g + kSlack < std::min(a.g, b.g) ||
               pixel.b + kSlack < std::min(a.b, b.b);
    };
    int steps = 0;
    // The loop stops short of full transparency because a floating number removes itself when its
    // time is over, and `group` refers into it.
    for (Frames(1); group.alpha > 0.05f; Frames(1)) {
        if (group.alpha > 0.5f) continue;
        const Display::Pixels pixels = display.Capture();
        int marked = 0, grey = 0;
        for (int i = 0; i < pixels.size.x * pixels.size.y; ++i) {
            const Color32 pixel = pixels.At({i % pixels.size.x, i / pixels.size.x});
            marked += pixel != ground;
            grey += darker(pixel, ground, fill);
        }
        EXPECT_GT(marked, 500) << "the label is still there at " << group.alpha;
        EXPECT_EQ(grey, 0) << "at " << group.alpha;
        ++steps;
    }
    // Without this, a fade that skipped the lower half of the alpha range would pass with nothing
    // checked.
    EXPECT_GT(steps, 3);
}

TEST_F(CanvasPainterTest, AFullAtlasMakesRoomWithinTheFrame) {
    Square(*canvas, {50, 50});
    Image& huge = Square(*canvas, {1000, 1000}, kBlue);
    // The huge image now starts 100 above the middle: it is on the screen and needs its picture,
    // but leaves the small red square uncovered.
    huge.Owner().SetLocalPosition({0, 600, 0});
    // The largest atlas holds sixteen pictures of this size.
    const std::vector<std::string> names = assets::List("icons");
    // Eighteen pictures are more than fit at once, so some must give way while the red square's
    // stays usable. The list has to hold at least that many names.
    for (const std::string& name : std::span(names).first(18)) {
        huge.sprite = {name};
        EXPECT_TRUE(IsRedAt({})) << name;
    }
}

}  // namespace
}  // namespace coil
