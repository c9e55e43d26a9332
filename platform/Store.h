#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace platform {

struct ProductDefinition {
    enum class Type { Consumable, NonConsumable };

    std::string id;
    Type type = Type::Consumable;
};

/// A product as the store offers it to this player.
struct Product {
    std::string id;
    std::string title;
    std::string priceText;
    double price = 0;
    std::string currency;  ///< An ISO code.
    bool availableToPurchase = false;
};

struct Order {
    std::string transactionId;
    std::optional<Product> product;
};

struct PurchaseFailure {
    enum class Reason {
        PurchasingUnavailable,
        ProductUnavailable,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };

    Reason reason = Reason::Unknown;
    std::string details;
};

/// The orders that the store knows of. Of the confirmed ones it keeps only what is not consumed.
struct Orders {
    std::vector<Order> confirmed;
    std::vector<Order> pending;
    std::vector<Order> deferred;
};

/// The shop that takes the player's money. A paid order is pending until the game confirms it, and is offered again
/// whenever the purchases are fetched. Results arrive as notices; `Connect` and `Purchase` may also throw.
class Store {
public:
    engine::Event<> connected;
    engine::Event<const std::string&> disconnected;
    engine::Event<const std::vector<Product>&> productsFetched;
    engine::Event<const std::string&> productsFetchFailed;
    engine::Event<const Orders&> purchasesFetched;
    engine::Event<const std::string&> purchasesFetchFailed;
    engine::Event<const Order&> purchasePending;
    engine::Event<const Order&, const std::optional<PurchaseFailure>&> purchaseConfirmed;
    engine::Event<const Order&, const PurchaseFailure&> purchaseFailed;
    engine::Event<const Order&> purchaseDeferred;

    virtual ~Store() = default;

    virtual void Connect() = 0;
    virtual void FetchProducts(std::vector<ProductDefinition> catalogue) = 0;
    virtual void FetchPurchases() = 0;
    /// Null unless it was among the products fetched.
    virtual const Product* FindProduct(std::string_view id) const = 0;

    virtual void Purchase(const Product& product) = 0;
    virtual void Confirm(const Order& order) = 0;
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& message)> done) = 0;
};

}  // namespace platform
