#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace game {

enum class TokenType { Comma, Quote, Value };

struct Token {
    TokenType Type = TokenType::Value;
    std::string Value;

    bool operator==(const Token&) const = default;
};

/// Cuts comma-separated text into commas, quotes (single or double) and the values between them, reading no further
/// than it has to. Line ends are dropped: they separate nothing.
class StreamTokenizer {
public:
    /// `reader` must outlive the tokenizer.
    explicit StreamTokenizer(std::istream& reader) : _reader(reader) {}

    /// None at the end of the text.
    std::optional<Token> Next();

private:
    std::istream& _reader;
};

}  // namespace game
