/*
 * Turns a template's JSON into a tree of Props in two passes. Expander loads a file, fills in its
 * parameters and then its includes, coming back to Load for each included file; whatever stands
 * beside an "include" is merged over the included content. Convert then walks the finished JSON
 * and gives each value a readable place. Because parameters come first, one may choose the path of
 * an include or be passed on through "with".
 */
#include "engine/templates/TemplateReader.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr int kDeepestInclude = 16;

[[noreturn]] void Fail(const std::string& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("template \"{}\": {}", path, reason));
}

// Removes the member as well as returning it, so that directives such as "params" and "include" do
// not stay in the content.
Json Take(Json& object, const char* key, Json fallback) {
    const auto member = object.find(key);
    if (member == object.end()) return fallback;
    Json taken = std::move(*member);
    object.erase(member);
    return taken;
}

std::string NameOf(const Json& node) {
    const auto name = node.find("name");
    return name != node.end() && name->is_string() ? name->get<std::string>() : "";
}

// A string that is just "$size" becomes the given value and keeps its type, so 12 stays a number.
// Inside a longer string, "${size}px" becomes the text "12px". Keys of objects are left as they
// are.
void Substitute(Json& value, const Json& params) {
    if (value.is_structured()) {
        for (Json& item : value) Substitute(item, params);
        return;
    }
    if (!value.is_string()) return;
    std::string text = value;
    if (text.find('$') == std::string::npos) return;
    for (const auto& [name, given] : params.items()) {
        if (text == "$" + name) {
            value = given;
            return;
        }
        const std::string mark = "${" + name + "}",
                          filling = given.is_string() ? given.get<std::string>() : given.dump();
        // The search goes on after the filling, so a filling that contains its own mark cannot
        // loop forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + filling.size())) {
            text.replace(at, mark.size(), filling);
        }
    }
    value = text;
}

void Merge(Json& base, Json over);

void MergeChildren(Json& base, Json over) {
    // Only inherited children are candidates for merging: two new ones with the same name are both
    // appended. The end is worked out again for each child because push_back may move the
    // elements.
    const auto inherited = static_cast<std::ptrdiff_t>(base.size());
    for (Json& child : over) {
        const std::string name = NameOf(child);
        const auto end = base.begin() + inherited;
        const auto same = std::find_if(base.begin(), end, [&](const Json& other) { return NameOf(other) == name; });
        if (name.empty() || same == end) {
            base.push_back(std::move(child));
        } else {
            Merge(*same, std::move(child));
        }
    }
}

void Merge(Json& base, Json over) {
    for (auto& [key, value] : over.items()) {
        const auto present = base.find(key);
        // A null takes an inherited member away, and does nothing if there is none.
        if (value.is_null()) {
            base.erase(key);
        } else if (present != base.end() && present->is_object() && value.is_object()) {
            Merge(*present, std::move(value));
        } else if (present != base.end() && key == "children" && present->is_array() && value.is_array()) {
            MergeChildren(*present, std::move(value));
        } else {
            // Arrays other than "children" are replaced as a whole.
            base[key] = std::move(value);
        }
    }
}

/// Reads one template and whatever it includes, each file once.
class Expander {
public:
    explicit Expander(const TemplateFiles& files) : m_files(files) {}

    Json Load(const std::string& path, const Json& arguments, int depth) {
        // The root has depth 0, so sixteen nested includes pass and the seventeenth fails, which
        // ends a cycle.
        if (depth > kDeepestInclude) Fail(path, "it includes itself");
        // A copy, because the parsed source is shared and each include may fill in other
        // arguments.
        Json content = Source(path);
        // The file's own "params" give the accepted names with their defaults; an argument can
        // replace a default but not add a name.
        Json params = Take(content, "params", Json::object());
        for (const auto& [name, given] : arguments.items()) {
            if (!params.contains(name)) Fail(path, fmt::format("it has no parameter \"{}\"", name));
            params[name] = given;
        }
        if (!params.empty()) Substitute(content, params);
        Expand(content, path, depth);
        return content;
    }

private:
    const Json& Source(const std::string& path) {
        if (const auto known = m_sources.find(path); known != m_sources.end()) return known->second;
        const std::optional<std::string> text = m_files(path + ".json");
        if (!text) Fail(path, "there is no such file");
        try {
            const Json& source = m_sources[path] = Json::parse(*text);
            if (!source.is_object()) Fail(path, "expected an object");
            return source;
        } catch (const Json::exception& error) {
            Fail(path, error.what());
        }
    }

    void Expand(Json& value, const std::string& path, int depth) {
        if (!value.is_structured()) return;
        if (!value.is_object() || !value.contains("include")) {
            for (Json& item : value) Expand(item, path, depth);
            return;
        }
        const Json included = Take(value, "include", {}), arguments = Take(value, "with", Json::object());
        if (!included.is_string() || !arguments.is_object()) Fail(path, "\"include\" takes a path, \"with\" an object");
        Json base = Load(included, arguments, depth + 1);
        // The included content was expanded by Load under its own path. What remains here belongs
        // to the including file, and is expanded before merging so that it may hold includes too.
        Expand(value, path, depth);
        Merge(base, std::move(value));
        value = std::move(base);
    }

    const TemplateFiles& m_files;
    std::map<std::string, Json> m_sources;
};

Props Convert(const Json& value, std::string key, const std::string& place) {
    if (value.is_boolean()) return {std::move(key), place, value.get<bool>(), {}};
    if (value.is_number()) return {std::move(key), place, value.get<double>(), {}};
    if (value.is_string()) return {std::move(key), place, value.get<std::string>(), {}};
    if (value.is_null()) return {std::move(key), place, {}, {}};

    std::vector<Props> items;
    items.reserve(value.size());
    for (const auto& [step, item] : value.items()) {
        if (value.is_array()) {
            const std::string name = item.is_object() ? NameOf(item) : "";
            // Below "root", a child named "title" gets the place "root/title", and a nameless one
            // at index 2 gets "root/2". Plain values keep the place of their array.
            items.push_back(
                Convert(item, "", item.is_structured() ? place + "/" + (name.empty() ? step : name) : place));
        } else if (step != "note" && !item.is_null()) {
            // Notes and nulls are dropped from objects. "children" adds nothing to the place,
            // since its items add their own step.
            items.push_back(Convert(item, step, step == "children" ? place : place + "." + step));
        }
    }
    return {std::move(key), place, Props::Container{value.is_object()}, std::move(items)};
}

}  // namespace

Props ReadTemplate(const std::string& path, const TemplateFiles& files) {
    return Convert(Expander(files).Load(path, Json::object(), 0), "", fmt::format("template \"{}\" at root", path));
}

}  // namespace engine
