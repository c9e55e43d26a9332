#pragma once

#include <filesystem>
#include <string_view>

#include "tests/fuzz/Scratch.h"
#include "tools/playtest/Driver.h"

namespace game::fuzz {

/// The real game without a window on a data folder of its own, which an input may fill before it starts.
class SavedGame {
public:
    SavedGame();

    Driver& Start();
    const Scratch& Folder() const { return m_folder; }

    /// Throws unless the game, started anew, read back what it wrote itself: nothing it stored may be set aside as
    /// damaged.
    void RestartAndCheck();

private:
    int DamagedFiles() const;

    Scratch m_folder;
    std::optional<Driver> m_driver;
};

}  // namespace game::fuzz
