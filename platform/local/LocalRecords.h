#pragma once

#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

// Described records in the file of the local services. This header is slow to compile: keep it to sources.

namespace platform {

/// A default one when none is stored, or it cannot be read.
template <class Record>
Record LoadRecord(const engine::Preferences& state, std::string_view key) {
    if (!state.HasKey(key)) return {};
    try {
        return engine::FromJsonText<Record>(state.GetString(key));
    } catch (const engine::JsonError& error) {
        engine::Log::Error("local services: " + std::string(key) + ": " + error.what());
        return {};
    }
}

/// It reaches the disk with the next `Save`.
template <class Record>
void SetRecord(engine::Preferences& state, std::string_view key, const Record& record) {
    state.SetString(key, engine::ToJsonText(record));
}

}  // namespace platform
