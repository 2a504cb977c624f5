#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The cloud save's settings: the social log-ins that keep the progress, and the state of the last upload.
// TODO(online_ui/cloud): the connections, their buttons and the status of the save.
class CloudSettingsPanelViewPresenter : public Script {
public:
    void Setup() {}
};

}  // namespace brinehold
