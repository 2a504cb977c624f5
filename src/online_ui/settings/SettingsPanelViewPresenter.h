#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The settings of this device.
// TODO(online_ui): everything.
class SettingsPanelViewPresenter : public Script {
public:
    void Setup() {}
};

}  // namespace brinehold
