/*
 * Checks template values as they are read and turns them into the types that components use.
 * Expect tests which kind of value is held, the Parse overloads build on it and on one another,
 * and Fail reports a mismatch by throwing. Find and Items also mark what they hand out as read,
 * through mutable flags on constant objects. CheckAllRead looks for members without that mark, so
 * it must run after the readers are done.
 */
#include "engine/templates/Props.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"

namespace engine {
namespace {

template <class T>
const T& Expect(const Props& props, std::string_view what) {
    const T* value = std::get_if<T>(&props.Raw());
    if (!value) props.Fail(fmt::format("expected {}", what));
    return *value;
}

}  // namespace

Props::Props(std::string key, std::string place, Value value, std::vector<Props> items)
    : m_key(std::move(key)), m_place(std::move(place)), m_value(std::move(value)), m_items(std::move(items)) {}

bool Props::IsList() const {
    const auto* container = std::get_if<Container>(&m_value);
    return container && !container->hasKeys;
}

bool Props::IsObject() const {
    const auto* container = std::get_if<Container>(&m_value);
    return container && container->hasKeys;
}

const std::vector<Props>& Props::Items() const {
    Expect<Container>(*this, "a list or an object");
    // Asking for the entries counts as reading all of them, so At marks the whole list even when
    // only one entry is used.
    for (const Props& item : m_items) item.m_read = true;
    return m_items;
}

const Props* Props::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = std::ranges::find(m_items, key, &Props::m_key);
    if (found == m_items.end()) return nullptr;
    found->m_read = true;
    return &*found;
}

const Props& Props::operator[](std::string_view key) const {
    const Props* member = Find(key);
    if (!member) Fail(fmt::format("needs the key \"{}\"", key));
    return *member;
}

const Props& Props::At(std::size_t index) const {
    if (index >= Items().size()) Fail(fmt::format("expected at least {} entries", index + 1));
    return m_items[index];
}

int Props::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, Expect<std::string>(*this, "a name"));
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void Props::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("{}: {}", m_place, reason));
}

void Props::CheckAllRead() const {
    // The instances of a template share one tree, so one complete pass is enough. The flag is
    // raised only after the loop: a failure throws before it, and the next call checks again.
    if (m_checked) return;
    for (const Props& item : m_items) {
        if (!item.m_read) item.Fail("nothing reads this key; is it misspelt?");
        item.CheckAllRead();
    }
    m_checked = true;
}

void Parse(const Props& props, bool& value) {
    value = Expect<bool>(props, "true or false");
}

void Parse(const Props& props, int& value) {
    const double number = Expect<double>(props, "a whole number");
    // Numbers are held as double, so 3.0 passes and 3.5 fails. The range test must come before the
    // cast, since converting a double that does not fit an int is undefined. The bound is the same
    // on both sides, so -2147483648 is refused too.
    if (number != std::floor(number) || std::abs(number) > INT32_MAX) props.Fail("expected a whole number");
    value = static_cast<int>(number);
}

void Parse(const Props& props, float& value) {
    value = static_cast<float>(Expect<double>(props, "a number"));
}

void Parse(const Props& props, std::string& value) {
    value = Expect<std::string>(props, "a text");
}

void Parse(const Props& props, Vec2& value) {
    value = props.IsNumber() ? Vec2(props.As<float>()) : Vec2(props.At(0).As<float>(), props.At(1).As<float>());
}

void Parse(const Props& props, Vec3& value) {
    // As<Vec2> also accepts a single number, so 2 gives (2, 2, 0). IsList comes first because
    // Items fails on a number.
    value = Vec3(props.As<Vec2>(), props.IsList() && props.Items().size() > 2 ? props.At(2).As<float>() : 0);
}

void Parse(const Props& props, Color& value) {
    constexpr std::string_view kForm = "a colour such as \"#ffcc00\" or \"#ffcc0080\"";
    const std::string& text = Expect<std::string>(props, kForm);
    const char* const end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    std::uint32_t digits = 0;
    // from_chars stops at the first character that is not a hexadecimal digit, so a pointer short
    // of the end refuses "#ffcc0g".
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        props.Fail(fmt::format("expected {}", kForm));
    }
    // For "#ffcc0080" the shift leaves 0xffcc00 as the colour, and the low byte 0x80 gives an
    // alpha of 128 / 255, about 0.5.
    value = hasAlpha ? Color::Rgb(digits >> 8, static_cast<float>(digits & 0xFF) / 255) : Color::Rgb(digits);
}

void Parse(const Props& props, FloatRange& value) {
    const auto ends = props.As<Vec2>();
    value = {ends.x, ends.y};
}

void Parse(const Props& props, const Sprite*& value) {
    const std::string& name = Expect<std::string>(props, "a sprite's name");
    value = Engine::Current().resources().FindSprite(name);
    if (!value && !name.empty()) props.Fail(fmt::format("there is no sprite \"{}\"", name));
}

void Parse(const Props& props, const Template*& value) {
    const std::string& path = Expect<std::string>(props, "a template's path");
    value = Template::Find(path);
    if (!value && !path.empty()) props.Fail(fmt::format("there is no template \"{}\"", path));
}

}  // namespace engine
