#include <gmock/gmock.h>

#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/templates/Template.h"
#include "tests/support/Files.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

bool NamesComponent(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0]));
}

/// The files that a component's settings include, such as a shared tuning: those are settings, not nodes.
void FindIncludedSettings(const Json& value, std::set<std::string>& settings) {
    if (!value.is_structured()) return;
    if (value.is_object()) {
        if (const auto include = value.find("include"); include != value.end() && include->is_string()) {
            settings.insert(include->get<std::string>());
        }
    }
    for (const Json& item : value) FindIncludedSettings(item, settings);
}

struct Walk {
    std::set<std::string> settings;
    std::vector<std::string> unknown;  ///< "file/node: key"

    void Node(const Json& node, const std::string& place) {
        if (!node.is_object()) return;
        for (const auto& [key, value] : node.items()) {
            if (!NamesComponent(key)) continue;
            if (!engine::ComponentKind::Find(key)) unknown.push_back(place + ": " + key);
            FindIncludedSettings(value, settings);
        }
        if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
            for (const Json& child : *children) Node(child, place + "/" + child.value("name", std::string("?")));
        }
    }
};

// The build checks that templates read and name real sprites; which components exist, only the game knows. A
// misspelt one would otherwise wait for the first time that its template is made.
TEST(TemplatesTest, EveryComponentThatATemplateNamesExists) {
    const std::filesystem::path assets = test::SourceFolder() / "Assets";
    std::map<std::string, Json> templates;
    for (const char* folder : {"Scenes", "Templates", "ui"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream file(entry.path());
            templates.emplace(entry.path().lexically_relative(assets).replace_extension().generic_string(),
                              Json::parse(file));
        }
    }
    Walk walk;
    for (const auto& [path, root] : templates) walk.Node(root, path);
    std::erase_if(walk.unknown,
                  [&](const std::string& found) { return walk.settings.contains(found.substr(0, found.find(':'))); });
    EXPECT_GT(templates.size(), 100U);
    EXPECT_THAT(walk.unknown, testing::IsEmpty());
}

}  // namespace
}  // namespace game
