#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Tells the player that they lack gold, and where to find more.
// TODO(store): everything.
class NoSoftCurrencyExplainedViewPresenter : public Script {
public:
    void SetData(const std::string& /*originScreenId*/, const std::string& /*originObjectId*/,
                 bool /*forceContinueGameTime*/, bool /*hideGoToZone*/, Action<> /*onCloseCallback*/,
                 Action<> /*goToShopCallback*/, Action<> /*goToCampCallback*/, Action<> /*goToZoneCallback*/) {}
};

}  // namespace brinehold
