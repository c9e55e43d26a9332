#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Texts out of password-protected zip archives, and files into them. Reading takes the password as `Settings` holds
/// it, in hexadecimal, and throws when it is wrong or the archive is damaged.
class ZipManager {
public:
    /// The first entry; none when there is no entry.
    static std::optional<std::string> UnZipText(std::string_view archive, std::string_view hexPassword);
    /// The entry of that name, in any letter case; none when there is no such entry.
    static std::optional<std::string> UnZipText(std::string_view archive, std::string_view hexPassword,
                                                const std::string& entryName);

    /// The text whose UTF-16LE bytes the digits spell.
    static std::string DecodeHexPassword(std::string_view hex);

    /// Writes an archive of one file, under that file's name. False when it is missing or the write fails.
    static bool Zip(const std::filesystem::path& source, const std::filesystem::path& archive,
                    const std::string& password);
    /// The same for several files, each under its entry name. False also when there are none.
    static bool Zip_2(const std::map<std::filesystem::path, std::string>& entryNames,
                      const std::filesystem::path& archive, const std::string& password);
};

}  // namespace game
