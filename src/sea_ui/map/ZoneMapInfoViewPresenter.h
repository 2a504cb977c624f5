#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// The key to the chart's signs.
class ZoneMapInfoViewPresenter : public Script {
public:
    Child<Button> closeButton{this, "closeButton"};

private:
    void Awake() override;

    Injected<GUIService> guiService;
};

}  // namespace brinehold
