#pragma once

#include <optional>

#include "entities/components/OpponentComponent.h"
#include "online_ui/pvp/PvpShipDetails.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;
class OpponentComponentFactory;
struct RuntimeProfileData;

/// A shipmate's ship in brief: the guns, armour and crew they sail with, the ship's six figures and its damage and
/// resistance per specialty. Unlike the captain info of the PvP screens it has no name card, no figurehead and no way
/// to put anyone ashore.
class FleetPlayerInfoPanelViewPresenter : public Script {
public:
    void Setup(const Ref<RuntimeProfileData>& runtimeProfileData);

private:
    void Awake() override;
    /// Hides every card and row and forgets the shipmate.
    void Clean();

    Child<Button> closeButton{this, "closeButton"};
    Child<Node> equipmentContainer{this, "equipmentContainer"};
    Child<Node> crewContainer{this, "crewContainer"};
    Child<Node> specialtyContainer{this, "specialtyContainer"};
    Child<Node> statContainer{this, "statContainer"};
    Injected<GUIService> guiService;
    Injected<OpponentComponentFactory> opponentComponentFactory;
    PvpShipDetails shipDetails;
    Ref<RuntimeProfileData> runtimeProfileData;
    std::optional<OpponentComponent> opponentComponent;
};

}  // namespace brinehold
