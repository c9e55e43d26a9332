/*
 * Turns a failed save into one notice. `TellProgressIsNotSaved` records the reason and starts
 * `Co_Tell` on the window manager, which waits for a fitting moment and then opens the notice with
 * the text that `SaveFailureReasonText` picks. `s_told` lasts as long as the engine and
 * `s_waiting` as long as the scene, so a wait cut short by a scene change can begin again with the
 * next failure.
 */
#include "screens/windows/dialogs/SaveFailureNotice.h"

#include <cerrno>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/base/ClassWide.h"
#include "match/MatchManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/NoticeWindow.h"

namespace game {
namespace {

constexpr int kNotSavedText = 660;
constexpr int kDiskFullText = 661;
constexpr int kReadOnlyText = 662;
constexpr int kNoFolderText = 663;
constexpr int kDiskFaultText = 664;

/// Long enough for what start-up leads to (the first stage of a new player) to have closed its windows.
constexpr float kAfterStartUp = 1;

struct Told {
    bool told = false;
    std::error_code reason;
};
engine::PerEngine<Told> s_told;
engine::PerScene<bool> s_waiting;  ///< A notice is on its way; it goes with the scene that hosts it.

bool IsStartingUp() {
    // With no game manager yet, start-up counts as still running.
    const GameManager* game = GameManager::Instance();
    return !game || game->IsStartingUp();
}

/// A stage that has ended saves before its window opens, and the notice must come over that window.
bool AwaitsItsEndWindow() {
    const MatchManager* match = MatchManager::Instance();
    if (!match || GameManager::Instance()->GetGameState() != GAMESTATE::ThreeMatch) return false;
    const MatchState state = match->m_MatchState;
    const bool ended =
        state == MatchState::BonusTime || state == MatchState::GameClear || state == MatchState::GameFail;
    return ended && WindowManager::Instance()->OpenWindows().empty();
}

Routine Co_Tell() {
    if (IsStartingUp()) {
        co_await Until([] { return !IsStartingUp(); });
        co_await Seconds(kAfterStartUp);
    }
    // Both conditions are tested together, since either can change while the other is awaited.
    co_await Until(
        [] { return !WindowManager::Instance()->IsActive(WindowIds::notice_window) && !AwaitsItsEndWindow(); });
    // Set even if the window then fails to open, so the run makes a single attempt.
    s_told->told = true;
    if (auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window)) {
        const TableDataManager& texts = *TableDataManager::Instance();
        notice->notice_setting(texts.GetLocalizeText(kNotSavedText) + "\n" +
                               texts.GetLocalizeText(SaveFailureReasonText(s_told->reason)));
    }
}

}  // namespace

int SaveFailureReasonText(const std::error_code& reason) {
    using std::errc;
    for (const errc full : {errc::no_space_on_device, errc::file_too_large}) {
        if (reason == full) return kDiskFullText;
    }
    // `std::errc` has no name for an exceeded quota, so the raw error number is compared.
    if (reason.value() == EDQUOT) return kDiskFullText;
    for (const errc locked : {errc::read_only_file_system, errc::permission_denied, errc::operation_not_permitted}) {
        if (reason == locked) return kReadOnlyText;
    }
    for (const errc missing : {errc::no_such_file_or_directory, errc::not_a_directory, errc::file_exists}) {
        if (reason == missing) return kNoFolderText;
    }
    // Whatever matched no group above counts as a fault of the disk.
    return kDiskFaultText;
}

void TellProgressIsNotSaved(const std::error_code& reason) {
    if (s_told->told) return;
    // Overwritten by each failure until the notice appears, so it gives the latest reason.
    s_told->reason = reason;
    WindowManager* windows = WindowManager::Instance();
    // The null test comes first: without a manager `s_waiting` stays unset, and a later failure
    // can still start the wait.
    if (!windows || std::exchange(*s_waiting, true)) return;
    windows->StartRoutine(Co_Tell());
}

}  // namespace game
