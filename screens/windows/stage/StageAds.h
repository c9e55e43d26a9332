#pragma once

#include "core/Prelude.h"

// The ways in which a stage's screens and windows deal with advertising.

namespace game {

/// Goes on at once, or after the interstitial when one is due.
void AfterInterstitial(Action goOn);

/// Whether a rewarded advertisement is ready. If not, tells the player so and asks for one.
bool RequireRewardedAd();

// These show nothing to a player who has bought the advertisements away.
void ShowTopBanner();
void ShowBottomBanner();

}  // namespace game
