/*
 * Gathers characters into a value until a comma or quote ends it. That mark is put back into the
 * stream, so that the next call returns it as its own token.
 */
#include "core/util/StreamTokenizer.h"

#include <istream>

namespace game {

std::optional<Token> StreamTokenizer::Next() {
    std::string pending;
    for (char character = 0; _reader.get(character);) {
        if (character == ',' || character == '"' || character == '\'') {
            if (pending.empty()) return Token{character == ',' ? TokenType::Comma : TokenType::Quote, {character}};
            _reader.unget();
            break;
        }
        if (character != '\n' && character != '\r') pending += character;
    }
    if (pending.empty()) return std::nullopt;
    return Token{TokenType::Value, std::move(pending)};
}

}  // namespace game
