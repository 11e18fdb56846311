#include "platform/core/Assets.h"
#include "platform/host/Display.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasTest.h"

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

    bool IsRedAt(Vec2 fromMiddle) { return display.Capture().At(kMiddle + fromMiddle) == Color32(kRed); }

    Ref<Camera> camera;
    Display display{Display::Kind::Offscreen, Canvas::kDesignSize};
};

TEST_F(CanvasPainterTest, FramesFillsAndClippingShapeAnImage) {
    Object& view = Node(*canvas, {}, {400, 100});
    Image& image = Square(view, {200, 200});
    image.fill = Image::Fill::Clockwise;
    image.fillAmount = 0.625f;
    EXPECT_TRUE(IsRedAt({50, 50}) && IsRedAt({50, -50}) && IsRedAt({-20, -80}));
    EXPECT_FALSE(IsRedAt({-80, -20}) || IsRedAt({-50, 50}));

    image.sprite = {"disc"};
    image.corner = 40;
    image.fill = Image::Fill::LeftToRight;
    image.fillAmount = 0.5f;
    EXPECT_TRUE(IsRedAt({-50, 98}) && IsRedAt({-2, 0}));
    EXPECT_FALSE(IsRedAt({-4, 96}) || IsRedAt({2, 0}));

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
        mostOfBoth = std::max(mostOfBoth, pixel.r + pixel.b);
    }
    for (const int most : {mostRed, mostBlue, mostOfBoth}) EXPECT_NEAR(most, 128, 2);
}

TEST_F(CanvasPainterTest, WorldCanvasesShareOneCallAndTheNearestIsInFront) {
    const int bare = display.Draw();
    for (int i = 0; i < 300; ++i) {
        Object& sign = Object::Create("Sign");
        sign.SetPosition({0, 0, 5 + i});
        sign.Add<WorldCanvas>().facesCamera = true;
        Square(sign, {100, 100}, i == 0 ? kRed : kBlue);
        Node(sign, {0, 100}, {}).Add<Text>(std::to_string(i));
    }
    EXPECT_EQ(display.Draw(), bare + 1);
    EXPECT_TRUE(IsRedAt({}));
}

TEST_F(CanvasPainterTest, AFullAtlasMakesRoomWithinTheFrame) {
    Square(*canvas, {50, 50});
    Image& huge = Square(*canvas, {1000, 1000}, kBlue);
    huge.Owner().SetLocalPosition({0, 600, 0});
    // The largest atlas holds sixteen pictures of this size.
    const std::vector<std::string> names = assets::List("icons");
    for (const std::string& name : std::span(names).first(18)) {
        huge.sprite = {name};
        EXPECT_TRUE(IsRedAt({})) << name;
    }
}

}  // namespace
}  // namespace coil
