/*
 * Shows the result of a lost fort arena, with the battle held while the panel is enabled and game
 * time resumed when it is disabled. Its two buttons leave through the loader, either to the camp
 * or to the zone.
 */
#include "sea_ui/arenas/FortArenaLoseViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameServices.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/travel/LoaderService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/BattleResultPanels.h"

namespace brinehold {
namespace {

constexpr char Defeat[] = "defeat";

}  // namespace

REGISTER_SCRIPT(FortArenaLoseViewPresenter);

void FortArenaLoseViewPresenter::OnEnable() {
    HoldTheBattleForItsResult();
}

void FortArenaLoseViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void FortArenaLoseViewPresenter::OnAppear() {
    // Added on each appearance and removed in OnDisappear, so showing the panel again doesn't make
    // one click act twice.
    freePortButton->onClick.Add(this, [this] { OnFreePort(); });
    zoneButton->onClick.Add(this, [this] { OnZone(); });
    AnalyticTracker::SendFortArenaEvent(Defeat, runtimePlayerDataService->GetRuntimePlayerData()->currentIslandLevelId);
}

void FortArenaLoseViewPresenter::OnDisappear() {
    freePortButton->onClick.Remove(this);
    zoneButton->onClick.Remove(this);
}

void FortArenaLoseViewPresenter::OnFreePort() {
    services->LoaderService().LoadCampFromFortArena();
}

void FortArenaLoseViewPresenter::OnZone() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // The island id goes along with the zone id; it is the same id that the defeat event reports
    // as the arena.
    services->LoaderService().LoadZoneFromFortArena(player->currentZoneLevelId, player->currentIslandLevelId);
}

}  // namespace brinehold
