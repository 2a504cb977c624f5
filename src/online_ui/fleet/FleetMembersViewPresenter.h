#pragma once

#include "app/base/events/IEventListener.h"
#include "online/chat/ChatMessageData.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class FleetEmblemViewPresenter;
class FleetService;
class GUIService;
class RuntimePlayerDataService;
struct FleetData;

/// The fleet's crew, best invasion scores first and the leader on top, with the fleet's name, emblem and description.
class FleetMembersViewPresenter : public Script, public IEventListener<Ref<ChatMessageData>> {
public:
    /// Reads the fleet again and lists its members.
    void Setup();
    void CleanUp();

    void Receive(const std::string& eventId, const Ref<ChatMessageData>& message) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowFleet(const Ref<FleetData>& fleet);

    Child<Node> cardContainer{this, "cardContainer"};
    /// Drawn in the empty list while the captain sails in the fleet alone.
    Child<Node> aloneNotice{this, "aloneNotice"};
    Child<Button> editButton{this, "editButton"};
    Child<Button> leaveButton{this, "leaveButton"};
    Child<Text> fleetTitle{this, "fleetTitle"};
    Child<FleetEmblemViewPresenter> emblemView{this, "emblemView"};
    Child<Text> memberCountText{this, "memberCountText"};
    Child<Text> descriptionText{this, "descriptionText"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    PooledRows cards;
    Ref<FleetData> fleetData;
    Lifetime request;
};

}  // namespace brinehold
