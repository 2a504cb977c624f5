#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class GUIService;

/// On a panel's root: closes the panel once it has been shown for `timeVisible` seconds, after a short fade during
/// which it still takes touches, so that a tap meant for it reaches nothing beneath.
class TimedCloseView : public Script {
public:
    /// Raised however the panel comes to be hidden.
    Event<> OnHideView;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StartFading();

    Setting<float> timeVisible{this, "timeVisible", 2};
    Injected<GUIService> guiService;
    /// Set while the panel fades: the alpha to give back.
    std::optional<float> alphaBeforeFading;
    float fadeLeft = 0;
};

}  // namespace brinehold
