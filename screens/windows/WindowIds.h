#pragma once

#include <functional>

namespace game {

/// Each window's template is "ui/" followed by its name here.
enum class WindowIds {
    none,
    ad_free_window,
    agreement_window,
    ad_reward_window,
    daily_reward_window,
    game_center_window,
    game_continue_window,
    game_info_window,
    game_over_window,
    game_quit_window,
    game_result_window,
    item_buy_window,
    language_window,
    mission_window,
    animal_get_window,
    animal_list_window,
    notice_window,
    one_button_window,
    option_window,
    pause_window,
    rate_window,
    shop_window,
    two_button_window,
    reserves_coin_window,
    background_get_window,
    consent_window,
    end,
};

/// Hashes and compares identifiers by their numbers, for the maps that they key.
struct WindowIdComparer {
    bool operator()(WindowIds x, WindowIds y) const { return static_cast<int>(x) == static_cast<int>(y); }
    std::size_t operator()(WindowIds id) const { return std::hash<int>{}(static_cast<int>(id)); }
};

}  // namespace game
