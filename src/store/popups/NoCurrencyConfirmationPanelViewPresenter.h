#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

/// Tells the player that they cannot pay, and offers the shop.
// TODO(store): everything.
class NoCurrencyConfirmationPanelViewPresenter : public Script {
public:
    void SetData(const std::string& /*originScreenId*/, const std::string& /*originObjectId*/) {}
};

}  // namespace brinehold
