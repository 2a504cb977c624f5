#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class GUIService;

/// The popup that tells what figureheads do.
class FigureheadInfoViewPresenter : public Script {
public:
    void CloseButtonHandler();

private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
