/*
 * Declares the three views of joining and leaving a fleet: the card, the confirmation before
 * disbanding and the overlay after joining. The card opens the other two and hands each its fleet
 * through Setup, and the card and the confirmation both leave through the fleet service.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

// Naming these types is enough for the members below; code that calls through them has to include
// their full headers, as the .cpp does.
class FleetEmblemViewPresenter;
class FleetService;
class GUIService;
class PvpService;
class SceneSystem;
struct FleetData;

/// A fleet's card, offering to join it, or to the player's own fleet, to leave it.
class FleetJoinPanelViewPresenter : public Script {
public:
    // `isJoining` picks which button container is shown. Null data is accepted and turns joining
    // and leaving off.
    void Setup(Ref<FleetData> data, bool isJoining);

private:
    void Awake() override;
    void Join();
    void Leave();

    Child<Text> fleetNameTitle{this, "fleetNameTitle"};
    Child<Text> descriptionText{this, "descriptionText"};
    Child<Text> scoreText{this, "scoreText"};
    Child<Text> memberCountText{this, "memberCountText"};
    Child<FleetEmblemViewPresenter> emblemView{this, "emblemView"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> joinButton{this, "joinButton"};
    Child<Button> leaveButton{this, "leaveButton"};
    Child<Button> stayButton{this, "stayButton"};
    Child<Node> joinButtonContainer{this, "joinButtonContainer"};
    Child<Node> leaveButtonContainer{this, "leaveButtonContainer"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<PvpService> pvpService;
    Injected<SceneSystem> sceneSystem;
    // Null until Setup supplies a fleet. Join and Leave both return early while it is.
    Ref<FleetData> fleetData;
};

/// Asks the founder, or the last member, whether to sink the fleet.
class FleetDisbandConfirmation : public Script {
public:
    void Setup(Ref<FleetData> data);

private:
    void Awake() override;
    // Shared by the no button and the close button.
    void Decline();

    Child<Text> fleetNameText{this, "fleetNameText"};
    Child<Button> yesButton{this, "yesButton"};
    Child<Button> noButton{this, "noButton"};
    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<SceneSystem> sceneSystem;
};

/// Shown after joining: the new fleet's name and emblem.
class FleetJoinedOverlayViewPresenter : public Script {
public:
    // `data` must not be null, unlike in the other two Setup methods.
    void Setup(Ref<FleetData> data);

private:
    Child<Text> fleetNameText{this, "fleetNameText"};
    Child<FleetEmblemViewPresenter> emblemView{this, "emblemView"};
};

}  // namespace brinehold
