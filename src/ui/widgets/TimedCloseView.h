#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class GUIService;

/// On a panel's root: closes the panel once it has been shown for `timeVisible` seconds, and `secondsPerWord` more for
/// each word that it shows, so that what it says can be read whole. It stands while a finger is down on it, and goes
/// after a short fade during which it still takes touches, so that a tap meant for it reaches nothing beneath.
class TimedCloseView : public Script {
public:
    /// Raised however the panel comes to be hidden.
    Event<> OnHideView;

    /// How long it stands before it fades, if no finger holds it: its time, and the reading of its words.
    float SecondsShown() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void StartFading();
    /// A finger came down on one of its buttons and is still there.
    bool IsHeld() const;

    Setting<float> timeVisible{this, "timeVisible", 2};
    Setting<float> secondsPerWord{this, "secondsPerWord", 0};
    Injected<GUIService> guiService;
    /// Game time since it was shown, while it does not fade.
    float shownFor = 0;
    /// Set while the panel fades: the alpha to give back.
    std::optional<float> alphaBeforeFading;
    float fadeLeft = 0;
};

}  // namespace brinehold
