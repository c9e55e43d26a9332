#include "engine/resources/Archive.h"
#include "core/Settings.h"
#include "core/util/ZipManager.h"
#include "tests/fuzz/Scratch.h"
#include "tests/fuzz/Targets.h"

namespace game::fuzz {

void Archive(std::string_view bytes) {
    static const DataEngine data;
    const std::string& password = Settings::Current().zipCode;
    try {
        ZipManager::UnZipText(bytes, password);
    } catch (const engine::ArchiveError&) {
    }
    // The stage archive is read by entry name.
    for (const std::string entry : {"1.txt", "Item/MysteryData.txt"}) {
        try {
            ZipManager::UnZipText(bytes, password, entry);
        } catch (const engine::ArchiveError&) {
        }
    }
    // Without a password, as an unprotected archive.
    try {
        engine::Archive(bytes, "").ReadFirst();
    } catch (const engine::ArchiveError&) {
    }
}

}  // namespace game::fuzz
