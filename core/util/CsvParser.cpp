/*
 * Joins tokens into one field per call, up to a comma outside quotes: `a,"b,c"` gives `a`, then
 * `b,c`, and `,,` gives two empty fields.
 */
#include "core/util/CsvParser.h"

namespace game {

std::optional<std::string> CsvParser::Next() {
    std::string field;
    bool inQuote = false;
    while (const std::optional<Token> token = _tokenizer.Next()) {
        if (token->Type == TokenType::Comma && !inQuote) return field;
        if (token->Type == TokenType::Quote) {
            inQuote = !inQuote;
        } else {
            field += token->Value;
        }
    }
    if (field.empty()) return std::nullopt;
    return field;
}

}  // namespace game
