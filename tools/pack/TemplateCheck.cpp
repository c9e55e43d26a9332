/*
 * Expands template files found in the assets, reading their text from the packed resources, then
 * walks the result for names of sprites. Each file has its own `Problems::Check`, so one bad file
 * does not keep the rest from being checked.
 */
#include "tools/pack/TemplateCheck.h"

#include "engine/resources/Resources.h"
#include "engine/templates/TemplateReader.h"
#include "tools/pack/Problems.h"
#include "tools/pack/Sources.h"

namespace game {
namespace {

void CheckSprites(const engine::Props& props, const engine::Resources& resources, bool namesSprites) {
    if (namesSprites && props.IsText()) {
        const auto name = props.As<std::string>();
        if (!name.empty() && !resources.FindSprite(name)) props.Fail("there is no sprite \"" + name + "\"");
    }
    for (const engine::Props& item : props.Peek()) {
        // Items of a list inherit the flag, so `"sprite": ["a", "b"]` has both names looked up;
        // otherwise the item's own key decides.
        CheckSprites(item, resources, props.IsList() ? namesSprites : item.Key() == "sprite" || item.Key() == "sheet");
    }
}

}  // namespace

void CheckTemplates(const std::filesystem::path& assets, const std::filesystem::path& resources, Problems& problems) {
    const engine::Resources packed(resources);
    const auto readFile = [&packed](const std::string& file) { return packed.TryRead(file); };
    for (const char* folder : {"Scenes", "Templates", "ui"}) {
        for (const std::filesystem::path& file : FindSources(assets / folder, ".json")) {
            // A file `Scenes/A.json` becomes `Scenes/A`, the form that `ReadTemplate` is given.
            const std::string path = file.lexically_relative(assets).replace_extension().generic_string();
            problems.Check(file, [&] {
                // A file with parameters is complete only where it is included, and is checked there.
                const bool isPart = packed.Read(path + ".json").find("\"params\"") != std::string::npos;
                if (!isPart) CheckSprites(engine::ReadTemplate(path, readFile), packed, false);
            });
        }
    }
}

}  // namespace game
