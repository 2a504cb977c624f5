#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class GUIService;

/// The scrapyard's help page: what it takes and what it gives back.
class SalvageInformationPanelViewPresenter : public Script {
private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
