/*
 * Turns a piece of equipment on the mat into an offer of rewards and pays it out.
 * UpdateHUDContainers looks the piece up and BuildOffer fills two tables from it: reward amounts
 * by type, which are shown, and the objects they come to, which are handed over. The salvage
 * button either pays at once or asks for confirmation first; both ways run CompleteSalvage and
 * then DeAttachAndDestroy, in that order, because the payment reads the piece. The saved records
 * are removed later by a delayed call.
 */
#include "island_hud/merchants/SalvageHUD.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/Utils.h"
#include "commands/utilities/GameUtils.h"
#include "commands/utilities/ItemTypeViewHelper.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/equipment/SalvageLevelResultsData.h"
#include "data/records/equipment/SalvageLevelSpecialtyRangeResultsData.h"
#include "data/records/equipment/SalvageTierResultsData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/salvage_information_panel.h"

namespace brinehold {

REGISTER_SCRIPT(SalvageHUD);

namespace {

// Two pieces of the same kind share an Id, so the unique id is needed to tell them apart. A null
// record matches nothing.
bool SameRecord(const Ref<RuntimeShipEquipmentData>& record, const std::string& id, std::uint64_t uniqueId) {
    return record && record->Id == id && record->UniqueId == uniqueId;
}

}  // namespace

void SalvageHUD::Awake() {
    MerchantHUD::Awake();
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
    salvageButton->onClick.Add(this, [this] { OnSalvageButton(); });
    confirmationSalvageButton->onClick.Add(this, [this] { OnConfirmationSalvageButton(); });
    confirmationCancelButton->onClick.Add(this, [this] { OnConfirmationCancelButton(); });
}

bool SalvageHUD::IsInteractableObject() const {
    return placedEntity && equipmentData;
}

// Fills equipmentData before the base method runs, because that asks IsInteractableObject which
// container to show. The lookup is skipped while an offer stands, so later refreshes do not
// rebuild it. An object without equipment data or without a grid equipment component ends with no
// offer.
void SalvageHUD::UpdateHUDContainers() {
    if (placedEntity && !equipmentData) {
        equipmentData = dataProvider->GetEquipmentData(placedEntity->objectId());
        if (equipmentData && placedEntity->hasGridEquipment()) {
            BuildOffer();
        } else {
            CleanUpLocal();
        }
    }
    MerchantHUD::UpdateHUDContainers();
}

void SalvageHUD::BuildOffer() {
    const int level = placedEntity->gridEquipment().Level;
    rewardTypeData = {};
    objectIdsWithOrderValue = {};
    // Amounts of one type from the three sources add up: 10 from the level and 5 from the tier
    // give a single cell of 15. A source without a result adds nothing.
    const auto add = [this](const std::vector<std::pair<std::string, int>>& rewards) {
        for (const auto& [type, quantity] : rewards) {
            rewardTypeData[type] += quantity;
        }
    };
    if (const auto byLevel = dataProvider->GetSalvageResultsForLevel(level)) {
        add(byLevel->rewards);
    }
    const std::string tierKey = EnumName(equipmentData->rarity) + "_" + EnumName(equipmentData->specialty);
    if (const auto byTier = dataProvider->GetSalvageResultsForTierSpecialty(tierKey)) {
        add(byTier->salvageTierRewards);
    }
    // This lookup takes the level plus one, so a piece at level 0 is looked up as 1, whereas the
    // first lookup takes 0 as it is.
    if (const auto byRange =
            dataProvider->GetSalvageSpecialtyRangeResultsForLevel(equipmentData->specialty, level + 1)) {
        add(byRange->rewards);
    }
    CleanUpVisuals();
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    for (const auto& [type, quantity] : rewardTypeData) {
        // The name built from the type is the fallback; a mapping in the config replaces it, and
        // the last match wins if there are several.
        std::string icon = type + "_type";
        for (const auto& [mappedType, sprite] : config->salvageRewardIconMapping) {
            if (mappedType == type) {
                icon = sprite;
            }
        }
        const auto cell = GameUtils::CreateComponent(*dataProvider, Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT,
                                                     salvageContentRoot)
                              ->GetScript<QuestRewardViewPresenter>();
        cell->Setup(spriteAtlasService->GetSprite(icon), quantity);
        spawnedSalvageResults.push_back(cell);
        for (const auto& [objectId, count] : dataProvider->GetObjectsIdAndQuantitiesWithOrderValue(type, quantity)) {
            // Different reward types can come to the same object, so counts are summed per object.
            objectIdsWithOrderValue[objectId] += count;
        }
    }
}

void SalvageHUD::CleanUpVisuals() {
    ShowConfirmationState(false);
    GameUtils::ReleaseComponents(spawnedSalvageResults);
}

void SalvageHUD::ShowConfirmationState(bool confirming) {
    confirmationStateSceneObject->SetActive(confirming);
    salvageStateSceneObject->SetActive(!confirming);
}

void SalvageHUD::CleanUpLocal() {
    equipmentData = nullptr;
    objectIdsWithOrderValue = {};
    rewardTypeData = {};
    CleanUpVisuals();
}

void SalvageHUD::OnSalvageButton() {
    if (!IsInteractableObject()) {
        return;
    }
    // A common piece at level 0 skips the confirmation; a common one at level 1, or a rarer one at
    // level 0, does not.
    if (equipmentData->rarity == RarityType::Common && placedEntity->gridEquipment().Level == 0) {
        CompleteSalvage();
        DeAttachAndDestroy();
        return;
    }
    ShowConfirmationState(true);
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    const auto record = std::ranges::find_if(ship->AvailableEquipments, [&](const auto& candidate) {
        return SameRecord(candidate, placedEntity->objectId(), placedEntity->uniqueId());
    });
    if (record != ship->AvailableEquipments.end()) {
        pvpEquipmentCardViewPresenter->SetupFront(*record, equipmentData);
    }
}

void SalvageHUD::OnConfirmationSalvageButton() {
    if (!IsInteractableObject()) {
        return;
    }
    CompleteSalvage();
    DeAttachAndDestroy();
}

void SalvageHUD::OnConfirmationCancelButton() {
    ShowConfirmationState(false);
}

void SalvageHUD::CompleteSalvage() {
    if (!IsInteractableObject()) {
        return;
    }
    // Copied now, because the callers destroy the piece right after this method, while the delayed
    // call below still needs its ids.
    const Vector3 position = placedEntity->position();
    const std::string objectId = placedEntity->objectId();
    const std::uint64_t uniqueId = placedEntity->uniqueId();
    const int level = placedEntity->gridEquipment().Level;
    const float spawnDelay = dataProvider->GetGameConfig()->salvageSpawnDelay;
    float delay = 0;
    for (const auto& [itemId, count] : objectIdsWithOrderValue) {
        if (!itemTypeViewHelper->TryAddItemToInventory(itemId, count, position, delay)) {
            ErrorReporting::RecordException(
                "Complete Salvage", Format("Salvage item {0} (qty: {1}) is NOT an inventory item", itemId, count));
        }
        // Staggers the items: with a spawn delay of 0.2 they get delays of 0, 0.2 and 0.4. An item
        // that was refused and reported uses up its step too.
        delay += spawnDelay;
    }
    AnalyticTracker::TrackWeapon("salvage", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId, objectId,
                                 level, "", rewardTypeData, Strings::ToLower(EnumName(equipmentData->rarity)));
    tutorialService->Notify("salvage?" + equipmentData->id);
    GameUtils::DelayedCall(this, RECORD_CLEAN_UP_DELAY, [this, objectId, uniqueId, yard = entity] {
        // By now the HUD may be showing the offer for the next piece, which must stay.
        const bool offersAnother = placedEntity && placedEntity->isEnabled() && placedEntity->uniqueId() != uniqueId;
        // The HUD may have been given another owner during the delay. Its offer is then not this
        // call's to clear, though the records still have to go.
        if (entity == yard && !offersAnother) {
            CleanUpLocal();
        }
        const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
        const auto same = [&](const Ref<RuntimeShipEquipmentData>& record) {
            return SameRecord(record, objectId, uniqueId);
        };
        // The piece may be listed as new or available, as equipment or figurehead, so all four
        // lists are searched; a list without it stays unchanged.
        std::erase_if(ship->NewEquipments, same);
        std::erase_if(ship->AvailableEquipments, same);
        std::erase_if(ship->NewFigureheads, same);
        std::erase_if(ship->AvailableFigureheads, same);
    });
}

// Replaces the base behaviour: a tap on a salvager opens its information panel and does not take
// the piece, which leaves the sale to the buttons.
void SalvageHUD::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& value) {
    if (value && value->hasObjectData() && value->typeId() == Constants::SALVAGER_TYPE_ID) {
        OnInfoButton();
    }
}

void SalvageHUD::OnInfoButton() {
    guiService->OpenPanelView(Constants::PANEL_SALVAGE_INFO);
}

}  // namespace brinehold
