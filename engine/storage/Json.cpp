#include "engine/storage/Json.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// No record nests nearly this deep; copying a value that does would overflow the stack.
constexpr int kMaxDepth = 64;

std::string_view Separator(const JsonError& inner, bool innerHasPath) {
    if (!innerHasPath) return ": ";
    return inner.what()[0] == '[' ? "" : ".";
}

/// Whether more than `kMaxDepth` lists and objects lie inside one another. Brackets in texts do not count; in a text
/// that is not JSON the answer may be wrong, and the parser then refuses it anyway. This is a pass of its own because
/// the parser's hook for each value would search an object for discarded members each time one of its members ends,
/// which takes time in proportion to the square of the members.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonError::JsonError(const std::string& step, const JsonError& inner)
    : std::runtime_error(fmt::format("{}{}{}", step, Separator(inner, inner.m_hasPath), inner.what())),
      m_hasPath(true) {}

Json ParseJson(std::string_view text) {
    try {
        if (NestsTooDeeply(text)) throw JsonError("nested too deeply");
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

void Expect(bool fits, std::string_view what, const Json& found) {
    if (fits) return;
    const std::string shown = found.is_structured() ? fmt::format("an {}", found.type_name()) : DumpJson(found);
    throw JsonError(fmt::format("expected {}, found {}", what, shown));
}

std::int64_t ReadInteger(const Json& json, std::int64_t low, std::int64_t high) {
    Expect(json.is_number_integer(), "a whole number", json);
    const bool fits = json.is_number_unsigned() ? std::cmp_less_equal(json.get<std::uint64_t>(), high)
                                                : json.get<std::int64_t>() >= low && json.get<std::int64_t>() <= high;
    Expect(fits, "a smaller number", json);
    return json.get<std::int64_t>();
}

}  // namespace detail
}  // namespace engine
