#pragma once

#include "platform/core/Event.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class GUIService;

/// On a panel's root: closes the panel once it has been shown for `timeVisible` seconds.
class TimedCloseView : public Script {
public:
    /// Raised however the panel comes to be hidden.
    Event<> OnHideView;

private:
    void OnEnable() override;
    void OnDisable() override;

    Setting<float> timeVisible{this, "timeVisible", 2};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
