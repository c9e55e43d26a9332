#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "core/util/StreamTokenizer.h"

namespace game {

/// Reads comma-separated fields one by one. A comma between quotes belongs to its field; the quotes do not.
class CsvParser {
public:
    /// `data` must outlive the parser.
    explicit CsvParser(std::istream& data) : _tokenizer(data) {}
    explicit CsvParser(std::string data) : m_ownText(std::move(data)), _tokenizer(m_ownText) {}
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    /// None at the end of the text. An empty last field is no field.
    std::optional<std::string> Next();

private:
    std::istringstream m_ownText;
    StreamTokenizer _tokenizer;
};

}  // namespace game
