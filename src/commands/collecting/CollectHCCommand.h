/*
 * Declares the gem variant of currency collecting, which fills in just the price and gain steps of
 * its base class.
 */
#pragma once

#include "commands/collecting/CollectCurrencyCommand.h"

namespace brinehold {

struct GridObjectData;

/// "COLLECT_HC": collects gems.
class CollectHCCommand : public CollectCurrencyCommand {
private:
    int PriceOf(const GridObjectData& object) const override;
    void Gain(const CommandArguments& run, int amount) override;
};

}  // namespace brinehold
