#pragma once

#include "platform/core/Action.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Counts down before it offers to try the connection again.
// TODO(online_ui): the countdown and the retry button.
class ReconnectPanelViewPresenter : public Script {
public:
    void Setup(float /*timer*/, Action<> /*onRetryButton*/) {}
};

}  // namespace brinehold
