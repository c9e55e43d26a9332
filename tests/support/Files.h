#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// The root of the repository, for tests that read its files.
std::filesystem::path SourceFolder();

/// A new, empty folder that is removed, with all it holds, when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    /// Writes a file, and the folders that lead to it.
    void Write(const std::filesystem::path& name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path m_path;
};

}  // namespace test
