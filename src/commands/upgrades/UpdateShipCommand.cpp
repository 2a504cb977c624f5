/*
 * Runs a ship upgrade in two steps. The head checks the new level and notes down the old ship
 * while it can still be read, then the body carries out the refit from those notes, which travel
 * in the command's remembered value. The progression's ship level picks the way: a basic upgrade
 * with floating texts, or an advanced one whose panel opens after a delay. Both run the same
 * ShipRefit steps in the same order, but differ in when they compare the ships. What the delayed
 * part needs is kept in a shared Launch, because the refit itself is gone by then.
 */
#include "commands/upgrades/UpdateShipCommand.h"

#include <any>
#include <cmath>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/upgrades/ShipRefit.h"
#include "commands/upgrades/StandIn.h"
#include "commands/upgrades/UpgradeScene.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/config/ShipStatSettings.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/enums/ShipStatType.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/ship/UpgradeStatInfo.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/ShipPartObjectLoader.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TiledLevelData.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/terms/General.h"

namespace brinehold {

// The head stores this in the command's remembered value on both of its paths, and the body casts
// it back to exactly this type; any other content would make the cast throw.
struct UpdateShipCommand::OldShip {
    /// False when the new ship cannot be built, which leaves the old one as it is.
    bool isReplaced = true;
    // Stays 0, like the other defaults, when no old ship is found.
    int level = 0;
    int rewardedXp = 0;
    Vector3 hudPivot;
    StandIn standIn;
};

/// One presentation of a new ship.
struct UpdateShipCommand::Launch {
    UpgradeScene scene;
    OldShip old;
    std::vector<StandIn> oldCells;
    // Copied from the refit, which lives only as long as the body of the command, while the panel
    // opens and closes later.
    std::string newLevelId;
    Ref<GameEntity> ship;
    std::vector<Ref<UpgradeStatInfo>> stats;
    std::vector<std::string> chests;
    bool figureheadActivated = false;
};

// The settings are moved into the member first, and the value is worked out from that member, not
// from the emptied parameter. This relies on the settings being declared before the value.
UpdateShipCommand::UpgradeShipStat::UpgradeShipStat(ShipStatSettings settings, float oldValue, float newValue)
    : shipStatSettings(std::move(settings)), value(CalculateValue(oldValue, newValue, shipStatSettings.isPercentage)) {}

float UpdateShipCommand::UpgradeShipStat::CalculateValue(float oldValue, float newValue, bool isPercentage) {
    const float gain = newValue - oldValue;
    // Percentages are rounded up: from 200 to 250 gives 25, and from 300 to 310 gives 4 instead of
    // 3.33. An old value of 0 would mean a division by zero, so the gain itself is used.
    return isPercentage && oldValue != 0 ? std::ceil(gain / oldValue * 100) : gain;
}

std::string UpdateShipCommand::UpgradeShipStat::GetFormattedValue() const {
    // At most two decimals are printed and trailing zeros are dropped, so 25 becomes "+25%" as a
    // percentage and 0.5 becomes "+0.5" otherwise.
    return Format(shipStatSettings.isPercentage ? "+{0:0.##}%" : "+{0:0.##}", value);
}

std::string UpdateShipCommand::UpgradeShipStat::GetUpgradeStatText() const {
    return GetFormattedValue() + " " + Localization::Translate(shipStatSettings.name);
}

void UpdateShipCommand::ExecuteHeadCommand(const CommandArguments& run) {
    OldShip old;
    const std::string& newLevelId = run.commandData->output;
    // Checked before anything is touched, so that a level that cannot be built costs the player
    // nothing. An empty output passes this check and still reaches the destroy command, but the
    // body then does nothing.
    if (!newLevelId.empty() && !IsShipLevel(newLevelId)) {
        run.remembered = OldShip{.isReplaced = false};
        return;
    }
    const bool triggerIsShown = run.trigger && run.trigger->hasView();
    // A trigger with a view is taken to be the ship itself; otherwise the ship is looked up on the
    // grid.
    if (const Ref<GameEntity> ship =
            triggerIsShown ? run.trigger : sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP)) {
        old = {.level = ship->objectData().level, .hudPivot = ship->HUDPivot(), .standIn = StandIn(*ship)};
    }
    if (run.trigger && run.trigger->hasOrderList()) {
        const OrderListData& order = *run.trigger->orderList().data;
        old.rewardedXp = order.rewardXp;
    }
    run.remembered = old;
    TryExecuteDestroyCommand(run);
}

void UpdateShipCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const auto old = std::any_cast<OldShip>(run.remembered);
    if (run.commandData->output.empty() || !old.isReplaced) {
        return;
    }
    // Has to be made before the new ship is recorded, since it reads the old level from the
    // player's data.
    ShipRefit refit(run.commandData->output);
    if (!dataProviderSystem->GetLevelDetailsData(refit.newLevelId)) {
        ErrorReporting::RecordException("UpdateShipCommand", "The ship level " + refit.newLevelId +
                                                                 " has no level details: the ship is built, but its "
                                                                 "statistics are neither shown nor recomputed.");
    }
    const int shipLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->shipLevel;
    // With a minimum of 3, ship level 2 gets the floating texts and ship level 3 the panel.
    if (shipLevel < dataProviderSystem->GetGameConfig()->minShipLevelShowUpgradePanel) {
        BasicUpgrade(refit, old, run.executePos);
    } else {
        AdvancedUpgrade(refit, old);
    }
    // Sent once the refit is done. After an advanced upgrade this does not wait for the player to
    // close the panel.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_UPDATE_SHIP, refit.newLevelId);
}

void UpdateShipCommand::BasicUpgrade(ShipRefit& refit, const OldShip& old, Vector3 executePos) {
    refit.ClearDeck(/*withFigureheadHolder=*/false);
    refit.LayDeck();
    refit.FurnishDeck();
    refit.RecordNewShip();
    // The ship is looked up anew, because FurnishDeck has just spawned it.
    shipPartObjectLoader->RefreshShipParts(sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP));
    // The texts compare the new ship with the statistics as they still stand.
    LogUpgradeStats(refit, old, executePos);
    refit.UpdateStats();
    refit.GrantPremiumChests();
}

void UpdateShipCommand::LogUpgradeStats(ShipRefit& refit, const OldShip& old, Vector3 executePos) {
    factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::ShipUpgraded(), executePos);
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // The delay adds up from text to text. With 1 second after the message, 0.5 after the
    // experience and 0.3 between statistics, the experience comes at 1, and the statistics at 1.5,
    // 1.8 and so on; without experience they start at 1.
    float delay = config->delayAfterShipUpgradeMessage;
    if (old.rewardedXp > 0) {
        GameUtils::DelayedCall(this, delay, [this, old, levelId = refit.newLevelId] { RewardXp(old, levelId); });
        delay += config->delayAfterShipUpgradeXp;
    }
    if (!ShowsStats()) {
        return;
    }
    // The comparison is made now and only the display waits, so each text holds its own copy of
    // the gain and is not affected when the statistics are updated afterwards.
    for (const UpgradeShipStat& stat : BasicStats(refit)) {
        GameUtils::DelayedCall(this, delay, [this, stat, executePos] {
            factoryGUI->DisplayFloatingTextWorldPos(stat.GetUpgradeStatText(), executePos,
                                                    Constants::DB_KEY_FLOATING_TEXT_WITH_ICON_VFX,
                                                    spriteAtlasService->GetSprite(stat.IconSpriteId()));
        });
        delay += config->delayBetweenUpgradeStats;
    }
}

std::vector<UpdateShipCommand::UpgradeShipStat> UpdateShipCommand::BasicStats(ShipRefit& refit) {
    std::vector<UpgradeShipStat> stats;
    const auto compare = [&](ShipStatType type, auto before, auto after) {
        // Statistics that stay the same get no text.
        if (before != after) {
            stats.emplace_back(dataProviderSystem->GetShipStatSettings(type), static_cast<float>(before),
                               static_cast<float>(after));
        }
    };
    const Ref<LevelDetailsData> details = dataProviderSystem->GetLevelDetailsData(refit.newLevelId);
    const Ref<ZoneObjectStatsData> hull =
        details ? dataProviderSystem->GetZoneObjectStatsData(details->zoneObjectId) : nullptr;
    // Without level details or hull data, hit points and speed are left out, while the slots below
    // are still compared, as they come from the two maps.
    if (hull) {
        const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
        compare(ShipStatType::Hp, ship->MaxHp, hull->hp);
        compare(ShipStatType::Speed, ship->MaxSpeed, hull->maxSpeed);
    }
    compare(ShipStatType::Slot, tiledDataProvider->AvailableTiles(refit.oldLevelId),
            tiledDataProvider->AvailableTiles(refit.newLevelId));
    compare(ShipStatType::EquipmentSlot, refit.CountCells(refit.oldLevelId, Constants::TILE_EXTENSION_ID),
            refit.CountCells(refit.newLevelId, Constants::TILE_EXTENSION_ID));
    return stats;
}

