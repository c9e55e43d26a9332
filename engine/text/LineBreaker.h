#pragma once

#include <span>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

/// Breaks a measured text into lines. All lengths are in ems, so one measurement serves every size that is tried.
class LineBreaker {
public:
    struct Line {
        std::size_t begin = 0, end = 0;  ///< Its characters, without the spaces at which it was broken.
        float width = 0;
        float scale = 1;        ///< That of its largest character.
        bool cutsWord = false;  ///< It ends inside a word that is wider than a whole line.
    };

    /// `advances` has the width of each of the text's characters. Both must outlive the breaker.
    LineBreaker(const RichText& text, std::span<const float> advances) : m_text(text), m_advances(advances) {}

    std::vector<Line> Break(float width) const;

private:
    Line NextLine(std::size_t begin, float width) const;
    Line Measure(std::size_t begin, std::size_t end) const;

    const RichText& m_text;
    std::span<const float> m_advances;
};

}  // namespace engine
