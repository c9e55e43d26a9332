/*
 * Turns a template's list of names into sprites, with one entry for a plain name and six for a
 * name with a colour placeholder.
 */
#include "board/SpriteList.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace game {
namespace {

constexpr std::string_view kPlaceholder = "{}";

struct SpriteList {
    std::vector<const Sprite*> sprites;
};

const Sprite* Named(const Props& entry, const std::string& name) {
    const Sprite* sprite = Engine::Current().resources().FindSprite(name);
    // A misspelt name is reported against its own entry in the template.
    if (!sprite) entry.Fail("there is no sprite \"" + name + "\"");
    return sprite;
}

void Parse(const Props& props, SpriteList& list) {
    for (const Props& entry : props.Items()) {
        const auto name = entry.As<std::string>();
        const std::size_t gap = name.find(kPlaceholder);
        if (gap == std::string::npos) {
            list.sprites.push_back(Named(entry, name));
            continue;
        }
        for (const std::string_view colour : kColourNames) {
            // Works on a copy, so the placeholder is still there for the next colour. Only the
            // first one is replaced: "eye_{}" gives "eye_red", then "eye_yellow".
            list.sprites.push_back(Named(entry, std::string(name).replace(gap, kPlaceholder.size(), colour)));
        }
    }
}

}  // namespace

void ReadSpriteList(const Props& props, std::string_view key, std::vector<const Sprite*>& sprites) {
    // Without the key the caller's list stays as it was; with it, the list is replaced, not
    // extended.
    if (const Props* list = props.Find(key)) sprites = list->Shared<SpriteList>().sprites;
}

}  // namespace game
