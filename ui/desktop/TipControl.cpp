/*
 * Breaks a tip into lines by measured width and paints them beside a band with an icon. SetTip
 * does all the layout and keeps the result in lines_ and lineCount_; Paint only draws what is
 * stored there, so SetTip has to run before a tip can appear.
 */
#include "ui/desktop/TipControl.h"

#include "foundation/String.h"
#include "foundation/TextWidth.h"
#include "ui/platform/Painter.h"

namespace vpg {

namespace {

constexpr int kTextPointSize = 16;
constexpr int kCounterLine = 8;
constexpr int kMargin = 5;

bool FitsOnLine(const std::string& line, const std::string& word) {
    std::string candidate = line;
    if (!candidate.empty()) {
        candidate += ' ';
    }
    candidate += word;
    // The limit itself is already too wide: a line of exactly 7000 twips wraps.
    return StringWidthTwips(1, String(candidate.c_str()), kTextPointSize, 0) <
           TipControl::kLineWidthTwips;
}

} // namespace

void TipControl::SetTip(const std::string& text, int number, int count) {
    lineCount_ = 0;
    for (std::string& line : lines_) {
        line.clear();
    }
    int current = 0;
    bool placed = false;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', position);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        position = end;
        if (FitsOnLine(lines_[current], word)) {
            lines_[current] += word + " ";
            placed = true;
        } else if (current < kMaxLines - 1) {
            ++current;
            lines_[current] = word + " ";
            placed = true;
        }
    }
    // Tip 3 of 42 gets "(tip 3/41)". Text that ends on index 8 keeps its words and the counter
    // follows them; text that has reached index 9 leaves no counter.
    if (number != count && current < kMaxLines - 1) {
        lines_[kCounterLine] +=
            "(tip " + std::to_string(number) + "/" + std::to_string(count - 1) + ")";
        current = kCounterLine;
        placed = true;
    }
    lineCount_ = placed ? current + 1 : 0;
}

void TipControl::Paint(Painter& painter) const {
    const Size size = painter.GetSize();
    painter.FillRectangle({0, 0, size.width, size.height}, kBackgroundColour);
    painter.FillRectangle({0, 0, kBandWidth, size.height}, kBandColour);
    painter.DrawIcon({kBandWidth / 2 - 16, 6});
    painter.FillRectangle({kBandWidth, kTitleHeight, size.width - kBandWidth, kRuleThickness},
                          kBandColour);
    painter.SetTextBackground(kBackgroundColour);
    painter.SelectFont(FontFamily::Roman, 22, true);
    painter.DrawText({kBandWidth + kMargin, kMargin}, "Did you know...");
    painter.SelectFont(FontFamily::Swiss, kLineHeight, false);
    // Lines are not wrapped again here, so the clip keeps long ones off the right margin.
    const Rect clip{0, 0, size.width - kMargin, size.height};
    for (int i = 0; i < lineCount_; ++i) {
        if (!lines_[i].empty()) {
            painter.DrawTextClipped(
                {kBandWidth + kMargin, kTitleHeight + kRuleThickness + kMargin + kLineHeight * i},
                clip, lines_[i]);
        }
    }
}

} // namespace vpg
