/*
 * Cuts a line at each "|" and converts the pieces, throwing at the first that is missing or no
 * number.
 */
#include "core/tables/TableLine.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/util/ParseNumber.h"

namespace game {

std::string_view TableLine::NextField() {
    // Counted before the check, so that a missing field has its column reported too.
    ++m_column;
    if (m_ended) throw std::runtime_error("the line has too few fields");
    const std::string_view field = m_rest.substr(0, m_rest.find('|'));
    // An empty last field still counts: "7|" gives "7", then "", and a third read throws.
    m_ended = field.size() == m_rest.size();
    if (!m_ended) m_rest.remove_prefix(field.size() + 1);
    return field;
}

void TableLine::ReadField(int& number) {
    const std::string_view field = NextField();
    const std::optional<int> parsed = ParseNumber<int>(field);
    if (!parsed) throw std::runtime_error(fmt::format("\"{}\" is not a whole number", field));
    number = *parsed;
}

void TableLine::ReadField(std::string& text) {
    text = NextField();
}

}  // namespace game
