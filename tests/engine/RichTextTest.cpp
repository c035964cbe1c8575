/*
 * Checks how markup with sprite tags is split into runs of text and icons, and how those runs are
 * laid out in lines. Layout takes its measurements from callbacks, so the tests supply made-up
 * widths that need no font and can be added up by hand. Laid-out lines are flattened back into
 * strings, which lets a whole layout be compared as a list.
 */
#include "engine/scene/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::RichRun;

RichRun Text(std::string text) {
    return {std::move(text), std::nullopt};
}
RichRun Icon(int n) {
    return {"", n};
}

// One unit per byte of text, three per icon: widths are easy to count by eye.
const engine::RichTextMetrics CountingMetrics{
    [](std::string_view text) { return static_cast<float>(text.size()); },
    [](int) { return 3.0f; }};

std::vector<std::string> LineTexts(const std::vector<engine::RichLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::string joined;
        for (const auto& run : line.runs) {
            // An icon is written as its number in brackets, so its place among the words shows in
            // the joined string.
            joined += run.icon ? "[" + std::to_string(*run.icon) + "]" : run.text;
        }
        texts.push_back(joined);
    }
    return texts;
}

struct ParseCase {
    const char* markup;
    std::vector<RichRun> runs;
};

TEST(RichTextParse, SplitsIconsFromTextAndKeepsMalformedTagsAsText) {
    // A tag counts as an icon when a complete, non-negative number that fits an int stands before
    // the closing bracket. Anything else stays as literal text, including other tags such as <b>,
    // so no characters are lost.
    const std::vector<ParseCase> cases = {
        {"Deal 5", {Text("Deal 5")}},
        {"Heal 3<sprite=0>", {Text("Heal 3"), Icon(0)}},
        {"<sprite=1>12", {Icon(1), Text("12")}},
        {"<sprite=0><sprite=12>", {Icon(0), Icon(12)}},
        {"a <sprite=> b", {Text("a <sprite=> b")}},
        {"<sprite=x>", {Text("<sprite=x>")}},
        {"<sprite=-1>", {Text("<sprite=-1>")}},
        {"<sprite=2", {Text("<sprite=2")}},
        {"<sprite=99999999999999>", {Text("<sprite=99999999999999>")}},
        {"<b><sprite=3>", {Text("<b>"), Icon(3)}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ParseRichText(c.markup), c.runs) << c.markup;
    }
}

TEST(RichTextLayout, BreaksAtNewlinesAndMeasuresIcons) {
    // A wrap width of 0 turns wrapping off, leaving the newlines as the sole breaks. The empty
    // line between them is kept.
    const auto lines = engine::LayoutRichText("Gold <sprite=1>\n\nEnd", 0, CountingMetrics);
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{"Gold [1]", "", "End"}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].width, 5 + 3);
    EXPECT_FLOAT_EQ(lines[1].width, 0);
}

TEST(RichTextLayout, EmptyTextHasNoLines) {
    EXPECT_TRUE(engine::LayoutRichText("", 10, CountingMetrics).empty());
}

struct WrapCase {
    const char* markup;
    float wrapWidth;
    std::vector<std::string> lines;
};

TEST(RichTextLayout, WrapsBetweenWordsSoEachLineFits) {
    // "one two" is 7 units wide, so it stays together at 7 and splits at 6, and the space at the
    // break is dropped. In the icon case "take 5[0]" needs 4 + 1 + 1 + 3 = 9 and breaks at 8,
    // while "5[0] now" needs 1 + 3 + 4 = 8 and just fits.
    const std::vector<WrapCase> cases = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 6, {"one", "two", "three"}},
        // Exactly the width still fits.
        {"abc def", 7, {"abc def"}},
        // A word wider than the width keeps its own line rather than vanishing.
        {"a enormousword b", 5, {"a", "enormousword", "b"}},
        // An icon counts towards the width and travels with its word.
        {"take 5<sprite=0> now", 8, {"take", "5[0] now"}},
        {"first line\nsecond line", 6, {"first", "line", "second", "line"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineTexts(engine::LayoutRichText(c.markup, c.wrapWidth, CountingMetrics)),
                  c.lines)
            << c.markup << " at " << c.wrapWidth;
    }
}

TEST(RichTextLayout, EveryWrappedLineFitsUnlessItIsOneWord) {
    const std::string text = "Gain 4 block. Draw a card and lose 2<sprite=0> at the end of turn.";
    for (float width = 4; width <= 40; width += 1) {
        for (const auto& line : engine::LayoutRichText(text, width, CountingMetrics)) {
            // A line without a space has nowhere to break, so it may be too wide. An icon joined
            // to a number, as in "2[0]", counts as part of that word.
            const bool oneWord = LineTexts({line})[0].find(' ') == std::string::npos;
            EXPECT_TRUE(line.width <= width || oneWord) << LineTexts({line})[0] << " at " << width;
        }
    }
}

}  // namespace
