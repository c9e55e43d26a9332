/*
 * Drives the loading bar of the title screen and then leaves for the game. Start-up code calls
 * `ProgressLoading`, then `ProgressState` for each finished step, and `ProgressLoadingEnd` last.
 */
#include "screens/UI_Main.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "screens/map/StageItemManager.h"

namespace game {

REGISTER_COMPONENT(UI_Main);

void UI_Main::ProgressLoading() {
    Progress_bar->fillAmount = 0;
    ShowBar(true);
}

void UI_Main::ProgressState() {
    // The third of 10 steps gives 0.3. Without the casts integer division would keep the bar at 0
    // until the last step, and `maxProcess` must not be 0.
    Progress_bar->fillAmount = static_cast<float>(++m_Process) / static_cast<float>(m_MaxProcess);
}

void UI_Main::ProgressLoadingEnd() {
    ShowBar(false);
    SoundManager::Instance()->PlayBGM("intro_bgm");
    ChanageState();
}

void UI_Main::ChanageState() {
    SoundManager::Instance()->PlayEffect("play_click");
    StageItemManager::Instance()->Init(false);
    GameManager& game = *GameManager::Instance();
    // On the first play the state is set to `ThreeMatch` before stage 1 is started, and the map is
    // skipped.
    if (game.m_GameData->gameOption.GamePlayFirst) {
        game.SetGameState(GAMESTATE::ThreeMatch);
        game.GameStart(1);
    } else {
        game.SetGameState(GAMESTATE::WorldMap);
    }
}

void UI_Main::Configure(const Props& props) {
    props.Read("maxProcess", m_MaxProcess);
}

void UI_Main::OnCreate() {
    Progress_bar = &node().Child<Image>("progress_bar");
    Progress_barbg = &node().Child<Image>("progress_track");
}

void UI_Main::ShowBar(bool shown) {
    Progress_barbg->node().SetActive(shown);
    Progress_bar->node().SetActive(shown);
}

}  // namespace game
