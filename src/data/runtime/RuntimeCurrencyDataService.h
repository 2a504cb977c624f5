#pragma once

#include "data/queries/ICacheHandler.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct RuntimeCurrencyData;

/// Keeps the player's currencies.
// TODO(data): everything.
class RuntimeCurrencyDataService : public ICacheHandler {
public:
    Ref<RuntimeCurrencyData> GetRuntimeCurrencyData() { return nullptr; }
    void GainBattleTokens(int, bool) {}
    void GainInvasionTickets(int) {}
    void ClearCache() override {}
};

}  // namespace brinehold
