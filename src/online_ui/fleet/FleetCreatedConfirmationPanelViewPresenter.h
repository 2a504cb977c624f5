/*
 * Declares a panel that is filled once through Setup and then left by one of two buttons, which
 * share BackToIsland.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class FleetEmblemViewPresenter;
class GUIService;
class SceneSystem;
struct FleetData;

/// Hails a newly founded fleet, and leads into it.
class FleetCreatedConfirmationPanelViewPresenter : public Script {
public:
    // Needs a fleet that is not null, since its name and avatar are read without a check.
    void Setup(Ref<FleetData> fleetData);

private:
    void Awake() override;
    void BackToIsland();

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> confirmButton{this, "confirmButton"};
    Child<Text> fleetNameText{this, "fleetNameText"};
    Child<FleetEmblemViewPresenter> emblemView{this, "emblemView"};
    Injected<GUIService> guiService;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