void UpdateShipCommand::AdvancedUpgrade(ShipRefit& refit, const OldShip& old) {
    const auto launch = MakeRef<Launch>();
    UpgradeScene& scene = launch->scene;
    launch->old = old;
    launch->newLevelId = refit.newLevelId;
    launch->stats = PanelStats(refit);
    launch->figureheadActivated = refit.CountCells(refit.newLevelId, Constants::TILE_FIGUREHEAD_ID) > 0;
    // Copies of the old cells have to be taken before ClearDeck destroys the cells.
    launch->oldCells = Lists::Select(scene.ShipCells(), [](const Ref<GameEntity>& cell) { return StandIn(*cell); });

    refit.ClearDeck(/*withFigureheadHolder=*/true);
    for (StandIn& cell : launch->oldCells) {
        cell.Show();
    }
    scene.CloseGUI();
    scene.Frame(launch->old.standIn.Show(), SHIP_SCREEN_PADDING_FACTOR, Constants::UPGRADE_PANEL_CAMERA_SETTINGS_ID);

    // The ship is recorded once its guns are back on deck, as that is where they are counted.
    refit.LayDeck();
    refit.FurnishDeck();
    refit.RecordNewShip();
    refit.UpdateStats();
    launch->chests = refit.GrantPremiumChests();
    // Saved ahead of the presentation, so that keeping the new ship does not depend on the panel
    // being seen through to the end.
    levelPersistentSystem->SavePlayerCurrentLevel();

    launch->ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    ShowFigurehead(*launch->ship);
    launch->ship->viewObject()->SetActive(false);
    for (const Ref<GameEntity>& cell : scene.ShipCells()) {
        cell->viewObject()->SetActive(false);
    }
    scene.After(scene.settings->panelShowDelay, [this, launch] { ShowPanel(launch); });
}

std::vector<Ref<UpgradeStatInfo>> UpdateShipCommand::PanelStats(ShipRefit& refit) {
    constexpr std::pair<ShipStatType, const char*> CountedCells[] = {
        {ShipStatType::Slot, Constants::TILE_SHIP_ID},
        {ShipStatType::EquipmentSlot, Constants::TILE_EXTENSION_ID},
        {ShipStatType::Figurehead, Constants::TILE_FIGUREHEAD_ID},
    };
    std::vector<Ref<UpgradeStatInfo>> stats;
    // The panel opens all the same, only with an empty list.
    if (!ShowsStats()) {
        return stats;
    }
    for (const auto& [type, cellType] : CountedCells) {
        const auto before = static_cast<float>(refit.CountCells(refit.oldLevelId, cellType));
        const auto after = static_cast<float>(refit.CountCells(refit.newLevelId, cellType));
        // Going from 12 to 15 cells is listed, whereas 2 before and 2 after is left out.
        if (before != after) {
            stats.push_back(MakeRef<UpgradeStatInfo>(dataProviderSystem->GetShipStatSettings(type), before, after));
        }
    }
    return stats;
}

void UpdateShipCommand::ShowFigurehead(const GameEntity& ship) {
    const Ref<RuntimeShipEquipmentData> active = runtimeShipDataService->GetRuntimeShipData()->ActiveFigurehead;
    const Ref<FigureheadData> figurehead = active ? dataProviderSystem->GetFigureheadData(active->Id) : nullptr;
    const Handle<Node> bow = ship.GetPivot(Constants::FIGUREHEAD_SHIP_TRANSFORM_MAP_ID);
    // With no active figurehead, no data for it or no pivot on this ship, her look is left as it
    // was spawned.
    if (figurehead && bow) {
        bow->SetActive(true);
        bow->GetScript<SpriteRenderer>()->sprite = spriteAtlasService->GetSprite(figurehead->shipSprite);
    }
}

