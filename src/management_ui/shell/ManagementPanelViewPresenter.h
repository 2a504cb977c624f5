#pragma once

#include <string>

#include "platform/scene/Script.h"

namespace brinehold {

enum class ManagementTabState { unspecified = 0, crew = 1, equipment = 2, figurehead = 3 };

/// The ship's management screen with its tabs.
// TODO(management_ui): everything.
class ManagementPanelViewPresenter : public Script {
public:
    void Setup(bool /*reopenPreviousState*/, const std::string& /*previousStateId*/, ManagementTabState /*tabState*/) {}
    void ShowTierUpAnimation() {}
};

}  // namespace brinehold
