/*
 * Reads texts from zip archives and packs files into new ones. Both readers decode the password,
 * take an entry from engine::Archive and strip its byte order mark, while Zip hands its one file
 * to Zip_2. Errors in reading go on to the caller, whereas Zip_2 logs them and returns false.
 */
#include "core/util/ZipManager.h"

#include <vector>

#include "core/util/Debug.h"
#include "engine/resources/Archive.h"
#include "engine/resources/Files.h"

namespace game {
namespace {

/// Some editors begin a UTF-8 file with a mark that is no part of its text.
std::optional<std::string> WithoutByteOrderMark(std::optional<std::string> text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text && text->starts_with(kMark)) text->erase(0, kMark.size());
    return text;
}

}  // namespace

std::optional<std::string> ZipManager::UnZipText(std::string_view archive, std::string_view hexPassword) {
    return WithoutByteOrderMark(engine::Archive(archive, DecodeHexPassword(hexPassword)).ReadFirst());
}

std::optional<std::string> ZipManager::UnZipText(std::string_view archive, std::string_view hexPassword,
                                                 const std::string& entryName) {
    // Answered before the archive is opened, so a wrong password does not throw here.
    if (entryName.empty()) return std::nullopt;
    return WithoutByteOrderMark(engine::Archive(archive, DecodeHexPassword(hexPassword)).Read(entryName));
}

std::string ZipManager::DecodeHexPassword(std::string_view hex) {
    return engine::DecodeHexPassword(hex);
}

bool ZipManager::Zip(const std::filesystem::path& source, const std::filesystem::path& archive,
                     const std::string& password) {
    // The password is passed on as it stands, not in hexadecimal as the readers take it.
    return Zip_2({{source, source.filename().string()}}, archive, password);
}

bool ZipManager::Zip_2(const std::map<std::filesystem::path, std::string>& entryNames,
                       const std::filesystem::path& archive, const std::string& password) {
    if (entryNames.empty()) return false;
    try {
        std::vector<engine::Archive::Entry> entries;
        // All sources are read before the archive is replaced, so an exception here leaves an
        // older archive as it was. Entries follow the map's order, sorted by source path.
        for (const auto& [source, name] : entryNames) entries.push_back({name, engine::ReadFile(source)});
        engine::ReplaceFile(archive, engine::Archive::Write(entries, password));
        return true;
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return false;
    }
}

}  // namespace game
