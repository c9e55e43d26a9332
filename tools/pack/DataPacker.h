/*
 * Keeps its own copy of the assets path but only borrows the output folder and the problem list,
 * so both must outlive it. Tables and stages need a password, which has to be read first; the
 * optional result lets that reading come back with none.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Archive.h"

namespace game {

class OutputFolder;
class Problems;

/// Checks and packs everything but the art: JSON documents, sounds, tables and stages.
class DataPacker {
public:
    DataPacker(std::filesystem::path assets, OutputFolder& output, Problems& problems)
        : m_assets(std::move(assets)), m_output(output), m_problems(problems) {}

    void Pack();

private:
    void CopyDocuments();
    void CopySounds();
    std::optional<std::string> ReadPassword();
    void PackTables(const std::string& password);
    void PackStages(const std::string& password);
    void WriteArchive(const std::string& path, const std::vector<engine::Archive::Entry>& entries,
                      const std::string& password);

    std::filesystem::path m_assets;
    OutputFolder& m_output;
    Problems& m_problems;
};

}  // namespace game
