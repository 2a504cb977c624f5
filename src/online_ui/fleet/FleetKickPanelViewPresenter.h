/*
 * Declares the kick confirmation, which keeps its member and follow-up action between Setup and
 * the click on confirm, and the fleet information panel, which only closes and reports to the
 * tutorial.
 */
#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class FleetService;
class GUIService;
class TutorialService;
struct RuntimeProfileData;

/// Asks the leader whether to put a member ashore.
class FleetKickPanelViewPresenter : public Script {
public:
    // Call it before each use, as it replaces both the member and the action.
    void Setup(Ref<RuntimeProfileData> runtimeProfileData, Action<> successAction);

private:
    void Awake() override;
    void Close();

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> confirmButton{this, "confirmButton"};
    Child<Button> cancelButton{this, "cancelButton"};
    Child<Text> playerNameText{this, "playerNameText"};
    Child<Text> fleetNameText{this, "fleetNameText"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    // May be null; confirming then does nothing.
    Ref<RuntimeProfileData> profile;
    // Run once the service reports that the member has been removed.
    Action<> afterKick;
};

/// What a fleet is, for the tutorial.
class FleetInfoPanelViewPresenter : public Script {
private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
