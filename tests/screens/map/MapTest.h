#pragma once

#include "core/PlayerAssetManager.h"
#include "core/time/TimeManager.h"
#include "engine/ui/Text.h"
#include "platform/local/LocalAds.h"
#include "screens/windows/WindowManager.h"
#include "tests/support/GameTest.h"

namespace game {

/// A game that keeps its files, and the steps that tests of the world map and its windows share.
class MapTest : public SavedGameTest {
protected:
    /// On the map, with whatever greeted the player out of the way, no coins and two of each booster.
    void EnterMap(int clearedStages) {
        OpenMap(clearedStages);
        Windows().CloseAll();
        Wait(1);
        Wealth().SubCoin(Wealth().GetCoin());
        for (int booster = 0; booster < PlayerAssetManager::ITEM_IDX_MAX; ++booster) Wealth().UpdateItem(booster, 2);
    }

    /// Into a stage and out again.
    void Reenter() {
        Windows().CloseAll();
        Play("goal Red 30; R R : R; : : : :");
        GameManager::Instance()->GameEnd();
        Settle();
    }

    /// Presses each button in turn, letting the game come to rest after it.
    void Use(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            Press(button);
            Wait(1.2f);
        }
    }

    void WatchAdvertisement() {
        Wait(platform::LocalAds::kRewardTime + 1);
        Use({"ad_collect"});
    }

    void SkipTime(std::chrono::milliseconds span) { environment().start += span; }
    void SkipToTimeOfDay(std::chrono::minutes time) {
        SkipTime(StartOfDay(environment().Now()) + time - environment().Now());
    }

    static WindowManager& Windows() { return *WindowManager::Instance(); }
    static PlayerAssetManager& Wealth() { return *PlayerAssetManager::Instance(); }
    static Node& Ui(std::string_view path) { return Engine::Current().SceneRoot().Child(path); }
    static bool Shows(std::string_view path) { return Ui(path).IsActiveInHierarchy(); }
    static std::string Words(std::string_view path) { return Ui(path).Require<Text>().GetText(); }
    static std::vector<int> Boosters() { return Saved().gameAsset.MyItemCnt; }
};

}  // namespace game
