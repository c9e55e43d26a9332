#pragma once

#include <filesystem>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Environment.h"

namespace game::fuzz {

/// A folder of this process's own, emptied of what an input left there and removed at exit.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    void Write(const std::filesystem::path& name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path m_path;
};

/// An engine without a scene, over the shipped settings and whatever resources an input puts beside them, with
/// preferences in memory.
class DataEngine {
public:
    DataEngine();

    /// Replaces a resource, such as "Table/Text".
    void WriteResource(std::string_view path, std::string_view bytes) const;
    /// The password of the packaged archives.
    static std::string ArchivePassword();

private:
    Scratch m_scratch;
    engine::Resources m_resources;
    engine::Preferences m_preferences;
    engine::ScriptedEnvironment m_environment;
    engine::Engine m_engine;
};

}  // namespace game::fuzz
