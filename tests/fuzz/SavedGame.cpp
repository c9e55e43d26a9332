/*
 * Runs the real game on a scratch folder and detects unreadable saves by counting the files set
 * aside as damaged. Start must come before RestartAndCheck, which uses the driver that Start
 * creates.
 */
#include "tests/fuzz/SavedGame.h"

#include <stdexcept>

namespace game::fuzz {

namespace fs = std::filesystem;

SavedGame::SavedGame() = default;

Driver& SavedGame::Start() {
    m_driver.emplace(DriverOptions{.dataDir = m_folder.Path()});
    m_driver->Boot();
    return *m_driver;
}

void SavedGame::RestartAndCheck() {
    // Files already set aside at the first start do not count against the restart.
    const int damaged = DamagedFiles();
    m_driver->Restart();
    m_driver->Boot();
    if (DamagedFiles() != damaged) throw std::logic_error("the game could not read back what it had saved");
}

int SavedGame::DamagedFiles() const {
    int count = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(m_folder.Path())) {
        count += file.path().filename().string().find(".damaged") != std::string::npos;
    }
    return count;
}

}  // namespace game::fuzz
