/*
 * Plays a store whose offers come from the listing and whose orders are receipts in the
 * preferences. A purchase is decided by the switchboard, agreed to on a sheet, booked as an
 * unconfirmed receipt and announced as pending; `Confirm` then settles it. Each step reads the
 * receipts afresh from the record instead of holding a copy, so the record is the one source for
 * what is owned or still open. `FetchProducts` should come first, because the catalogue it keeps
 * decides which products are consumable.
 */
#include "platform/local/LocalStore.h"

#include <fmt/format.h>

#include <limits>

#include "engine/scene/Engine.h"
#include "engine/time/Environment.h"
#include "engine/ui/Image.h"
#include "platform/local/LocalRecords.h"
#include "platform/local/screens/Overlay.h"
#include "platform/local/screens/Sheet.h"

namespace platform {
namespace {

using Reason = PurchaseFailure::Reason;

constexpr std::string_view kOrdersKey = "store.orders";
constexpr std::string_view kCounterKey = "store.counter";
const std::string kUnreachable = "the store cannot be reached";

struct Receipt {
    std::string transactionId;
    std::string productId;
    // False means paid but not yet confirmed, which `StoredOrders` reports as pending.
    bool confirmed = false;
};
BOOST_DESCRIBE_STRUCT(Receipt, (), (transactionId, productId, confirmed))

using Receipts = std::vector<Receipt>;

}  // namespace

void LocalStore::Connect() {
    m_switchboard.Answer(Call::StoreConnect, [this](Outcome outcome) {
        outcome == Outcome::Normal ? connected.Raise() : disconnected.Raise(kUnreachable);
    });
}

void LocalStore::FetchProducts(std::vector<ProductDefinition> catalogue) {
    // Kept even if the fetch then fails, since `IsConsumable` depends on it.
    m_catalogue = std::move(catalogue);
    m_switchboard.Answer(Call::FetchProducts, [this](Outcome outcome) {
        if (outcome != Outcome::Normal) return productsFetchFailed.Raise(kUnreachable);
        // Reached only on success, so a failed fetch leaves the earlier products in place.
        // Pointers handed out by `FindProduct` do not survive this.
        m_products.clear();
        for (const ProductDefinition& product : m_catalogue) {
            // A product without an offer in the listing is left out of the result without an
            // error.
            if (const std::optional<Listing::Offer> offer = m_listing.FindOffer(product.id)) {
                m_products.push_back({product.id, offer->title, offer->priceText, offer->price, offer->currency, true});
            }
        }
        productsFetched.Raise(m_products);
    });
}

void LocalStore::FetchPurchases() {
    m_switchboard.Answer(Call::FetchPurchases, [this](Outcome outcome) {
        if (outcome != Outcome::Normal) return purchasesFetchFailed.Raise(kUnreachable);
        const Orders orders = StoredOrders();
        purchasesFetched.Raise(orders);
        // Orders left unconfirmed, for instance because the game was closed in between, are
        // announced again here so that they can still be confirmed.
        for (const Order& order : orders.pending) purchasePending.Raise(order);
    });
}

Orders LocalStore::StoredOrders() const {
    Orders orders;
    for (const Receipt& receipt : LoadRecord<Receipts>(m_state, kOrdersKey)) {
        const Product* product = FindProduct(receipt.productId);
        // An order whose product has not been fetched is still reported, with a product that
        // carries only its identifier.
        const Order order{receipt.transactionId, product ? *product : Product{.id = receipt.productId}};
        (receipt.confirmed ? orders.confirmed : orders.pending).push_back(order);
    }
    return orders;
}

const Product* LocalStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(m_products, id, &Product::id);
    return found == m_products.end() ? nullptr : &*found;
}

bool LocalStore::IsConsumable(std::string_view productId) const {
    const auto found = std::ranges::find(m_catalogue, productId, &ProductDefinition::id);
    // A product that is not in the catalogue counts as consumable: its receipt goes when it is
    // confirmed, and it is not refused as a duplicate.
    return found == m_catalogue.end() || found->type == ProductDefinition::Type::Consumable;
}

