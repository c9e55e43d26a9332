#pragma once

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"

namespace game {

/// The words of one line of a script or a sketch, read from left to right. A missing or unfit word throws.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; stream >> word;) m_words.push_back(word);
    }

    const std::vector<std::string>& All() const { return m_words; }
    std::size_t Count() const { return m_words.size(); }
    bool AtEnd() const { return m_next == m_words.size(); }

    const std::string& Peek() const {
        if (AtEnd()) throw std::runtime_error("a word is missing at the end");
        return m_words[m_next];
    }

    const std::string& Next() {
        const std::string& word = Peek();
        ++m_next;
        return word;
    }

    /// Passes over the next word if it is this one.
    bool Skip(std::string_view word) {
        const bool found = !AtEnd() && Peek() == word;
        if (found) ++m_next;
        return found;
    }

    template <class T>
    T Number() {
        const std::string& word = Next();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            throw std::runtime_error('"' + word + "\" is no number");
        return value;
    }

    template <class Enum>
    Enum Named() {
        const std::string& word = Next();
        if (const auto value = engine::ParseEnum<Enum>(word)) return *value;
        throw std::runtime_error('"' + word + "\" is not a known name here");
    }

private:
    std::vector<std::string> m_words;
    std::size_t m_next = 0;
};

}  // namespace game
