#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class GUIService;

/// The base of popups that stop the game clock while they are shown. Over the world map, which keeps the clock
/// stopped itself, closing one does not start it again.
class PausingPopup : public Script {
protected:
    void OnEnable() override;
    void OnDisable() override;

    Injected<GUIService> guiService;
};

}  // namespace brinehold
