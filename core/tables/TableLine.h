#pragma once

#include <string>
#include <string_view>

namespace game {

/// Reads the fields of one line of a table from left to right. They are separated by "|", with no quoting; those left
/// over are ignored. Throws `std::runtime_error` for a field that is missing, or is not the number it should be.
class TableLine {
public:
    explicit TableLine(std::string_view line) : m_rest(line) {}

    template <class... Fields>
    void Read(Fields&... fields) {
        (ReadField(fields), ...);
    }

    /// The column read last, from 0; after a failure, the one at fault.
    int Column() const { return m_column; }

private:
    std::string_view NextField();
    void ReadField(int& number);
    void ReadField(std::string& text);

    std::string_view m_rest;
    bool m_ended = false;
    int m_column = -1;
};

}  // namespace game
