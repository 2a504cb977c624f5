/*
 * Fills a resource generator's card in one of two layouts: a maximum-level view, or an upgrade
 * view that sets the current level beside the next. Setup loads the object's data and
 * RefreshHudView picks the layout by whether the object still has an order list. Both layouts add
 * a production rate row and a capacity row through CreateStatComponent, which records them in a
 * shared list. ReleaseStatRows hands that list back before a refresh and at clean-up.
 */
#include "island_hud/converters/IslandResourceGeneratorHudPresenter.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "island_hud/converters/IslandResourceGeneratorHudHelper.h"
#include "island_hud/equipment/EquipmentUpgradeStatViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(IslandResourceGeneratorHudPresenter);

void IslandResourceGeneratorHudPresenter::Awake() {
    OrderListExpandHUD::Awake();
    equipmentUpgradeStatViewPresenters.clear();
}

void IslandResourceGeneratorHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    OrderListExpandHUD::Setup(hudId, owner);
    const Ref<GridObjectData> data = dataProvider->GetGridObjectData(entity->objectId());
    if (!data) {
        // Without data the title, the rows and the analytics event are all skipped.
        return;
    }
    UpdateTitleText();
    RefreshHudView(*data);
    AnalyticTracker::SendUiEvent("open_" + entity->objectId(), entity->objectId() + "_hud");
}

void IslandResourceGeneratorHudPresenter::CleanUp() {
    OrderListExpandHUD::CleanUp();
    // The rows are created at run time for the current object, so they are released along with the
    // card's other contents.
    ReleaseStatRows();
}

void IslandResourceGeneratorHudPresenter::ReleaseStatRows() {
    GameUtils::ReleaseComponents(equipmentUpgradeStatViewPresenters);
}

void IslandResourceGeneratorHudPresenter::RebuildLayout() {
    containerRectTransform->RebuildLayout();
}

void IslandResourceGeneratorHudPresenter::RefreshHudView(const GridObjectData& gridObjectData) {
    // A rebuild of the card within one selection lays the rows out anew.
    ReleaseStatRows();
    // An order list is what an upgrade is paid through, so an object without one is treated as
    // being at its highest level.
    if (gridObjectData.orderListId.empty()) {
        SetupMaxLevelView(gridObjectData);
    } else {
        SetupLevelUpView(gridObjectData);
    }
}

std::string IslandResourceGeneratorHudPresenter::LevelText(int level) {
    // Stored levels start at zero, so a stored 2 is shown as 3.
    return Format(Localization::Translate("General/Level"), level + 1);
}

Ref<Sprite> IslandResourceGeneratorHudPresenter::IconOf(const GridObjectData& gridObjectData) const {
    // An object without an icon name of its own uses its object id as the sprite name.
    return spriteAtlasService->GetSprite(gridObjectData.icon.empty() ? gridObjectData.objectId : gridObjectData.icon);
}

void IslandResourceGeneratorHudPresenter::SetupMaxLevelView(const GridObjectData& gridObjectData) {
    upgradeState->SetActive(false);
    maxState->SetActive(true);
    generatorUpgradeParent->SetActive(false);
    maxLevelText->SetText(LevelText(gridObjectData.level));
    maxLevelGeneratorImage->SetSprite(IconOf(gridObjectData));
    const auto [rate, capacity] = islandResourceGeneratorHudHelper->GetProductionRateAndCapacity(gridObjectData);
    // The empty last argument stands where the upgrade view passes the next level's figure.
    CreateStatComponent(true)->Setup(Localization::Translate("General/ProductionRate"), rate, "");
    CreateStatComponent(true)->Setup(Localization::Translate("General/Capacity"), capacity, "");
}

void IslandResourceGeneratorHudPresenter::SetupLevelUpView(const GridObjectData& gridObjectData) {
    upgradeState->SetActive(true);
    maxState->SetActive(false);
    generatorUpgradeParent->SetActive(true);
    currentLevelText->SetText(LevelText(gridObjectData.level));
    currentGeneratorImage->SetSprite(IconOf(gridObjectData));
    const auto [rate, capacity] = islandResourceGeneratorHudHelper->GetProductionRateAndCapacity(gridObjectData);
    // These stay empty when no next level is found, and the rows below then receive no new
    // figures.
    std::string newRate;
    std::string newCapacity;
    std::string containedType;
    // Generators of one type can differ in what they contain, so the contained object's type goes
    // into the search for the next level.
    if (const Ref<GridObjectData> contained = dataProvider->GetGridObjectData(gridObjectData.containObject)) {
        containedType = contained->typeId;
    }
    // With a stored level of 2 the search asks for 3; the labels then read 3 for the current level
    // and 4 for the next.
    const Ref<GridObjectData> next = dataProvider->GetGridObjectDataWithContainTypeId(
        gridObjectData.typeId, containedType, gridObjectData.level + 1);
    // Label and image are switched on as well as off here, since an earlier object on this card
    // may have hidden them.
    nextLevelText->GetNode().SetActive(next != nullptr);
    nextGeneratorImage->GetNode().SetActive(next != nullptr);
    if (next) {
        nextLevelText->SetText(LevelText(next->level));
        nextGeneratorImage->SetSprite(IconOf(*next));
        std::tie(newRate, newCapacity) = islandResourceGeneratorHudHelper->GetProductionRateAndCapacity(*next);
    }
    CreateStatComponent(false)->Setup(Localization::Translate("General/ProductionRate"), rate, newRate);
    CreateStatComponent(false)->Setup(Localization::Translate("General/Capacity"), capacity, newCapacity);
}

Handle<EquipmentUpgradeStatViewPresenter> IslandResourceGeneratorHudPresenter::CreateStatComponent(
    bool enableMaxStatState) {
    const Handle<EquipmentUpgradeStatViewPresenter> row =
        GameUtils::CreateComponent(*dataProvider, Constants::HUD_EQUIPMENT_UPGRADE_STAT, generatorStatParent)
            ->GetScript<EquipmentUpgradeStatViewPresenter>();
    // Moving the new row to the end keeps the rows in creation order, with production rate above
    // capacity in the sibling list.
    row->GetNode().SetAsLastSibling();
    // Recorded so that ReleaseStatRows can find it; a row left out of this list would outlast the
    // refresh.
    equipmentUpgradeStatViewPresenters.push_back(row);
    row->EnableMaxStatState(enableMaxStatState);
    // The row has its display state but no texts yet, so the caller must still call its Setup.
    return row;
}

}  // namespace brinehold
