#pragma once

#include <string>
#include <utility>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;

/// Closes the panel `panelId` at a click of `closeButton`, or without one of the button on its own node.
/// A panel that only shows something needs no other presenter.
class CloseButtonView : public Script {
public:
    void Setup(std::string id) { panelId = std::move(id); }
    void Close();

private:
    void Awake() override;

    OptionalChild<Button> closeButton{this, "closeButton"};
    Setting<std::string> panelId{this, "panelId"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
