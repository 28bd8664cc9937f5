/*
 * Breaks text greedily into lines that fit the frame's width and draws them as one block in the
 * middle of its height. Only the canvas can measure text, so the lines are worked out afresh at
 * each paint.
 */
#include "platform/Paragraph.h"

#include "platform/Utf8.h"

namespace quill {

std::vector<std::string> Paragraph::wrap(Canvas& canvas) const {
    const auto fits = [&](const std::string& line) { return canvas.textWidth(line, style) <= frame().width; };
    std::vector<std::string> lines;
    // The split drops empty pieces, so a run of blanks counts as one.
    for (const std::string_view word : utf8::split(text, ' ')) {
        if (!lines.empty() && fits(lines.back() + ' ' + std::string(word))) {
            lines.back().append(" ").append(word);
            continue;
        }
        // A word wider than a line, such as a web address, is broken wherever it must be.
        lines.emplace_back();
        for (const char32_t character : utf8::decode(word)) {
            if (!fits(lines.back() + utf8::encode(character)))
                lines.emplace_back();
            lines.back() += utf8::encode(character);
        }
    }
    return lines;
}

void Paragraph::paint(Canvas& canvas) const {
    const std::vector<std::string> lines = wrap(canvas);
    const double leading = style.size * 1.4;

    // From the top of the first line's capitals to the last baseline. Three lines of size 10 take
    // 2 * 14 + 7.11 = 35.11.
    const double height = leading * (static_cast<double>(lines.size()) - 1) + style.capHeight();
    double baseline = (frame().height - height) / 2 + style.capHeight();
    for (const std::string& line : lines) {
        const double spare = frame().width - canvas.textWidth(line, style);
        canvas.text(line, {style.align == Align::Centre ? spare / 2 : 0, baseline}, style, 1);
        baseline += leading;
    }
}

} // namespace quill
