/*
 * Brings everything except the art into the output folder: JSON documents and sounds are copied
 * after a check, while tables and stages go into archives under the password from settings.json.
 * Each source is read inside Problems::Check, so that a bad one is reported and the others go on.
 * Outputs pass through OutputFolder, either as finished text or, for archives, as a fingerprint
 * with a callback that makes the file.
 */
#include "tools/pack/DataPacker.h"

#include <fmt/format.h>
#include <glib.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/resources/Files.h"
#include "tools/pack/Fingerprint.h"
#include "tools/pack/OutputFolder.h"
#include "tools/pack/Problems.h"
#include "tools/pack/Sources.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using engine::Archive;
using engine::ReadFile;

/// Throws with the line and column of the first fault.
std::string ReadJsonText(const fs::path& file) {
    std::string text = ReadFile(file);
    // accept only says yes or no. A rejected text is parsed again for the sake of the exception,
    // which carries the position.
    if (!nlohmann::json::accept(text)) std::ignore = nlohmann::json::parse(text);
    return text;
}

std::string ReadTable(const fs::path& file) {
    std::string text = ReadFile(file);
    std::istringstream lines(text);
    bool ended = false;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (!g_utf8_validate_len(line.data(), line.size(), nullptr)) {
            throw std::runtime_error(fmt::format("line {} is not UTF-8", number));
        }
        // getline removes the "\n" but leaves the "\r" of a Windows line ending, so such a line
        // counts as empty too.
        const bool empty = line.empty() || line == "\r";
        // In "1|a", "", "2|b" the second line sets ended, and the third is then refused. Empty
        // lines at the end of the file pass, as nothing follows them.
        if (ended && !empty) {
            throw std::runtime_error(fmt::format("line {} would be lost: an empty line ends a table", number));
        }
        ended = empty;
    }
    return text;
}

}  // namespace

void DataPacker::Pack() {
    CopyDocuments();
    CopySounds();
    // Only the archives need the password, so documents and sounds are copied even when it can't
    // be read.
    if (const auto password = ReadPassword()) {
        PackTables(*password);
        PackStages(*password);
    }
}

void DataPacker::CopyDocuments() {
    for (const fs::path& file : FindSources(m_assets, ".json")) {
        const std::string path = file.lexically_relative(m_assets).generic_string();
        // JSON in the art folder, such as variants.json, is input for the art packer and not a
        // document for the game.
        if (path.starts_with("Art/")) continue;
        m_problems.Check(file, [&] { m_output.Write(path, ReadJsonText(file)); });
    }
}

void DataPacker::CopySounds() {
    // Subfolders are dropped from the output path, so clips/pop.ogg and pop.ogg would both become
    // Audio/pop.ogg; the second one is refused.
    std::map<std::string, fs::path> sourceOfName;
    for (const fs::path& file : FindSources(m_assets / "Audio", ".ogg")) {
        m_problems.Check(file, [&] {
            const auto [holder, isNew] = sourceOfName.emplace(file.filename(), file);
            if (!isNew) throw std::runtime_error("a sound of this name also comes from " + holder->second.string());
            const std::string bytes = ReadFile(file);
            if (!bytes.starts_with("OggS")) throw std::runtime_error("it is not an Ogg file");
            m_output.Write("Audio/" + holder->first, bytes);
        });
    }
}

std::optional<std::string> DataPacker::ReadPassword() {
    const fs::path file = m_assets / "settings.json";
    std::optional<std::string> password;
    m_problems.Check(file, [&] {
        const std::string hex = nlohmann::json::parse(ReadFile(file)).value("zipCode", "");
        const std::string decoded = engine::DecodeHexPassword(hex);
        if (decoded.empty()) throw std::runtime_error("\"zipCode\" must give the password of the archives");
        // Reached only when all went well. After a failure the optional stays empty, which tells
        // Pack to skip the archives.
        password = decoded;
    });
    return password;
}

void DataPacker::PackTables(const std::string& password) {
    for (const fs::path& file : FindSources(m_assets / "Table", ".txt")) {
        // Table/Text.txt is written to Table/Text, while the entry inside the archive keeps the
        // name Text.txt.
        const std::string path = file.lexically_relative(m_assets).replace_extension().generic_string();
        m_problems.Check(file, [&] {
            const std::string text = ReadTable(file);
            WriteArchive(path, {{file.filename(), text}}, password);
        });
    }
}

void DataPacker::PackStages(const std::string& password) {
    const fs::path folder = m_assets / "Data/Stage/A";
    std::vector<Archive::Entry> entries;
    for (const fs::path& file : FindSources(folder, ".txt")) {
        // Names are relative to the stage folder with forward slashes on every platform, as in
        // Item/MysteryData.txt.
        const std::string name = file.lexically_relative(folder).generic_string();
        m_problems.Check(file, [&] {
            std::string text = ReadJsonText(file);
            entries.push_back({name, std::move(text)});
        });
    }
    // A stage that failed above is simply missing from entries, and the archive is made from the
    // rest. Problems with the archive as a whole are reported under the folder, as no single file
    // is to blame.
    m_problems.Check(folder, [&] { WriteArchive("Data/Stage/StageData", entries, password); });
}

void DataPacker::WriteArchive(const std::string& path, const std::vector<Archive::Entry>& entries,
                              const std::string& password) {
    Fingerprint inputs;
    // The password is part of the fingerprint, so that changing it remakes archives whose contents
    // are the same.
    inputs.Add(password);
    for (const auto& [name, content] : entries) inputs.Add(name).Add(content);
    m_output.Make(path, inputs,
                  [&](const fs::path& file) { engine::ReplaceFile(file, Archive::Write(entries, password)); });
}

}  // namespace game