void UpdateShipCommand::ShowPanel(const Ref<Launch>& launch) {
    UpgradeScene& scene = launch->scene;
    const Ref<GameEntity>& ship = launch->ship;
    launch->old.standIn.Hide();
    for (StandIn& cell : launch->oldCells) {
        cell.Hide();
    }
    // The ship may have been disabled during the delay. The scene is then ended at once, as there
    // will be no panel whose button could end it.
    if (!ship->isEnabled()) {
        scene.End();
        return;
    }
    scene.Reveal(ship);
    shipPartObjectLoader->RefreshShipParts(ship);
    for (const Ref<GameEntity>& cell : scene.ShipCells()) {
        cell->viewObject()->SetActive(true);
    }
    // Made before the ship goes onto the highlight layer, her rays go with her.
    scene.ShowRaysBehindShip(ship);
    scene.ChangeShipLayers(ship, Constants::SORTING_LAYER_HIGHLIGHT_LAYER);
    const Handle<UpgradeViewPresenter> panel = scene.OpenUpgradePanel();
    // The panel's callback holds the launch as well, so it is still there when the player
    // continues.
    panel->SetupShipUpgrade(Localization::Translate("GridObjects/" + ship->objectId()), ToText(launch->old.level),
                            ToText(ship->objectData().level), launch->stats, launch->chests,
                            [this, launch] { Continue(*launch); });
    scene.StandOnStage(UpgradeScene::ShipAndParts(ship), *panel, scene.settings->positionTime);
    if (launch->old.rewardedXp > 0) {
        RewardXp(launch->old, launch->newLevelId);
    }
}

void UpdateShipCommand::Continue(Launch& launch) {
    // The ship gives up her rays and the highlight layer before the scene ends, and only then gets
    // her idle HUD.
    UpgradeScene::TakeRaysAway(launch.ship);
    launch.scene.ChangeShipLayers(launch.ship, Constants::SORTING_LAYER_DEFAULT);
    launch.scene.End();
    launch.scene.objectSelectorHUDSystem->ShowIdleHUDForEntity(launch.ship);
    // Only the new map and the tutorial's state count here. A ship whose predecessor already had a
    // figurehead cell still notifies, until the tutorial is complete.
    if (launch.figureheadActivated && !dataProviderSystem->IsTutorialComplete(Constants::FIGUREHEAD_TUTORIAL_ID)) {
        tutorialService->Notify(Constants::FIGUREHEAD_TUTORIAL_ID);
    }
}

void UpdateShipCommand::RewardXp(const OldShip& old, const std::string& newLevelId) {
    // The experience appears at the old ship's pivot, noted by the head. Callers check that there
    // is some to give.
    commandSystem->Execute({}, CommandRecords::AddXp(old.rewardedXp, newLevelId), old.hudPivot, nullptr);
}

bool UpdateShipCommand::IsShipLevel(const std::string& levelId) {
    const auto isShip = [&](const auto& placed) {
        const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(placed.second.objectId);
        return object && object->typeId == Constants::OBJECT_TYPE_SHIP;
    };
    // Reading the map may throw. An error is reported and counts as a refusal, just like a map
    // without available tiles or without a ship.
    try {
        const Ref<TiledLevelData> map = tiledDataProvider->GetGridObjects(levelId);
        if (map && tiledDataProvider->AvailableTiles(levelId) > 0 && Lists::Any(map->objectDictionary, isShip)) {
            return true;
        }
        ErrorReporting::RecordException("UpdateShipCommand",
                                        "The level " + levelId + " has no map with a ship on its deck.");
    } catch (const Error& error) {
        ErrorReporting::RecordException(error);
    }
    return false;
}

bool UpdateShipCommand::ShowsStats() {
    // This minimum is separate from the panel's. With 3 for the panel and 5 for the statistics,
    // ship level 4 gets a panel without any.
    return runtimeProgressionDataService->GetRuntimeProgressionData()->shipLevel >=
           dataProviderSystem->GetGameConfig()->minShipLevelShowUpgradeStats;
}

}  // namespace brinehold
