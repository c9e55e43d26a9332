#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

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

/// The folder can be written, but its lock file cannot be had: it is not a plain file, or it cannot be opened or
/// locked. Played on, two copies could write their whole state over each other's with no word.
class FolderLockUnusable : public std::runtime_error {
public:
    /// `why` completes a sentence that begins with the lock file's path, such as "is a folder".
    FolderLockUnusable(const std::filesystem::path& folder, const std::string& why);

    /// The whole path, as for `FolderInUse`.
    const std::filesystem::path& Folder() const { return m_folder; }
    const std::filesystem::path& LockFile() const { return m_lockFile; }
    const std::string& Why() const { return m_why; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_lockFile;
    std::string m_why;
};

/// Keeps a folder for one holder at a time, so that two copies of the game never write their whole state over each
/// other's. The hold is the system's lock on the file `kFileName` in the folder, which goes with the process however it
/// ends: a kill never leaves the folder held. The file stays behind, and means nothing while no one locks it. A child
/// forked from the holder shares the hold until it ends; the programs that either runs do not inherit it.
class FolderLock {
public:
    static constexpr const char* kFileName = "lock";

    /// Throws `FolderInUse` when another holder has the folder, and `FolderLockUnusable` when the folder can be written
    /// but its lock cannot be taken. A missing folder is made. Only where the folder itself cannot be made or written
    /// (no copy can save there, so none can write over another), or where its file system keeps no locks at all, is
    /// that logged and the folder played on without a hold.
    /// The lock file is never followed as a symbolic link, and opening it never waits.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    bool IsHeld() const { return m_file >= 0; }

private:
    /// Refuses the folder, or logs and plays on without a hold where the folder cannot be written.
    void GoWithout(const std::string& why) const;

    std::filesystem::path m_folder;
    int m_file = -1;
};

}  // namespace engine
