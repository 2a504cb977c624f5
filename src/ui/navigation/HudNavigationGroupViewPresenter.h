#pragma once

#include <string>
#include <vector>

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class GameEntity;
class NavigationHUDSystem;

/// The strip of tabs under an expanded order list, which pages through the buildings of one group.
class HudNavigationGroupViewPresenter : public Script {
public:
    /// The group lists type ids. Only a building that is there, with an order and a HUD, gets a tab.
    void Setup(const std::string& currentTypeId, const std::vector<std::string>& navigationGroup);
    void Clean() { tabList.Clear(); }

private:
    void Awake() override;
    void AddTab(const GameEntity& entity, const std::string& typeId, const std::string& selectedTypeId);

    Child<Button> leftNavigationButton{this, "leftNavigationButton"};
    Child<Button> rightNavigationButton{this, "rightNavigationButton"};
    Child<Node> tabParent{this, "tabParent"};
    Injected<NavigationHUDSystem> navigation;
    PooledRows tabList;
};

}  // namespace brinehold
