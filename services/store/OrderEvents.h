#pragma once

#include "platform/Store.h"

// What the attribution service is told about orders that have a product. A failure is only logged.

namespace game {

void Log_Iap_Order_Completed(const platform::Order& order);
void Log_Iap_Order_Canceled(const platform::Order& order, platform::PurchaseFailure::Reason reason);

}  // namespace game
