#pragma once

#include <string>

#include "core/save/GameData.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/util/Debug.h"
#include "engine/storage/Json.h"

// `GameData`'s generic storage, kept apart so that only the sources that store a record pay for compiling JSON.

namespace game {

/// Keeps a copy of a record's text that cannot be read beside the preference file, as a damaged file is kept, and logs
/// where.
void KeepUnreadableRecord(std::string_view key, std::string_view text);

template <class T>
std::optional<T> GameData::LoadFromPlayerPrefs(std::string_view key) {
    constexpr std::string_view kAbsent = "-1";
    const std::string text = SecurityPlayerPrefs::GetString(key, kAbsent);
    if (text == kAbsent) return std::nullopt;
    try {
        return engine::FromJsonText<T>(text);
    } catch (const std::exception& error) {
        Debug::LogError("error Load Data " + std::string(key) + " " + error.what());
        // The caller starts this record afresh and overwrites it at the next save: the player's progress must not go
        // with it.
        KeepUnreadableRecord(key, text);
        return std::nullopt;
    }
}

template <class T>
void GameData::SaveToPlayerPrefs(std::string_view key, const T& record) {
    SecurityPlayerPrefs::SetString(key, engine::ToJsonText(record));
    SecurityPlayerPrefs::Save();
}

}  // namespace game
