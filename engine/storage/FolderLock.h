#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

/// The folder is held by another `FolderLock`, in another process or in this one.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(const std::filesystem::path& folder);

    /// The whole path, since the one given may be relative to where the program was started.
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

/// Keeps a folder for one holder at a time, so that two copies of the game never write their whole state over each
/// other's. The hold is the system's lock on the file `kFileName` in the folder, which goes with the process however it
/// ends: a kill never leaves the folder held. The file stays behind, and means nothing while no one locks it. A child
/// forked from the holder shares the hold until it ends; the programs that either runs do not inherit it.
class FolderLock {
public:
    static constexpr const char* kFileName = "lock";

    /// Throws `FolderInUse` when another holder has the folder. Where no lock can be taken at all (a missing or
    /// read-only folder, a file system without locks), that is logged and the folder is not held: a folder that cannot
    /// be written must not keep the game from being played, and its saves say for themselves that they fail.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    bool IsHeld() const { return m_file >= 0; }

private:
    std::filesystem::path m_folder;
    int m_file = -1;
};

}  // namespace engine
