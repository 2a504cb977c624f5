/*
 * Sets up a strip of navigation tabs and reads the names of its button nodes to see which tabs
 * exist and how they look. The dock and the wonder are given a HUD record and an order list, the
 * log is not, so it has to be left out, as does an id that no object has.
 */
#include "app/base/constants/ScreenIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/EntityFactory.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"
#include "ui/navigation/HudNavigationGroupViewPresenter.h"

namespace brinehold {

namespace {

class NavigationTabsTest : public GameTest {};

TEST_F(NavigationTabsTest, OnlyBuildingsWithAnOrderGetATab) {
    const Ref<GameEntity> dock = Get<EntityFactory>().CreateGridObject("dock_0", true);
    const Ref<GameEntity> wonder = Get<EntityFactory>().CreateGridObject("pierce_wonder_0", true);
    const Ref<GameEntity> log = Get<EntityFactory>().CreateGridObject("wood_0", true);
    const auto huds = MakeRef<SceneObjectHUDData>();
    huds->navigationIcon = "icon_anchor";
    for (const Ref<GameEntity>& building : {dock, wonder}) {
        building->ReplaceObjectHUD({.HudsData = huds});
        building->ReplaceOrderList({});
    }
    dock->orderList().currentState = OrderListState::CompleteReady;
    const Handle<Node> strip = GameUtils::CreateComponent(
        Get<DataProviderSystem>(), Constants::HUD_GROUP_NAVIGATION_TABS, Get<GUIService>().HudLayer);

    // Setup runs twice on the same strip, first with the dock as the current building, then with
    // the wonder. The second run has to replace the first one's tabs, or more than three names
    // would be found below.
    for (const Ref<GameEntity>& current : {dock, wonder}) {
        strip->GetScript<HudNavigationGroupViewPresenter>()->Setup(
            current->typeId(), {"absent", dock->typeId(), log->typeId(), wonder->typeId()});
    }

    std::vector<std::string> looks;
    for (const Handle<Button>& button : strip->Find("tabParent")->GetScriptsInChildren<Button>()) {
        looks.push_back(button->GetNode().name);
    }
    // Number and order both count here.
    EXPECT_EQ(looks, (std::vector<std::string>{"normalState", "completedState", "selectedState"}));
}

}  // namespace

}  // namespace brinehold
