#pragma once

#include "commands/collecting/CollectCurrencyCommand.h"

namespace brinehold {

class CurrencyPanelSystem;
struct GridObjectData;

/// "COLLECT_SC": collects gold. Coins fly to the counter in place of the record's effect.
class CollectSCCommand : public CollectCurrencyCommand {
public:
    /// The gold that one flying coin stands for.
    static int DividerForAmount(int amount);

private:
    int PriceOf(const GridObjectData& object) const override;
    void Gain(const CommandArguments& run, int amount) override;
    void ExecuteTailCommand(const CommandArguments& run) override;

    Injected<CurrencyPanelSystem> currencyPanelSystem;
};

}  // namespace brinehold
