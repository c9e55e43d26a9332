/*
 * Gives fuzz targets a temporary folder and an engine that reads its resources from there.
 * DataEngine copies the shipped settings into the folder before its Resources is built on it;
 * WriteResource then adds files beside them.
 */
#include "tests/fuzz/Scratch.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "core/Settings.h"
#include "core/util/ZipManager.h"
#include "engine/resources/Files.h"

namespace game::fuzz {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolder() {
    // mkdtemp replaces the X's in place, so name holds the real path afterwards.
    std::string name = fs::temp_directory_path() / "crumbfall-fuzz-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    return name;
}

/// The settings hold the archives' password and the saved game's secrets.
fs::path ResourcesWithShippedSettings(const Scratch& scratch) {
    scratch.Write("resources/settings.json", engine::ReadFile(engine::Resources::Locate() / "settings.json"));
    return scratch.Path() / "resources";
}

}  // namespace

Scratch::Scratch() : m_path(MakeFolder()) {}

Scratch::~Scratch() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void Scratch::Write(const fs::path& name, std::string_view content) const {
    const fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content can be read back at
    // once.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
}

std::string Scratch::Read(const fs::path& name) const {
    return engine::TryReadFile(m_path / name).value_or("");
}

DataEngine::DataEngine()
    : m_resources(ResourcesWithShippedSettings(m_scratch)),
      m_engine(engine::EngineConfig{m_resources, m_preferences, m_environment}) {}

void DataEngine::WriteResource(std::string_view path, std::string_view bytes) const {
    m_scratch.Write(fs::path("resources") / path, bytes);
}

std::string DataEngine::ArchivePassword() {
    // The settings keep the password in hexadecimal, while Archive::Write is given the decoded
    // form.
    return ZipManager::DecodeHexPassword(Settings::Current().zipCode);
}

}  // namespace game::fuzz