void LocalStore::Purchase(const Product& product) {
    // Asked ahead of `Answer` only to learn whether to announce a deferral. If the call is set to
    // throw, it does so here, before a transaction number is used up.
    const bool deferred = m_switchboard.Decide(Call::Purchase) == Outcome::Defer;
    const Order order{NewTransactionId(), product};
    if (deferred) Switchboard::Later([this, order] { purchaseDeferred.Raise(order); });

    m_switchboard.Answer(Call::Purchase, [this, order, deferred](Outcome outcome) {
        if (outcome != Outcome::Normal)
            return Fail(order, outcome == Outcome::Cancel ? Reason::UserCancelled : Reason::PaymentDeclined);
        // Read when the answer arrives, not when the purchase was asked for, so a deferred one
        // also sees what was bought while it waited.
        const auto receipts = LoadRecord<Receipts>(m_state, kOrdersKey);
        const bool owned = std::ranges::find(receipts, order.product->id, &Receipt::productId) != receipts.end();
        // An unconfirmed receipt counts as owned too. Consumables pass, so several orders for the
        // same one can be open at once.
        if (owned && !IsConsumable(order.product->id)) return Fail(order, Reason::DuplicateTransaction);
        if (!deferred) return OpenSheet(order);
        Book(order);
        purchasePending.Raise(order);
    });
}

void LocalStore::OpenSheet(const Order& order) {
    const std::optional<Listing::Offer> offer = m_listing.FindOffer(order.product->id);
    // Checked before the sheet is made, so no empty sheet is left on screen.
    if (!offer) return Fail(order, Reason::ProductUnavailable);
    Sheet& sheet = Overlay::Instance()->OpenSheet("purchase_sheet");
    sheet.SetText("product", offer->title);
    sheet.SetText("price", offer->priceText);
    sheet.node().Child<engine::Image>("picture").SetSprite(offer->picture);
    // The last argument runs at the click and the one before it after the fade. The order is
    // therefore booked at once, and if the game ends during the fade, `FetchPurchases` still finds
    // it.
    sheet.CloseOn(
        "purchase_confirm", [this, order] { purchasePending.Raise(order); }, [this, order] { Book(order); });
    sheet.DismissOn("purchase_cancel", [this, order] { Fail(order, Reason::UserCancelled); });
}

// The clock keeps identifiers apart even after the counter has been lost with its file, or held at the largest int
// by an edited one.
std::string LocalStore::NewTransactionId() {
    // With 7 stored the identifier ends in 8. The number is used up even if the purchase then
    // fails.
    const int stored = m_state.GetInt(kCounterKey);
    const int number = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    m_state.SetInt(kCounterKey, number);
    return fmt::format("local-{}-{}", engine::Engine::Current().environment().Now().time_since_epoch().count(), number);
}

void LocalStore::Book(const Order& order) {
    auto receipts = LoadRecord<Receipts>(m_state, kOrdersKey);
    receipts.push_back({order.transactionId, order.product->id});
    SetRecord(m_state, kOrdersKey, receipts);
    // Saved at once, because the order must be on the disk before the game hears of it.
    m_state.Save();
}

void LocalStore::Fail(const Order& order, Reason reason) const {
    purchaseFailed.Raise(order, {reason, "nothing was bought"});
}

void LocalStore::Confirm(const Order& order) {
    m_switchboard.Answer(Call::Confirm, [this, order](Outcome outcome) {
        if (outcome != Outcome::Normal) {
            // The receipt stays unconfirmed, so the next `FetchPurchases` raises the order as
            // pending again.
            return purchaseConfirmed.Raise(order, PurchaseFailure{Reason::PurchasingUnavailable, kUnreachable});
        }
        auto receipts = LoadRecord<Receipts>(m_state, kOrdersKey);
        // With `|=` the other receipts keep the state they had.
        for (Receipt& receipt : receipts) receipt.confirmed |= receipt.transactionId == order.transactionId;
        // A confirmed consumable disappears and can be bought again, while any other product keeps
        // its receipt, which makes a second purchase a `DuplicateTransaction`.
        std::erase_if(receipts,
                      [this](const Receipt& receipt) { return receipt.confirmed && IsConsumable(receipt.productId); });
        SetRecord(m_state, kOrdersKey, receipts);
        m_state.Save();
        purchaseConfirmed.Raise(order, std::nullopt);
    });
}

void LocalStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    m_switchboard.Answer(Call::RestoreTransactions, [this, done](Outcome outcome) {
        if (outcome != Outcome::Normal) return done(false, kUnreachable);
        // Its answer comes on a later frame, so `done` is called before the restored purchases are
        // announced.
        FetchPurchases();
        done(true, "");
    });
}

}  // namespace platform
