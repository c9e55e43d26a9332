#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Template;
struct FloatRange;
struct Sprite;

/// A value in a template, as a component reads it. A value of the wrong shape fails with the template, node and key;
/// so does a key that nothing reads, which catches misspellings.
///
/// Any type can be read for which a function `void Parse(const Props&, T&)` is visible.
class Props {
public:
    struct Container {
        bool hasKeys;
    };
    using Value = std::variant<std::monostate, bool, double, std::string, Container>;

    Props() = default;
    Props(std::string key, std::string place, Value value, std::vector<Props> items);

    bool IsNumber() const { return std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    bool IsList() const;
    bool IsObject() const;

    /// The name under which this value stands in its object.
    const std::string& Key() const { return m_key; }
    const Value& Raw() const { return m_value; }
    /// The entries of a list or the members of an object.
    const std::vector<Props>& Items() const;
    const Props* Find(std::string_view key) const;
    /// A member that must be there.
    const Props& operator[](std::string_view key) const;
    const Props& At(std::size_t index) const;

    template <class T>
    T As() const {
        T value{};
        Parse(*this, value);
        return value;
    }

    /// Leaves `field` as it is when the key is absent.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const Props* member = Find(key)) Parse(*member, field);
    }

    /// For an enumeration that counts from 0 in the order of `names`.
    template <class Enum>
    void ReadEnum(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) const {
        if (const Props* member = Find(key)) field = static_cast<Enum>(member->IndexAmong(names));
    }
    int IndexAmong(std::initializer_list<std::string_view> names) const;

    /// Like `As`, but parsed once and shared by every instance of the template.
    template <class T>
    const T& Shared() const {
        if (!m_shared.has_value()) m_shared = As<T>();
        return std::any_cast<const T&>(m_shared);
    }

    [[noreturn]] void Fail(std::string_view reason) const;
    void CheckAllRead() const;
    /// The members of an object, without counting them as read.
    const std::vector<Props>& Peek() const { return m_items; }

private:
    std::string m_key;
    std::string m_place;
    Value m_value;
    std::vector<Props> m_items;
    mutable std::any m_shared;
    mutable bool m_read = false;
    mutable bool m_checked = false;
};

void Parse(const Props& props, bool& value);
void Parse(const Props& props, int& value);
void Parse(const Props& props, float& value);
void Parse(const Props& props, std::string& value);
/// [x, y], or one number for both.
void Parse(const Props& props, Vec2& value);
/// [x, y] or [x, y, z].
void Parse(const Props& props, Vec3& value);
/// "#rrggbb" or "#rrggbbaa".
void Parse(const Props& props, Color& value);
/// [low, high], or one number for both.
void Parse(const Props& props, FloatRange& value);
/// A sprite's name; "" is none.
void Parse(const Props& props, const Sprite*& value);
/// A template's resource path; "" is none.
void Parse(const Props& props, const Template*& value);

template <class T>
void Parse(const Props& props, std::vector<T>& values) {
    values.clear();
    for (const Props& item : props.Items()) values.push_back(item.As<T>());
}

}  // namespace engine
