#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace engine {

/// A key-value store of whole numbers and UTF-8 texts, kept as one JSON file or purely in memory. Changes reach the
/// file on `Save` and on destruction, always all or nothing.
class Preferences {
public:
    /// A store with no file behind it.
    Preferences() = default;
    /// Reads the file if there is one. One that cannot be read is set aside as "NAME.damaged", never overwritten, and
    /// the store starts empty. An empty path means no file.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    bool HasKey(std::string_view key) const;
    // The fallback also stands in for a value of the other type.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// False, and logged, when the disk is full or read-only. The values then stay in memory for the next attempt, and
    /// `onSaveFailed` is told why.
    bool Save();
    /// Runs `changes`, holding back every `Save` that they ask for, and then saves once: the file gets all of them or
    /// none.
    bool SaveTogether(const std::function<void()>& changes);

    /// Keeps a copy of a value that its reader could not make sense of, before it is replaced, in the place of a
    /// damaged file: "NAME.KIND.damaged" beside the file, or "-2" and on after it when that is taken by other contents.
    /// The path of the copy, or empty when the store has no file or the copy cannot be written (which is logged).
    std::filesystem::path KeepDamagedValue(std::string_view kind, std::string_view contents) const;

    /// Called by `Save` when it fails, not when the destructor's last save does.
    std::function<void(const std::error_code&)> onSaveFailed;

private:
    using Value = std::variant<int, std::string>;

    void Load();
    std::error_code Write();
    void SetDamagedFileAside(std::string_view reason);
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_changed = false;
    bool m_holdingBack = false;
};

}  // namespace engine
