#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What the local services know of the game they serve: all that a publisher would enter in the consoles of real
/// ones. Names are in the player's present language, and pictures are the names of sprites.
class Listing {
public:
    struct Offer {
        std::string title;
        std::string picture;
        std::string priceText;
        double price = 0;
        std::string currency;
    };

    /// An achievement or a leaderboard.
    struct Entry {
        std::string id;
        std::string title;
        std::string picture;
    };

    virtual ~Listing() = default;

    virtual std::optional<Offer> FindOffer(std::string_view productId) const = 0;
    virtual std::vector<Entry> Achievements() const = 0;
    virtual std::vector<Entry> Leaderboards() const = 0;
    /// Whether the player is somewhere where advertising needs their consent.
    virtual bool IsConsentRequired() const = 0;
};

}  // namespace platform
