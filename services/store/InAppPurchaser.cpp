/*
 * Runs the store connection and the purchases as a chain of store events. `InitializePurchasing`
 * connects, the connection triggers the fetch of the products, and their arrival triggers the
 * fetch of earlier purchases, which brings back the freedom from advertising. A purchase starts in
 * `BuyProductID` and is answered by a pending, failed or deferred event; goods are granted at the
 * pending step. `isBuyProcessing` admits one purchase at a time, so whatever ends an attempt has
 * to release it.
 */
#include "services/store/InAppPurchaser.h"

#include <fmt/format.h>

#include "engine/base/EnumNames.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/Store.h"
#include "screens/windows/WindowManager.h"
#include "services/store/Catalogue.h"
#include "services/store/OrderEvents.h"

namespace game {

using platform::Order;
using platform::PurchaseFailure;

namespace {

std::string ProductIdOf(const Order& order) {
    // No product in the catalogue has the id "unknown", so an order without a product matches none
    // of them.
    return order.product ? order.product->id : "unknown";
}

/// A listener that logs the store's message after `lead`.
auto LogAs(std::string lead) {
    // `lead` is captured by copy because the listener outlives this call.
    return [lead](const std::string& message) { Debug::Log(lead + message); };
}

}  // namespace

void InAppPurchaser::Init() {
    InitializePurchasing();
    m_NotiPromotionsItem.clear();
}

void InAppPurchaser::InitializePurchasing() {
    // `isConnecting` covers the time between the request and the store's answer, when a second
    // call would connect again.
    if (IsInitialized() || isConnecting) return;
    storeController = &platform::Services::Current().store;
    // Loaded before connecting, since pending orders may arrive from then on and
    // `OnPurchasePending` looks their ids up in this list.
    transactionIdOrderList.LoadTransactionList();
    // `std::exchange` returns the old value while setting the flag, so a repeated attempt to
    // connect does not subscribe the listeners again.
    if (!std::exchange(isEventsSubscribed, true)) SubscribeStoreEvents();
    // Set before `Connect`: if the store answered within that call, setting it afterwards would
    // undo the reset in `OnStoreConnected` and block later attempts.
    isConnecting = true;
    Debug::Log("IAP InitializePurchasing Connect");
    try {
        storeController->Connect();
    } catch (const std::exception& error) {
        // Without this reset the test at the top would turn away every later attempt.
        isConnecting = false;
        Debug::Log(fmt::format("IAP Connect failed: {}", error.what()));
    }
}

void InAppPurchaser::SubscribeStoreEvents() {
    platform::Store& store = *storeController;
    store.connected.Subscribe(this, std::bind_front(&InAppPurchaser::OnStoreConnected, this));
    store.disconnected.Subscribe(this, std::bind_front(&InAppPurchaser::OnStoreDisconnected, this));
    store.productsFetched.Subscribe(this, [&store](const std::vector<platform::Product>& products) {
        Debug::Log(fmt::format("IAP OnProductsFetched: {}", products.size()));
        // Earlier purchases are asked for once the products are known, not directly on connecting.
        store.FetchPurchases();
    });
    store.productsFetchFailed.Subscribe(this, LogAs("IAP OnProductsFetchFailed: "));
    store.purchasesFetched.Subscribe(this, &InAppPurchaser::OnPurchasesFetched);
    store.purchasesFetchFailed.Subscribe(this, LogAs("IAP OnPurchasesFetchFailed: "));
    store.purchasePending.Subscribe(this, std::bind_front(&InAppPurchaser::OnPurchasePending, this));
    store.purchaseConfirmed.Subscribe(this, std::bind_front(&InAppPurchaser::OnPurchaseConfirmed, this));
    store.purchaseFailed.Subscribe(this, std::bind_front(&InAppPurchaser::OnPurchaseFailed, this));
    store.purchaseDeferred.Subscribe(this, [this](const Order& order) {
        // A deferred purchase still awaits a decision, so the player may go on buying; nothing is
        // granted here.
        SetPurchaseProcessing(false);
        Debug::Log("IAP OnPurchaseDeferred: " + ProductIdOf(order));
    });
}

void InAppPurchaser::OnStoreConnected() {
    using Type = platform::ProductDefinition::Type;
    Debug::Log("IAP OnStoreConnected: PASS");
    isConnecting = false;
    isStoreConnected = true;
    std::vector<platform::ProductDefinition> products;
    for (const CatalogueEntry& entry : Catalogue()) {
        // `free_ads` is the one non-consumable: it is bought once and stays owned, while the
        // others can be bought again.
        products.push_back({std::string(entry.id), entry.IsConsumable() ? Type::Consumable : Type::NonConsumable});
    }
    storeController->FetchProducts(std::move(products));
}

void InAppPurchaser::OnStoreDisconnected(const std::string& message) {
    isConnecting = isStoreConnected = false;
    // The answer to a running purchase may not come any more, and a flag left set would make
    // `BuyProductID` refuse all further ones.
    SetPurchaseProcessing(false);
    Debug::Log("IAP OnStoreDisconnected: " + message);
}

void InAppPurchaser::OnPurchasesFetched(const platform::Orders& orders) {
    for (const Order& order : orders.confirmed) {
        // Confirmed orders alone count here; pending and deferred ones go no further than the log
        // line below.
        if (ProductIdOf(order) == GetProductId(ProductKind::free_ads)) SetAdFree();
    }
    Debug::Log(fmt::format("IAP OnPurchasesFetched: confirmed={}, pending={}, deferred={}", orders.confirmed.size(),
                           orders.pending.size(), orders.deferred.size()));
}

std::string_view InAppPurchaser::GetProductId(ProductKind kind) {
    const CatalogueEntry* entry = FindInCatalogue(kind);
    // A kind outside the catalogue gives an empty id. Otherwise the view points into the
    // catalogue's constants and stays valid.
    return entry ? entry->id : "";
}

std::string InAppPurchaser::LocalePrice(ProductKind kind) const {
    const platform::Product* product = IsInitialized() ? storeController->FindProduct(GetProductId(kind)) : nullptr;
    // The fallback is the word "null" as text, returned before the store is ready as well as for
    // an unknown product.
    return product ? product->priceText : "null";
}

void InAppPurchaser::BuyProductID(std::string_view productId) {
    // A refused request ends silently here and below; the caller gets no result to check.
    if (isBuyProcessing || !IsInitialized()) return;
    const platform::Product* product = storeController->FindProduct(productId);
    if (!product || !product->availableToPurchase) return;
    // Set before `Purchase`, since an answer within that call releases the flag, and setting it
    // afterwards would leave it stuck.
    SetPurchaseProcessing(true);
    Debug::Log(fmt::format("IAP PurchaseProduct {}", productId));
    try {
        storeController->Purchase(*product);
    } catch (const std::exception& error) {
        // After an exception no store event can be relied on to release the flag.
        SetPurchaseProcessing(false);
        Debug::Log(fmt::format("IAP PurchaseProduct fail. {}", error.what()));
    }
}

// The window manager's `setNotAd` follows the flag, so setting `isBuyProcessing` directly would
// let the two drift apart.
void InAppPurchaser::SetPurchaseProcessing(bool processing) {
    isBuyProcessing = processing;
    if (WindowManager* windows = WindowManager::Instance()) windows->setNotAd = processing;
}

void InAppPurchaser::OnPurchasePending(const Order& order) {
    // A store delivers an order again until it is confirmed. One whose transaction id is already
    // listed is therefore confirmed without a second grant.
    if (order.product && !transactionIdOrderList.IsTransactionIdOrder(order.transactionId)) {
        GrantAndConfirm(order);
    } else {
        Debug::Log(order.product ? "IAP OnPurchasePending: transaction already processed."
                                 : "IAP OnPurchasePending: product is null.");
        storeController->Confirm(order);
    }
    SetPurchaseProcessing(false);
}

// The store reports both outcomes of a confirmation through this event; a filled `failure` means
// that it did not go through. Either way the outcome is just logged, and goods already granted are
// left alone.
void InAppPurchaser::OnPurchaseConfirmed(const Order& order, const std::optional<PurchaseFailure>& failure) {
    SetPurchaseProcessing(false);
    Debug::Log(failure
                   ? fmt::format("IAP OnPurchaseConfirmed failed: {} / {}", EnumName(failure->reason), failure->details)
                   : "IAP OnPurchaseConfirmed: " + ProductIdOf(order));
}

void InAppPurchaser::OnPurchaseFailed(const Order& order, const PurchaseFailure& failure) {
    SetPurchaseProcessing(false);
    Debug::Log(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}, Details: {}",
                           ProductIdOf(order), EnumName(failure.reason), failure.details));
    // An order may come without its product, and such a failure is logged above but not sent as an
    // event.
    if (order.product) Log_Iap_Order_Canceled(order, failure.reason);
}

void InAppPurchaser::RestorePurchases() {
    using Kind = platform::Device::Kind;
    const Kind device = platform::Services::Current().device.GetInfo().kind;
    // On other kinds of device the call does nothing; there, earlier purchases come back through
    // the fetch that follows a connection.
    if (isBuyProcessing || !IsInitialized() || (device != Kind::Ios && device != Kind::MacOs)) return;
    Debug::Log("IAP RestorePurchases");
    // The callback reports whether the request went through and grants nothing itself.
    storeController->RestoreTransactions([](bool success, const std::string& message) {
        Debug::Log(fmt::format("IAP RestorePurchases Call {} {}", success ? "True" : "False", message));
    });
}

}  // namespace game
