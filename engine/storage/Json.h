#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/EnumNames.h"
#include "engine/storage/JsonFwd.h"
#include "engine/storage/JsonObject.h"

// Records as JSON. List a record's stored fields once, in its own namespace,
//
//     BOOST_DESCRIBE_STRUCT(MissionInfo, (), (type, kind, count))
//
// and reading and writing follow: members in that order, enumerations by name, empty optionals and empty texts left
// out. On reading, an absent or null member keeps its default, a list replaces the default list, and unknown members
// are ignored. Any other type takes part through nlohmann's `to_json` and `from_json`.
//
// This header is slow to compile: include it in the sources that serialise, not in headers.

namespace engine {

/// JSON that does not fit its record. The message leads with the way to the value, as in "panels[4].listinfo: ...".
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem) : std::runtime_error(problem) {}
    /// The same error, seen from the object or list around it. `step` is a member's name or "[index]".
    JsonError(const std::string& step, const JsonError& inner);

private:
    bool m_hasPath = false;
};

/// Throws `JsonError`.
Json ParseJson(std::string_view text);
/// On one line, without spaces. Bytes that are not UTF-8 become replacement characters.
std::string DumpJson(const Json& json);

namespace detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Vector = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Array = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <Record T, class Visitor>
void ForEachField(Visitor visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(visit);
}

template <class T>
bool IsLeftOut(const T& value) {
    if constexpr (Optional<T>) return !value.has_value();
    if constexpr (std::same_as<T, std::string>) return value.empty();
    return false;
}

/// Throws "expected `what`, found ..." unless `fits`.
void Expect(bool fits, std::string_view what, const Json& found);
std::int64_t ReadInteger(const Json& json, std::int64_t low, std::int64_t high);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (detail::Record<T>) {
        Json object = Json::object();
        detail::ForEachField<T>([&](auto field) {
            if (!detail::IsLeftOut(value.*field.pointer)) object[field.name] = ToJson(value.*field.pointer);
        });
        return object;
    } else if constexpr (detail::Vector<T> || detail::Array<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(ToJson<typename T::value_type>(element));
        return list;
    } else if constexpr (detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = EnumName(value);
        return name.empty() ? Json(static_cast<int>(value)) : Json(name);
    } else {
        return Json(value);
    }
}

/// Reads over what `value` holds. Throws `JsonError`.
template <class T>
void FromJson(const Json& json, T& value);

namespace detail {

template <Record T>
void ReadFields(const Json& json, T& record) {
    Expect(json.is_object(), "an object", json);
    ForEachField<T>([&](auto field) {
        const auto member = json.find(field.name);
        if (member == json.end() || member->is_null()) return;
        try {
            FromJson(*member, record.*field.pointer);
        } catch (const JsonError& error) {
            throw JsonError(field.name, error);
        }
    });
}

template <class T>
void ReadElements(const Json& json, T& list) {
    Expect(json.is_array(), "a list", json);
    if constexpr (Vector<T>) list.resize(json.size());
    if (json.size() != list.size()) {
        throw JsonError("expected " + std::to_string(list.size()) + " entries, found " + std::to_string(json.size()));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            typename T::value_type element{};
            FromJson(json[i], element);
            list[i] = std::move(element);
        } catch (const JsonError& error) {
            throw JsonError("[" + std::to_string(i) + "]", error);
        }
    }
}

}  // namespace detail

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (detail::Record<T>) {
        detail::ReadFields(json, value);
    } else if constexpr (detail::Vector<T> || detail::Array<T>) {
        detail::ReadElements(json, value);
    } else if constexpr (detail::Optional<T>) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner);
            value = std::move(inner);
        }
    } else if constexpr (std::is_enum_v<T>) {
        const auto named = json.is_string() ? ParseEnum<T>(json.get_ref<const std::string&>()) : std::nullopt;
        detail::Expect(named.has_value(), "a known name", json);
        value = *named;
    } else if constexpr (std::signed_integral<T>) {
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
        try {
            json.get_to(value);
        } catch (const Json::exception& error) {
            throw JsonError(error.what());
        }
    }
}

template <class T>
std::string ToJsonText(const T& record) {
    return DumpJson(ToJson(record));
}

/// A default record with the text read over it. Throws `JsonError`.
template <class T>
T FromJsonText(std::string_view text) {
    T record{};
    FromJson(ParseJson(text), record);
    return record;
}

}  // namespace engine
