#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of shown text: either plain text or one inline icon ("<sprite=N>").
struct RichRun {
    std::string text;
    // The icon's number when this run is an icon.
    std::optional<int> icon;
    friend bool operator==(const RichRun&, const RichRun&) = default;
};

// One laid-out line and its width in the caller's units.
struct RichLine {
    std::vector<RichRun> runs;
    float width = 0;
};

// How wide the caller's font draws a text and an icon, in any unit.
struct RichTextMetrics {
    std::function<float(std::string_view)> textWidth;
    std::function<float(int)> iconWidth;
};

// Splits one line into text and icon runs; a tag that is not "<sprite=" digits ">" stays text.
std::vector<RichRun> ParseRichText(std::string_view line);
// The width of a line of runs.
float MeasureRichRuns(const std::vector<RichRun>& runs, const RichTextMetrics& metrics);
// Breaks text into lines at '\n' and, when wrapWidth is above 0, between words so that each line
// fits; a word wider than the whole width keeps a line of its own.
std::vector<RichLine> LayoutRichText(std::string_view text, float wrapWidth,
                                     const RichTextMetrics& metrics);

}  // namespace engine
