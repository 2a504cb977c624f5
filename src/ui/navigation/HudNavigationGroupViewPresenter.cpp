/*
 * Builds a strip of building tabs and passes its two arrow buttons on to the navigation system.
 * Setup empties the strip, looks up the entity for each type id in the group and hands those that
 * qualify to AddTab, which fills a pooled row. The current building isn't remembered here, so the
 * caller names it again on each Setup.
 */
#include "ui/navigation/HudNavigationGroupViewPresenter.h"

#include "app/base/constants/ScreenIds.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "island/selection/NavigationHUDSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/navigation/HudNavigationTabComponentViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(HudNavigationGroupViewPresenter);

void HudNavigationGroupViewPresenter::Setup(const std::string& currentTypeId,
                                            const std::vector<std::string>& navigationGroup) {
    Clean();
    for (const std::string& typeId : navigationGroup) {
        const Ref<GameEntity> entity = navigation->GameEntityForID(typeId);
        // AddTab reads the order list and the HUD without testing for them, so this check has to
        // come first. An id that fails it is skipped and leaves no gap.
        if (entity && entity->hasOrderList() && entity->hasObjectHUD()) {
            AddTab(*entity, typeId, currentTypeId);
        }
    }
}

void HudNavigationGroupViewPresenter::Awake() {
    leftNavigationButton->onClick.Add(this, [this] { navigation->CycleBack(); });
    rightNavigationButton->onClick.Add(this, [this] { navigation->CycleForward(); });
}

void HudNavigationGroupViewPresenter::AddTab(const GameEntity& entity, const std::string& typeId,
                                             const std::string& selectedTypeId) {
    const bool complete = entity.orderList().currentState == OrderListState::CompleteReady;
    tabList.Add<HudNavigationTabComponentViewPresenter>(Constants::HUD_NAVIGATION_TAB, tabParent)
        ->Setup(typeId, typeId == selectedTypeId, complete, entity.objectHUD().HudsData->navigationIcon);
}

}  // namespace brinehold
