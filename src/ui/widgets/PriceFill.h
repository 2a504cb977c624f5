#pragma once

#include "data/records/enums/CurrencyType.h"

namespace brinehold {

class Button;

/// Paints a button that spends a currency in that currency's fill, alike on every screen, so that a player knows what
/// a tap costs by its colour: gems on the gem fill, gold and anything else on the green of a screen's main action.
void WearPriceFill(Button& button, CurrencyType currency);

}  // namespace brinehold
