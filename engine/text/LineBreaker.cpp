/*
 * Fills each line with as many characters as fit, then goes back to the last allowed break. Break
 * repeats this from where the previous line ended, leaving out the spaces between lines.
 */
#include "engine/text/LineBreaker.h"

#include "engine/text/Unicode.h"

namespace engine {

std::vector<LineBreaker::Line> LineBreaker::Break(float width) const {
    const std::u32string& text = m_text.characters;
    std::vector<Line> lines;
    for (std::size_t next = 0;;) {
        next = lines.emplace_back(NextLine(next, width)).end;
        while (next < text.size() && IsSpace(text[next])) ++next;
        if (next == text.size()) return lines;
        // Only one line end is skipped, so "a\n\nb" gives an empty line between the two letters.
        if (text[next] == '\n') ++next;
    }
}

LineBreaker::Line LineBreaker::NextLine(std::size_t begin, float width) const {
    const std::u32string& text = m_text.characters;
    std::size_t lastBreak = begin;
    std::size_t end = begin;
    for (float used = 0; end < text.size() && text[end] != '\n'; ++end) {
        if (end > begin && CanBreakBetween(text[end - 1], text[end])) lastBreak = end;
        used += m_advances[end];
        // A line takes at least one character, and a mark without width stays with its letter.
        if (used <= width || end == begin || m_advances[end] == 0 || IsSpace(text[end])) continue;

        // No break was found after the first character, so the line ends in mid-word, just before
        // the character that did not fit.
        const bool cutsWord = lastBreak == begin;
        if (!cutsWord) end = lastBreak;
        while (end > begin + 1 && IsSpace(text[end - 1])) --end;
        Line line = Measure(begin, end);
        line.cutsWord = cutsWord;
        return line;
    }
    return Measure(begin, end);
}

LineBreaker::Line LineBreaker::Measure(std::size_t begin, std::size_t end) const {
    // An empty line has no looks to take a scale from, and counts as 1.
    Line line{begin, end, 0, begin == end ? 1.f : 0.f};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += m_advances[i];
        line.scale = std::max(line.scale, m_text.looks[i].scale);
    }
    return line;
}

}  // namespace engine
