/*
 * Judges a fort arena frame by frame: the base pass sinks whatever has run out of hit points and
 * calls HandleDestruction, which opens the loss panel for the player's ship, and only then does
 * CheckWin look for a win. That order matters when both sides go down in one frame, because an
 * open loss panel blocks the win. Once a win is declared, isOver stops it from being declared
 * again until the next Initialize.
 */
#include "sea/destruction/FortArenaHPDestructionSystem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "progression/tutorial/TutorialService.h"
#include "sea_ui/arenas/FortArenaWinViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fort_arena_lose_panel.h"
#include "ui/panel_ids/fort_arena_win_panel.h"

namespace brinehold {
namespace {

// Sent to the tutorial for a win and a loss alike.
constexpr char ArenaEnded[] = "fort_arena_ended";

}  // namespace

void FortArenaHPDestructionSystem::Initialize() {
    ObjectHPDestructionSystem::Initialize();
    isOver = false;
}

void FortArenaHPDestructionSystem::Execute() {
    ObjectHPDestructionSystem::Execute();
    CheckWin();
}

void FortArenaHPDestructionSystem::CheckWin() {
    if (isOver || AliveCount() > 0 || guiService->IsPanelOpen(Constants::PANEL_FORT_ARENA_LOSE)) {
        return;
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(player->currentLevelId);
    // isOver is still false here, so a missing level or one that is no arena ends only this
    // frame's check.
    if (!level || !level->isArena) {
        return;
    }
    isOver = true;
    const std::string arenaId = player->currentIslandLevelId;
    // One win counts for the general fort task and all three specialties, whatever the defenders
    // carried. HandleDestruction does not call the base, so sinking a defender dispatches none of
    // these by itself.
    for (const TaskType task :
         {TaskType::DefeatFort, TaskType::DefeatFortBlast, TaskType::DefeatFortImpact, TaskType::DefeatFortPierce}) {
        TaskEvents::Dispatch(task, arenaId);
    }
    tutorialService->Notify(ArenaEnded);
    if (const auto panel = guiService->OpenPanelView<FortArenaWinViewPresenter>(Constants::PANEL_FORT_ARENA_WIN)) {
        panel->SetData(arenaId);
    }
}

void FortArenaHPDestructionSystem::HandleDestruction(const Ref<GameEntity>& entity) {
    if (entity->hasZoneObjectStats() && entity->isPlayer() && entity->isDestroyZoneEntity() &&
        !guiService->IsPanelOpen(Constants::PANEL_FORT_ARENA_WIN)) {
        tutorialService->Notify(ArenaEnded);
        const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
        ship->CurrentHp = ship->PreviousHp;
        guiService->OpenPanelView(Constants::PANEL_FORT_ARENA_LOSE);
    }
    // An opponent is enough here, whereas the base also asks for a PvP level.
    if (entity->hasOpponent()) {
        TaskEvents::Dispatch(TaskType::DestroyShipsPvP, entity->objectId());
    }
}

}  // namespace brinehold
