#pragma once

#include <optional>

#include "entities/components/OpponentComponent.h"
#include "online_ui/pvp/PvpShipDetails.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class FleetService;
class GUIService;
class OpponentComponentFactory;
class PvpFigureheadCardViewPresenter;
class PvpPlayerCardViewPresenter;
class RuntimeShipStrengthDataService;
struct RuntimeProfileData;

/// Another captain in detail: their name card, figurehead, guns, armour and crew, the ship's six figures and its damage
/// and resistance per specialty. The leader of the player's fleet may put a member of that fleet ashore from here.
class PvpPlayerInfoPanelViewPresenter : public Script {
public:
    void Setup(const Ref<RuntimeProfileData>& runtimeProfileData);
    /// Hides every card and row and forgets the captain.
    void Clean();

private:
    void Awake() override;
    bool CanKick() const;

    Child<Button> closeButton{this, "closeButton"};
    Child<PvpPlayerCardViewPresenter> playerCard{this, "playerCard"};
    Child<Node> equipmentContainer{this, "equipmentContainer"};
    Child<Node> crewContainer{this, "crewContainer"};
    Child<Node> specialtyContainer{this, "specialtyContainer"};
    Child<Node> statContainer{this, "statContainer"};
    Child<Button> kickButton{this, "kickButton"};
    Child<Node> kickContainer{this, "kickContainer"};
    Injected<RuntimeShipStrengthDataService> runtimeShipStrengthDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<OpponentComponentFactory> opponentComponentFactory;
    Handle<PvpFigureheadCardViewPresenter> pvpFigureheadCardViewPresenter;
    PvpShipDetails shipDetails;
    Ref<RuntimeProfileData> runtimeProfileData;
    std::optional<OpponentComponent> opponentComponent;
};

}  // namespace brinehold
