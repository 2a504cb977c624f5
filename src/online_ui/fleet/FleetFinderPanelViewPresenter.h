#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class FleetService;
class GUIService;
class GameEntity;
class ObjectSelectorHUDSystem;
struct FleetData;

/// Where a player without a fleet finds one: the fleets that the server recommends for the player's level, a search by
/// name, and the founding of a new fleet.
class FleetFinderPanelViewPresenter : public PanelPresenter {
public:
    /// Remembers the fleet building and fills the list.
    void SetEntity(Ref<GameEntity> entity);
    void Setup();
    void Close();

    /// The building whose HUD opened the finder.
    Ref<GameEntity> fleetEntity;

private:
    void Awake() override;
    void OnDisable() override;
    void ShowFleets(const std::vector<Ref<FleetData>>& fleets);

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> searchButton{this, "searchButton"};
    Child<Button> refreshButton{this, "refreshButton"};
    Child<Button> createButton{this, "createButton"};
    Child<Node> cardContainer{this, "cardContainer"};
    Child<Node> errorObject{this, "errorObject"};
    Injected<GUIService> guiService;
    Injected<FleetService> fleetService;
    Injected<ObjectSelectorHUDSystem> objectSelector;
    PooledRows cards;
    /// Each filling's own request; a late answer for an earlier one is dropped.
    Lifetime request;
};

}  // namespace brinehold
