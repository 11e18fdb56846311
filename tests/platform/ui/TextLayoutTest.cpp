/*
 * Checks how text is shrunk, wrapped and kerned, and which messages name a missing font, icon or
 * character. LinesOf lays a text out at size 20 with wrapping on and returns the letters of each
 * line. A zero in the room means no limit in that direction.
 */
#include "platform/core/Error.h"
#include "platform/ui/paint/FontFinder.h"
#include "platform/ui/paint/IconSet.h"
#include "platform/ui/paint/TextLayout.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    std::vector<std::u32string> LinesOf(std::string_view text, Vec2 room) {
        layout.Set({text, 20, room, true});
        std::vector<std::u32string> lines;
        for (const TextLayout::Line line : layout.Lines()) {
            lines.emplace_back();
            for (const TextLayout::Letter& letter : line) lines.back() += letter.character;
        }
        return lines;
    }

    // Must stay above the layout, which is constructed from it.
    Typeface typeface;
    TextLayout layout{typeface};
};

TEST_F(TextLayoutTest, ShrinksToItsRoomUnlessThatIsZero) {
    layout.Set({"999999999", 30, {80, 0}});
    // WidthOf measures at size 1, so it is multiplied by the size that was settled on.
    EXPECT_NEAR(TextLayout::WidthOf(layout.Lines()[0]) * layout.Size(), 80, 0.01f);
    layout.Set({"999999999", 30, {0, 18}});
    EXPECT_EQ(layout.Size(), 18);
    layout.Set({"999999999", 30, {}, true});
    EXPECT_EQ(layout.Size(), 30);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndIdeographs) {
    using Lines = std::vector<std::u32string>;
    EXPECT_EQ(LinesOf("Loop the crowd\nnow", {100, 0}), (Lines{U"Loop the", U"crowd", U"now"}));
    // At about 20 each, four ideographs and the bracket would fit into 105, but an opening bracket
    // does not end a line.
    EXPECT_EQ(LinesOf("幸运转盘（12.5%）", {105, 0}), (Lines{U"幸运转盘", U"（12.5%）"}));
    EXPECT_EQ(LinesOf("Unbreakable", {40, 0}), Lines{U"Unbreakable"});
    // Two lines at size 20 are too high for 24, so the text shrinks until it fits on one.
    EXPECT_EQ(LinesOf("Loop the crowd", {100, 24}), Lines{U"Loop the crowd"});
    // The byte begins a longer UTF-8 sequence that never comes, and is shown as a question mark.
    EXPECT_EQ(LinesOf("a\xe5", {}), Lines{U"a?"});
}

TEST_F(TextLayoutTest, KernsPairs) {
    EXPECT_LT(typeface.Kerning(U'T', U'o'), -0.03f);
}

TEST_F(TextLayoutTest, WhatIsMissingIsNamed) {
    const auto failure = [this](auto action) {
        Guarded(action);
        // at(0) throws if the action reported nothing, so a missing error fails the test too.
        return TakeErrors().at(0);
    };
    EXPECT_EQ(failure([] { FindFont("Nowhere", "Bold"); }), "The font Nowhere Bold is not installed");
    EXPECT_EQ(failure([] { IconSet().Find({"nothing"}); }), "The asset icons/nothing.svg is missing");
    EXPECT_EQ(failure([] {
                  IconSet::Icon{"torn", "<svg width=\"8\" height=\"8\"><rect"}.Rasterised(8);
              }),
              "icons/torn.svg is not a well-formed SVG picture");
    // This code point lies in a private use plane, where fonts are not expected to have a glyph.
    EXPECT_EQ(failure([this] { typeface.GlyphOf(U'\U0010abcd'); }), "No font has the character U+10ABCD");
}

}  // namespace
}  // namespace coil
