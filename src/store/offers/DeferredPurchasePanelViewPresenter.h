#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// Tells the player that a payment waits for approval and will arrive once it is approved. The game waits meanwhile.
class DeferredPurchasePanelViewPresenter : public Script {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Button> okButton{this, "okButton"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
