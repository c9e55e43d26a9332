/*
 * Describes an order as JSON and sends it to the attribution service as completed or canceled.
 * Both public functions go through `Send`, which also builds the attributes inside its try block,
 * so a standard exception from either step ends in the log and not in the purchase flow.
 */
#include "services/store/OrderEvents.h"

#include <fmt/format.h>

#include "core/util/Debug.h"
#include "engine/storage/Json.h"
#include "platform/Attribution.h"
#include "platform/Services.h"
#include "services/store/Catalogue.h"

namespace game {
namespace {

using engine::Json;
using StandardEvent = platform::Attribution::StandardEvent;

Json AttributesOf(const platform::Order& order) {
    // `value()` throws for an order without a product; `Send` catches that and no event goes out.
    const platform::Product& product = order.product.value();
    const CatalogueEntry* entry = FindInCatalogue(product.id);
    const auto price = static_cast<float>(product.price);
    const Json item{{"productID", product.id},
                    {"name", product.title},
                    {"price", price},
                    {"currency", product.currency},
                    {"quantity", 1}};
    return {{"action", "IAP"},
            {"label", entry ? entry->label : ""},
            {"value", price},
            {"transactionID", order.transactionId},
            {"currency", product.currency},
            {"inAppPurchased", true},
            {"products", Json::array({item})}};
}

// `name` appears only in the log line; `event` decides what is tracked.
void Send(std::string_view name, StandardEvent event, const platform::Order& order, const Json& custom) {
    try {
        platform::Services::Current().attribution.Track(event, AttributesOf(order), custom);
    } catch (const std::exception& error) {
        Debug::Log(fmt::format("{} error {}", name, error.what()));
    }
}

}  // namespace

void Log_Iap_Order_Completed(const platform::Order& order) {
    Send("Log_Iap_Order_Completed", StandardEvent::OrderCompleted, order, Json::object());
}

void Log_Iap_Order_Canceled(const platform::Order& order, platform::PurchaseFailure::Reason reason) {
    Send("Log_Iap_Order_Canceled", StandardEvent::OrderCanceled, order,
         Json::object({{"purchaseFailureReason", engine::EnumName(reason)}}));
}

}  // namespace game
