/*
 * Declares the fleet panel, which joins three content presenters under one row of tabs and listens
 * to three kinds of event. Setup has to run on opening, since it stores the building and picks the
 * first tab. After that the tab handlers, which are public so that other code can open the panel
 * on a given tab, move between the contents.
 */
#pragma once

#include "app/base/events/IEventListener.h"
#include "online/chat/ChatMessageData.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea/battles/FleetInvasionState.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class FleetChatViewPresenter;
class FleetInvasionSystem;
class FleetInvasionViewPresenter;
class FleetMembersViewPresenter;
class FleetService;
class GUIService;
class GameEntity;
class ObjectSelectorHUDSystem;

/// The screen of a player in a fleet, with three tabs: the members, the fleet's invasion and the fleet's chat.
class FleetPanelViewPresenter : public PanelPresenter,
                                public IEventListener<std::string>,
                                public IEventListener<Ref<ChatMessageData>>,
                                public IEventListener<FleetInvasionState> {
public:
    /// Remembers the fleet building and opens the members.
    void Setup(Ref<GameEntity> entity);
    // Asks for the members anew each time it is called, even when their tab is already chosen.
    void OnFleetMembersTabButton();
    void OnFleetChatTabButton();
    void OnInvasionTabButton();
    void SetupFleetChat() { OnFleetChatTabButton(); }
    /// Hides the member cards.
    void Clean();
    // Serves the close button and the kick event alike, and clears the member cards before the
    // panel goes.
    void Close();

    // The three overloads are told apart by the type of their content, one for each listener base.
    // Each also checks the event id, because a type may carry more than one event.
    void Receive(const std::string& eventId, const std::string& content) override;
    void Receive(const std::string& eventId, const Ref<ChatMessageData>& message) override;
    void Receive(const std::string& eventId, const FleetInvasionState& state) override;

    /// The building whose HUD opened the panel.
    Ref<GameEntity> fleetEntity;

private:
    // Exactly one is chosen at a time: Select compares its argument with each value to switch that
    // tab's nodes on or off.
    enum class Tab { Members, Invasion, Chat };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Select(Tab tab);
    // Called with the system's state when a tab is chosen and with the event's state when it
    // changes.
    void UpdateInvasionMarker(FleetInvasionState state);

    Child<Button> closeButton{this, "closeButton"};
    Child<Text> titleText{this, "titleText"};
    Child<Button> membersTabButton{this, "membersTabButton"};
    Child<Node> membersActive{this, "membersActive"};
    Child<Node> membersInactive{this, "membersInactive"};
    Child<FleetMembersViewPresenter> membersContent{this, "membersContent"};
    Child<Button> invasionTabButton{this, "invasionTabButton"};
    Child<Node> invasionActive{this, "invasionActive"};
    Child<Node> invasionInactive{this, "invasionInactive"};
    Child<FleetInvasionViewPresenter> invasionContent{this, "invasionContent"};
    Child<Node> invasionLocked{this, "invasionLocked"};
    Child<Node> invasionRewardReady{this, "invasionRewardReady"};
    // Its active flag also tells Update whether there is a countdown to write.
    Child<Node> invasionCooldownTimer{this, "invasionCooldownTimer"};
    Child<Text> invasionCooldownText{this, "invasionCooldownText"};
    Child<Node> invasionActiveIcon{this, "invasionActiveIcon"};
    Child<Button> chatTabButton{this, "chatTabButton"};
    Child<Node> chatActive{this, "chatActive"};
    Child<Node> chatInactive{this, "chatInactive"};
    Child<FleetChatViewPresenter> chatContent{this, "chatContent"};
    // Lit by a message that comes while the chat content is inactive, and put out when the chat
    // tab is opened.
    Child<Node> chatNotificationDot{this, "chatNotificationDot"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<FleetInvasionSystem> fleetInvasionSystem;
    Injected<ObjectSelectorHUDSystem> objectSelector;
};

}  // namespace brinehold
