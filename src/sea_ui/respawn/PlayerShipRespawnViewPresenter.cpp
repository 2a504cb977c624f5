/*
 * Offers the choice after a sinking: pay to fight on where the ship went down, or load an island
 * with a damaged hull. Setup decides which controls show, and the two click handlers carry out the
 * choice. Price and destination are not stored: Setup and the handlers both ask RespawnCost and
 * ReturnDestination, so what is shown and what happens follow the same rules. Enabling and
 * disabling the panel stops and resumes the game clock.
 */
#include "sea_ui/respawn/PlayerShipRespawnViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/ConversionUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sea/loading/PlayerShipSpawnerSystem.h"
#include "store/popups/NoSoftCurrencyExplainedViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/out_of_gold_panel.h"
#include "ui/panel_ids/player_ship_respawn_panel.h"

namespace brinehold {
namespace {

// Names this purchase both to the out-of-gold panel and in the spending event, so the two can be
// matched.
constexpr char SpendType[] = "ship_respawn";
constexpr char OriginObject[] = "player_ship";
// The share of her hull that a ship sailing home after a sinking arrives with.
constexpr float ReturnHpShare = 0.15F;

}  // namespace

REGISTER_SCRIPT(PlayerShipRespawnViewPresenter);

void PlayerShipRespawnViewPresenter::Awake() {
    returnToIslandButton->onClick.Add(this, [this] { OnReturnToIslandClicked(); });
    keepFightingButton->onClick.Add(this, [this] { OnKeepFightingClicked(); });
}

// The stop is tied to the panel being enabled rather than to Setup or a button, so each way of
// hiding the panel reaches the matching Resume.
void PlayerShipRespawnViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void PlayerShipRespawnViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

// The pirate level decides whether there is a price, and the ship level scales it. With a base of
// 50, a level 3 ship pays 150 once the pirate level has reached the threshold; one level below it,
// the result is 0.
int PlayerShipRespawnViewPresenter::RespawnCost() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    if (progression->pirateLevel < config->enableShipRespawnSCCostShipLevel) {
        return 0;
    }
    return config->shipRespawnBaseSCCost * progression->shipLevel;
}

// An island id counts only if it is also among the visited islands. An empty or unvisited id falls
// back to the camp, so the result is never empty unless the camp's own id is.
std::string PlayerShipRespawnViewPresenter::ReturnDestination() {
    const std::string islandId = runtimePlayerDataService->GetRuntimePlayerData()->currentIslandLevelId;
    const auto& visited = runtimeProgressionDataService->GetRuntimeProgressionData()->visitedIslands;
    const bool known = !islandId.empty() && std::ranges::find(visited, islandId) != visited.end();
    return known ? islandId : std::string(Constants::CAMP_LEVEL_ID);
}

void PlayerShipRespawnViewPresenter::Setup() {
    // The way back leads to the island last landed on, which need not be home: the button names it.
    returnToIslandLabel->SetText(Format(Localization::Translate("Battle/ReturnToIsland"),
                                        Localization::Translate("Islands/" + ReturnDestination())));
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // The comparison is strict and the counter includes the present sinking: with 2 respawns
    // allowed, counts 1 and 2 still offer one, and count 3 does not.
    const bool noRespawn = runtimePlayerDataService->GetRuntimePlayerData()->deathCounter >
                           config->amountOfRespawnsAvailableAfterDyingInZone;
    noRespawnContainer->SetActive(noRespawn);
    respawnContainer->SetActive(!noRespawn);
    keepFightingButton->SetActive(!noRespawn);
    // Without a respawn there is no price to show, so the price widgets keep whatever state they
    // had.
    if (noRespawn) {
        return;
    }
    // A price of nothing, as the first hull has, reads as free rather than as a price of 0.
    const int cost = RespawnCost();
    const bool free = cost <= 0;
    if (!free) {
        keepFightingCostTextMesh->SetText(ConversionUtils::FormatCost(cost));
    }
    priceTextContainer->SetActive(!free);
    freeRespawnContainer->SetActive(free);
}

void PlayerShipRespawnViewPresenter::OnReturnToIslandClicked() {
    // The hull is set in the callback handed to the loader, not at the click. With a boosted
    // maximum of 400 hit points, the ship is left with about 60.
    levelLoaderSystem->LoadLevelWithLoadingScreen(ReturnDestination(), true, [this] {
        runtimeShipDataService->GetRuntimeShipData()->CurrentHp =
            ReturnHpShare * runtimeShipDataService->GetShipMaxBoostedHp();
    });
}

void PlayerShipRespawnViewPresenter::OnKeepFightingClicked() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = dataProviderSystem->GetLevelDetailsData(player->currentLevelId);
    // Worked out afresh at the click, so the funds check, the charge and the tracked amount share
    // one figure.
    const int cost = RespawnCost();
    if (!runtimeCurrencyDataService->HasSC(cost)) {
        // This panel stays open beneath the out-of-gold one and still needs time to stand still,
        // so the callbacks passed along stop the clock again. The last callback lets the other
        // panel close this one.
        const auto stopClock = [] { GameTimeSystem::Stop(); };
        if (const auto panel = guiService->OpenPanelView<NoSoftCurrencyExplainedViewPresenter>(
                Constants::PANEL_ID_OUT_OF_GOLD, /*isGlobal=*/true)) {
            panel->SetData(SpendType, OriginObject, false, true, stopClock, stopClock, {},
                           [this] { guiService->ClosePanelView(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN); });
        }
        // Nothing has been spent or restored at this point, so the player can still choose either
        // button.
        return;
    }
    // Reached only after the funds check. A free respawn takes the same path with a cost of 0.
    runtimeCurrencyDataService->SpendSC(cost);
    AnalyticTracker::TrackSpendSC(SpendType, cost, player->currentShipLevelId, player->currentShipLevelId);
    // The hull is filled before the ship is spawned, so she does not come back with the hit points
    // she sank with.
    runtimeShipDataService->GetRuntimeShipData()->CurrentHp = runtimeShipDataService->GetShipMaxBoostedHp();
    playerShipSpawnerSystem->SpawnPlayer3DShip(true);
    // Arena is tested first, so a level flagged as both arena and zone gets the arena interface. A
    // level without a record changes no state.
    if (level && level->isArena) {
        guiService->ChangeState(Constants::GUI_STATE_ID_FORT_ARENA_UI);
    } else if (level && level->isZone) {
        guiService->ChangeState(Constants::GUI_STATE_ID_ZONE_UI);
    }
}

}  // namespace brinehold
