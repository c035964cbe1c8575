/*
 * Turns marked-up text into lines of text and icon runs with their widths. LayoutRichText cuts the
 * text at newlines, each paragraph is then wrapped word by word or kept whole, and MakeLine parses
 * and measures each finished line. Widths come from the caller's metrics alone, so wrapWidth must
 * be in the same unit as they are.
 */
#include "engine/scene/RichText.h"

#include <charconv>

namespace engine {

namespace {

constexpr std::string_view TagStart = "<sprite=";

// The icon number of a well-formed tag at the start of text, and the tag's length.
std::optional<std::pair<int, std::size_t>> ReadTag(std::string_view text) {
    if (!text.starts_with(TagStart)) {
        return std::nullopt;
    }
    const std::size_t close = text.find('>', TagStart.size());
    if (close == std::string_view::npos || close == TagStart.size()) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(TagStart.size(), close - TagStart.size());
    // Checked before from_chars, which would accept a leading minus sign.
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for int is reported as an error here, and the tag then stays plain text.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // For "<sprite=12>" the bracket is at index 10, so this returns 12 and the length 11.
    return std::pair{value, close + 1};
}

void AppendText(std::vector<RichRun>& runs, std::string_view text) {
    // Skipping empty text means an icon at the start of a line, or right after another icon, gets
    // no blank run beside it.
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && !runs.back().icon) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), std::nullopt});
}

RichLine MakeLine(std::string_view markup, const RichTextMetrics& metrics) {
    RichLine line{ParseRichText(markup), 0};
    line.width = MeasureRichRuns(line.runs, metrics);
    return line;
}

// Greedy word wrap of one paragraph; the space at each break is dropped.
void WrapParagraph(std::string_view paragraph, float wrapWidth, const RichTextMetrics& metrics,
                   std::vector<RichLine>& lines) {
    std::string current;
    // Tells "no word yet" from an empty first word, so a leading space in the paragraph is kept.
    bool started = false;
    std::size_t pos = 0;
    // The bound is inclusive so that an empty paragraph, or the end after a trailing space, still
    // yields one empty word; pos passes size() after the last word and ends the loop.
    while (pos <= paragraph.size()) {
        const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
        const std::string_view word = paragraph.substr(pos, space - pos);
        pos = space + 1;
        if (!started) {
            current = word;
            started = true;
            continue;
        }
        std::string candidate = current + " " + std::string(word);
        // The whole candidate is parsed again so that tags count as icons and not as letters. A
        // valid tag holds no space, so breaking at spaces cannot split one.
        if (MeasureRichRuns(ParseRichText(candidate), metrics) > wrapWidth) {
            lines.push_back(MakeLine(current, metrics));
            current = word;
        } else {
            current = std::move(candidate);
        }
    }
    // The last line is still held in current when the loop ends; an empty paragraph gives one
    // empty line here.
    lines.push_back(MakeLine(current, metrics));
}

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view line) {
    std::vector<RichRun> runs;
    std::size_t plainFrom = 0;
    std::size_t pos = line.find('<');
    while (pos != std::string_view::npos) {
        if (const auto tag = ReadTag(line.substr(pos))) {
            AppendText(runs, line.substr(plainFrom, pos - plainFrom));
            runs.push_back({std::string(), tag->first});
            plainFrom = pos + tag->second;
            pos = line.find('<', plainFrom);
        } else {
            // Not a tag: plainFrom stays put, so the bracket remains in the pending text. In
            // "a<b<sprite=3>" the search fails at 1 and succeeds at 3, giving the text "a<b" and
            // then icon 3.
            pos = line.find('<', pos + 1);
        }
    }
    AppendText(runs, line.substr(plainFrom));
    return runs;
}

float MeasureRichRuns(const std::vector<RichRun>& runs, const RichTextMetrics& metrics) {
    float width = 0;
    for (const auto& run : runs) {
        // A callback must be set for each kind of run present, since calling an empty
        // std::function throws.
        width += run.icon ? metrics.iconWidth(*run.icon) : metrics.textWidth(run.text);
    }
    return width;
}

std::vector<RichLine> LayoutRichText(std::string_view text, float wrapWidth,
                                     const RichTextMetrics& metrics) {
    std::vector<RichLine> lines;
    // Empty text gives no lines at all, while a lone newline gives two empty ones.
    if (text.empty()) {
        return lines;
    }
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view paragraph = text.substr(pos, end - pos);
        if (wrapWidth > 0) {
            WrapParagraph(paragraph, wrapWidth, metrics, lines);
        } else {
            lines.push_back(MakeLine(paragraph, metrics));
        }
        pos = end + 1;
    }
    return lines;
}

}  // namespace engine
