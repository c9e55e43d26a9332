#pragma once

#include <string>

#include "core/save/GameData.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/util/Debug.h"
#include "engine/storage/Json.h"

// `GameData`'s generic storage, kept apart so that only the sources that store a record pay for compiling JSON.

namespace game {

template <class T>
std::optional<T> GameData::LoadFromPlayerPrefs(std::string_view key) {
    constexpr std::string_view kAbsent = "-1";
    const std::string text = SecurityPlayerPrefs::GetString(key, kAbsent);
    if (text == kAbsent) return std::nullopt;
    try {
        return engine::FromJsonText<T>(text);
    } catch (const std::exception& error) {
        Debug::LogError("error Load Data " + std::string(key) + " " + error.what());
        return std::nullopt;
    }
}

template <class T>
void GameData::SaveToPlayerPrefs(std::string_view key, const T& record) {
    SecurityPlayerPrefs::SetString(key, engine::ToJsonText(record));
    SecurityPlayerPrefs::Save();
}

}  // namespace game
