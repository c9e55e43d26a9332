/*
 * Runs the world map's menu: the fan of option buttons, the sound switches and the play button.
 * OnCreate finds the nodes and ties each button to its method. OpenOptionMenu keeps isOpen in step
 * with the fan, and the buttons that open a window from the fan also fold it. The sound switches
 * change the SoundManager, redraw the marks and save the choice.
 */
#include "screens/map/MenuManager.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "platform/Ads.h"
#include "platform/Services.h"
#include "screens/map/StageItemManager.h"
#include "screens/windows/WindowManager.h"
#include "services/ads/AdManager.h"

namespace game {
namespace {

constexpr float kFanPitch = 120;
constexpr float kFanTimePerPlace = 0.1f;
constexpr float kGearTurn = 180;
constexpr float kGearTime = 0.4f;

}  // namespace

REGISTER_COMPONENT(MenuManager);

void MenuManager::OpenOptionMenu(bool open) {
    // Asking for the state it is already in does nothing, so the first OnEnable leaves the fan
    // alone.
    if (std::exchange(isOpen, open) == open) return;
    m_Option->SetActive(true);
    Tween slowest;
    for (float place = 0; Node * button : m_OptionObjs) {
        // A quick second click would otherwise leave old and new moves pulling at the same button.
        tween::Kill(*button);
        const float height = open ? kFanPitch * (place + 1) : 0;
        // Farther buttons take longer: the first three rise to 120, 240 and 360 in 0, 0.1 and 0.2
        // s. The last one is therefore the slowest, and its end tells when a closing fan can be
        // hidden.
        slowest = tween::LocalMoveY(*button, height, kFanTimePerPlace * place++).SetEase(Ease::OutQuart);
    }
    if (!open) slowest.OnComplete([this] { m_Option->SetActive(false); });

    tween::Kill(*m_OptionImage);
    tween::Rotate(*m_OptionImage, open ? kGearTurn : 0, kGearTime).SetEase(Ease::OutQuart);
}

void MenuManager::moveToOption() {
    ShowMarks();
    OpenOptionMenu(!isOpen);
}

void MenuManager::OnExitClick() {
    WindowManager::Instance()->Open(WindowIds::game_quit_window);
}

void MenuManager::StartBtn() {
    const StageItemManager& stages = *StageItemManager::Instance();
    // After the last stage there is no next one to start; otherwise, with 12 stages cleared, this
    // starts 13.
    if (stages.isLastStage()) return;
    GameManager::Instance()->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance()->GameStart(stages.CompleteStage + 1);
}

void MenuManager::EffectSoundSetting() {
    SoundManager& sound = *SoundManager::Instance();
    sound.isEffect = !sound.isEffect;
    // Tested after the switch, so the click is heard on turning effects on but not on turning them
    // off.
    if (sound.isEffect) sound.PlayEffect("button_click");
    ShowMarks();

    GameData& saved = *GameManager::Instance()->m_GameData;
    saved.gameOption.Effect_Snd = sound.isEffect;
    saved.SaveData();
}

void MenuManager::BGSoundSetting() {
    SoundManager& sound = *SoundManager::Instance();
    sound.isBGM = !sound.isBGM;
    sound.PlayEffect("button_click");
    if (sound.isBGM) {
        sound.PlayBGM("intro_bgm");
    } else {
        sound.StopBGM();
    }
    ShowMarks();

    GameData& saved = *GameManager::Instance()->m_GameData;
    saved.gameOption.Bg_Snd = sound.isBGM;
    saved.SaveData();
    // Ads follow the music switch, but only once the ad manager has been initialised.
    if (AdManager::Instance()->IsInit()) platform::Services::Current().ads.SetMuted(!sound.isBGM);
}

void MenuManager::OnCreate() {
    m_Option = &node().Child("fan");
    m_OptionObjs = m_Option->Children();
    // Music comes first and effects second in both arrays, the order in which ShowMarks pairs them
    // with the sound flags. They must be filled before its first call.
    m_OptionCoverObjs = {&node().Child("music/off"), &node().Child("sound/off")};
    m_OptionCoverObjs2 = {&node().Child("music/icon"), &node().Child("sound/icon")};
    m_OptionImage = &node().Child("gear/icon");
    ShowMarks();

    const auto bind = [this](std::string_view button, void (MenuManager::*operation)()) {
        node().Child<Button>(button).clicked.Subscribe(this, std::bind_front(operation, this));
    };
    bind("gear", &MenuManager::moveToOption);
    bind("music", &MenuManager::BGSoundSetting);
    bind("sound", &MenuManager::EffectSoundSetting);
    bind("options", &MenuManager::OpenOptionPopup);
    bind("game_center", &MenuManager::moveToGameCenter);
    bind("cart", &MenuManager::moveToShop);
    bind("exit", &MenuManager::OnExitClick);
    bind("play", &MenuManager::StartBtn);
}

void MenuManager::OpenFromFan(WindowIds window) {
    WindowManager::Instance()->Open(window);
    OpenOptionMenu(false);
}

void MenuManager::ShowMarks() {
    const SoundManager& sound = *SoundManager::Instance();
    const std::array isOn{sound.isBGM, sound.isEffect};
    for (std::size_t i = 0; i < isOn.size(); ++i) {
        m_OptionCoverObjs[i]->SetActive(!isOn[i]);
        m_OptionCoverObjs2[i]->SetActive(isOn[i]);
    }
}

}  // namespace game
