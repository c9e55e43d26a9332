#pragma once

#include "engine/storage/Preferences.h"
#include "platform/Store.h"
#include "platform/local/Listing.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// A store that takes no money. An order is on the disk from the moment the player agrees to it, and stays there until
/// it is confirmed or, if its product is not consumed, for good.
class LocalStore final : public Store {
public:
    LocalStore(Switchboard& switchboard, engine::Preferences& state, const Listing& listing)
        : m_switchboard(switchboard), m_state(state), m_listing(listing) {}

    void Connect() override;
    void FetchProducts(std::vector<ProductDefinition> catalogue) override;
    void FetchPurchases() override;
    const Product* FindProduct(std::string_view id) const override;

    /// One that is set to be deferred is announced as such, and is paid without a sheet when it is resumed.
    void Purchase(const Product& product) override;
    void Confirm(const Order& order) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;

    Orders StoredOrders() const;

private:
    bool IsConsumable(std::string_view productId) const;
    void OpenSheet(const Order& order);
    std::string NewTransactionId();
    void Book(const Order& order);
    void Fail(const Order& order, PurchaseFailure::Reason reason) const;

    Switchboard& m_switchboard;
    engine::Preferences& m_state;
    const Listing& m_listing;
    std::vector<ProductDefinition> m_catalogue;
    std::vector<Product> m_products;
};

}  // namespace platform
