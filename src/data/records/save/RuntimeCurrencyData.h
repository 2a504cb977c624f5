#pragma once

#include "platform/core/DateTime.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The player's purse. Battle tokens and invasion tickets come back over time, by the server's clock.
struct RuntimeCurrencyData {
    /// Gold.
    int softCurrency = 0;
    /// Gems.
    int hardCurrency = 0;
    int plansCurrency = 0;
    int battleTokensCurrency = 0;
    float battleTokensRechargeTimeLeft = 0;
    DateTime battleTokensLastServerTime;
    int invasionTicketCurrency = 0;
    float invasionTicketsRechargeTimeLeft = 0;
    DateTime invasionTicketsLastServerTime;

    JSON_RECORD(RuntimeCurrencyData, softCurrency, hardCurrency, plansCurrency, battleTokensCurrency,
                battleTokensRechargeTimeLeft, battleTokensLastServerTime, invasionTicketCurrency,
                invasionTicketsRechargeTimeLeft, invasionTicketsLastServerTime);
};

}  // namespace brinehold
