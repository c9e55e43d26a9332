#pragma once

#include "platform/local/Listing.h"

namespace game {

/// Describes the game to the local services, from its tables and settings.
class GameListing final : public platform::Listing {
public:
    std::optional<Offer> FindOffer(std::string_view productId) const override;
    std::vector<Entry> Achievements() const override;
    std::vector<Entry> Leaderboards() const override;
    bool IsConsentRequired() const override;
};

}  // namespace game
