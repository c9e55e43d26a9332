#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "core/tables/TableRows.h"
#include "core/util/MonoSingleton.h"
#include "services/store/ProductKind.h"
#include "services/store/TransactionList.h"

namespace platform {
class Store;
struct Order;
struct Orders;
struct PurchaseFailure;
}  // namespace platform

namespace game {

/// Sells the store's products and grants what was paid for. An order is confirmed only after its goods and its
/// identifier have reached the disk together, so that a crash can neither lose a purchase nor double it.
class InAppPurchaser final : public MonoSingleton<InAppPurchaser> {
public:
    /// Connects to the store. A connection that fails or is lost is not made again by itself.
    void Init();
    bool IsInitialized() const { return storeController && isStoreConnected; }
    bool IsBuyProcessing() const { return isBuyProcessing; }

    /// Empty for a value that names no product.
    static std::string_view GetProductId(ProductKind kind);
    /// "null" while the store has not told.
    std::string LocalePrice(ProductKind kind) const;
    /// Does nothing during another purchase, or without the store.
    void BuyProduct(ProductKind kind) { BuyProductID(GetProductId(kind)); }
    /// For the platforms whose stores want the player to ask for it.
    void RestorePurchases();

    /// Announces the point packs that have been granted, each as soon as the screen is free.
    void PopNoti();
    void StopNoti() { m_popNoti.Stop(); }

private:
    void InitializePurchasing();
    void SubscribeStoreEvents();
    void OnStoreConnected();
    void OnStoreDisconnected(const std::string& message);
    static void OnPurchasesFetched(const platform::Orders& orders);

    void BuyProductID(std::string_view productId);
    void SetPurchaseProcessing(bool processing);
    void OnPurchasePending(const platform::Order& order);
    void GrantAndConfirm(const platform::Order& order);
    void OnPurchaseConfirmed(const platform::Order& order, const std::optional<platform::PurchaseFailure>& failure);
    void OnPurchaseFailed(const platform::Order& order, const platform::PurchaseFailure& failure);

    /// Throws, with nothing credited, when the store table lacks the product's row.
    void GetProduct(std::string_view productId);
    static void SetAdFree();
    Routine co_PopNoti();
    static void Announce(const ShopList& row);

    TransactionList transactionIdOrderList;
    bool isConnecting = false;
    bool isStoreConnected = false;
    bool isEventsSubscribed = false;
    bool isBuyProcessing = false;
    platform::Store* storeController = nullptr;
    std::deque<ShopList> m_NotiPromotionsItem;
    RoutineHandle m_popNoti;
};

}  // namespace game
