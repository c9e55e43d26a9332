/*
 * Holds the values in a map and moves them between that map and the file. The constructor fills
 * the map through Load; the setters and deleters only edit it and raise m_changed. Save and the
 * destructor both go through Write, which does nothing while m_changed is down, while
 * m_holdingBack is up or when m_file is empty. Clearing m_file is therefore enough to keep a
 * damaged file that cannot be moved from being overwritten.
 */
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/storage/AtomicWrite.h"
#include "engine/storage/Json.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// The first of "BASE.damaged", "BASE.damaged-2", ... that is free, or that already holds `contents` if given.
std::string DamagedName(const std::string& base, const std::string_view* contents = nullptr) {
    std::error_code error;
    std::string name = base + ".damaged";
    for (int copy = 2; fs::exists(name, error); ++copy) {
        if (contents && TryReadFile(name) == *contents) break;
        name = fmt::format("{}.damaged-{}", base, copy);
    }
    return name;
}

/// A number beyond an `int` was not written by the store, and would come back as another number.
bool IsStoredInt(const Json& value) {
    // Unsigned numbers are tested first because the library counts them as integers too:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass for an int.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

Preferences::Preferences(fs::path file) : m_file(std::move(file)) {
    std::error_code error;
    if (!fs::exists(m_file, error)) return;
    try {
        Load();
    } catch (const std::exception& failure) {
        // Load may have stored some entries before it threw; they are dropped so that the store is
        // not left half filled.
        m_values.clear();
        SetDamagedFileAside(failure.what());
    }
}

Preferences::~Preferences() {
    // A destructor must not throw, and the values are lost either way; say so rather than end the program.
    try {
        if (const std::error_code error = Write()) {
            Log::Error(fmt::format("{}: cannot save: {}", m_file.string(), error.message()));
        }
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{}: cannot save: {}", m_file.string(), failure.what()));
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = m_values.find(key);
    // get_if gives null for an entry of the other type, so the getters treat it like an absent
    // key.
    return entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // A new key starts as the int 0, the variant's first alternative. Setting 0 on it compares
    // equal, so only `added` marks that change. Setting an equal value on an existing key causes
    // no write.
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    m_changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    m_changed |= m_values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    m_changed |= !m_values.empty();
    m_values.clear();
}

bool Preferences::Save() {
    const std::error_code error = Write();
    if (!error) return true;
    Log::Error(fmt::format("{}: cannot save: {}", m_file.string(), error.message()));
    if (onSaveFailed) onSaveFailed(error);
    return false;
}

std::error_code Preferences::Write() {
    // A save that is held back reports success, so Save inside SaveTogether returns true before
    // anything is on disk.
    if (m_file.empty() || !m_changed || m_holdingBack) return {};

    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : m_values) {
        object[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // With `replace`, bytes that are not UTF-8 become replacement characters; the default handler
    // would throw and stop the whole save.
    const std::string text = object.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Returning here leaves m_changed up, so that the next Save tries again.
    if (const std::error_code error = WriteFileAtomically(m_file, text)) return error;
    m_changed = false;
    return {};
}

bool Preferences::SaveTogether(const std::function<void()>& changes) {
    // The former flag is kept and restored, not reset to false: a nested call ends with saves
    // still held back, its own Save writes nothing, and the outermost call writes for both.
    const bool nested = std::exchange(m_holdingBack, true);
    try {
        changes();
    } catch (...) {
        m_holdingBack = nested;
        throw;
    }
    m_holdingBack = nested;
    return Save();
}

void Preferences::Load() {
    const Json object = ParseJson(ReadFile(m_file));
    if (!object.is_object()) throw JsonError("expected an object");
    for (const auto& entry : object.items()) {
        const Json& value = entry.value();
        if (value.is_string()) {
            // Stored straight into the map, not through Set, so that loading does not raise
            // m_changed and an unmodified store does not rewrite its file.
            m_values[entry.key()] = value.get<std::string>();
        } else if (IsStoredInt(value)) {
            m_values[entry.key()] = value.get<int>();
        } else {
            Log::Warning(fmt::format("{}: \"{}\" is neither a text nor a whole number of the store's size",
                                     m_file.string(), entry.key()));
        }
    }
}

void Preferences::SetDamagedFileAside(std::string_view reason) {
    std::error_code error;
    const std::string aside = DamagedName(m_file.string());
    fs::rename(m_file, aside, error);
    if (error) {
        Log::Error(fmt::format("{} can be neither read ({}) nor moved ({}); nothing will be saved", m_file.string(),
                               reason, error.message()));
        m_file.clear();
        return;
    }
    Log::Error(fmt::format("{} cannot be read ({}); it is kept as {}", m_file.string(), reason, aside));
}

fs::path Preferences::KeepDamagedValue(std::string_view kind, std::string_view contents) const {
    if (m_file.empty()) return {};
    std::string safeKind(kind);
    std::ranges::replace(safeKind, '/', '_');
    const fs::path copy = DamagedName(m_file.string() + "." + safeKind, &contents);
    // The name is either free or already holds these contents; in the second case a repeated call
    // returns the earlier copy without writing.
    if (TryReadFile(copy) == contents) return copy;
    if (const std::error_code error = WriteFileAtomically(copy, contents)) {
        Log::Error(fmt::format("{}: cannot keep a copy of the damaged {}: {}", m_file.string(), kind, error.message()));
        return {};
    }
    return copy;
}

}  // namespace engine
