/*
 * Replaces a piece of equipment by the one that its record names as evolution output, at the same
 * level. The head notes what is needed of the old piece in an `Evolution` and only then may
 * destroy it; the body takes that note from `remembered`, spawns the successor, exchanges the
 * ship's records and starts the scene. The panel follows after a delay, outside the body, so the
 * scene and the note are held by shared references. If no successor comes about, the old piece is
 * put back.
 */
#include "commands/equipment/EvolutionCommand.h"

#include <any>
#include <exception>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "commands/upgrades/ReplacedObject.h"
#include "commands/upgrades/UpgradeScene.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"
#include "ui/panel_ids/evolve_equipment_panel.h"

namespace brinehold {

namespace {

constexpr char ErrorName[] = "[EVOLUTION COMMAND]";

// Both ids must match, since `Id` alone could find another piece of the same kind: of two with the
// unique ids 4 and 7, just the evolving one is meant. The predicate refers to `object`, which must
// outlive it.
auto IsRecordOf(const ReplacedObject& object) {
    return [&object](const Ref<RuntimeShipEquipmentData>& piece) {
        return piece->Id == object.objectId && piece->UniqueId == object.uniqueId;
    };
}

}  // namespace

struct EvolutionCommand::Evolution {
    ReplacedObject old;
    int level = 0;
    bool wasMounted = false;
    Ref<EquipmentData> oldRecord;
    /// These two are set once the new piece is the player's.
    Ref<EquipmentData> newRecord;
    Ref<GameEntity> evolved;
};

// Without a record that can evolve, the trigger survives and nothing is remembered, so the body
// returns at once; the tail runs all the same.
void EvolutionCommand::ExecuteHeadCommand(const CommandArguments& run) {
    const Ref<EquipmentData> record = FindEvolvingRecord(run.trigger);
    if (!record) {
        return;
    }
    const auto evolution = MakeRef<Evolution>(Evolution{
        .old = ReplacedObject(run.trigger), .level = run.trigger->gridEquipment().Level, .oldRecord = record});
    // Read before the trigger may be destroyed, as its on-destroy command could change the ship's
    // lists.
    evolution->wasMounted =
        Lists::Any(runtimeShipDataService->GetRuntimeShipData()->ActiveEquipments, IsRecordOf(evolution->old));
    run.remembered = evolution;
    TryExecuteDestroyCommand(run);
}

void EvolutionCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (!run.remembered.has_value()) {
        return;
    }
    // The cast must name exactly the type that the head stored; `std::any_cast` throws for
    // another.
    const auto evolution = std::any_cast<Ref<Evolution>>(run.remembered);
    const auto scene = MakeRef<UpgradeScene>();
    try {
        const Handle<Node> oldView = evolution->old.standIn.Show();
        if (TrySpawnEvolved(run, *evolution)) {
            scene->CloseGUI();
            scene->Frame(oldView, EVOLUTION_SCREEN_ORTHO_PADDING_FACTOR, Constants::EVOLUTION_PANEL_CAMERA_SETTINGS_ID);
            // The callback copies both references and takes nothing from `run`, which may be gone
            // when the delay is over.
            scene->After(scene->settings->panelShowDelay, [scene, evolution] { ShowPanel(scene, *evolution); });
            // Hidden while the old view is on show. As the last step it is not reached when
            // framing the scene throws, so the new piece then stays visible.
            evolution->evolved->viewObject()->SetActive(false);
            return;
        }
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(ErrorName, Format("Exception in command body: {0}", error.what()));
    }
    // Reached when nothing could be spawned or a step threw. Once `evolved` is set the new piece
    // is on the grid in place of the old, and putting the old one back would leave both.
    evolution->old.standIn.Hide();
    if (!evolution->evolved) {
        evolution->old.PutBack();
    }
    scene->End();
}

Ref<EquipmentData> EvolutionCommand::FindEvolvingRecord(const Ref<GameEntity>& trigger) {
    const std::string id = trigger && trigger->hasGridEquipment() ? trigger->gridEquipment().EquipmentId : "";
    const Ref<EquipmentData> record = dataProviderSystem->GetEquipmentData(id);
    if (record && !record->evolutionOutput.empty()) {
        return record;
    }
    ErrorReporting::RecordException(
        "[Evolution Command]",
        Format("Evolution for object: {0} has null equipment data: {1} or no evolution output: {2}", id, !record,
               /*no evolution output=*/true));
    return nullptr;
}

// Returns false with `evolved` still empty if no successor appears or it lacks grid equipment,
// which is what lets the body restore the old piece. A piece that evolves at level 10 gives a
// successor at level 10.
bool EvolutionCommand::TrySpawnEvolved(const CommandArguments& run, Evolution& evolution) {
    const std::string& output = evolution.oldRecord->evolutionOutput;
    const Ref<GameEntity> spawned = evolution.old.SpawnSuccessor(run, output, evolution.level);
    if (!spawned) {
        return false;
    }
    if (!spawned->hasGridEquipment()) {
        ErrorReporting::RecordException(ErrorName, "Equipment Entity did NOT have grid equipment " + output);
        // Taken off the grid before it is destroyed, so that it does not hold the place to which
        // the old piece returns.
        gridService->DeAttach(spawned);
        spawned->Destroy();
        return false;
    }
    spawned->gridEquipment().Level = evolution.level;
    spawned->gridEquipment().IsEvolving = false;
    // Set before the records are exchanged, so a throw from here on no longer brings the old piece
    // back.
    evolution.evolved = spawned;
    evolution.newRecord = dataProviderSystem->GetEquipmentData(output);
    ExchangeShipRecords(evolution);
    AnalyticTracker::TrackWeapon("evolution", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId, output,
                                 evolution.level, "", {}, EnumName(evolution.newRecord->rarity));
    return true;
}

// The old record leaves both lists, and the new piece joins the active one only if the old was
// mounted. A mounted piece thus ends with a record in each list, built separately; an unmounted
// one has a single record, among the available.
void EvolutionCommand::ExchangeShipRecords(const Evolution& evolution) {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    Lists::RemoveFirstIf(ship->AvailableEquipments, IsRecordOf(evolution.old));
    Lists::RemoveFirstIf(ship->ActiveEquipments, IsRecordOf(evolution.old));
    const std::string levelId = gridService->LevelIdOf(evolution.evolved);
    if (evolution.wasMounted) {
        ship->ActiveEquipments.push_back(GridService::CreateEquipmentData(evolution.evolved, evolution.level, levelId));
    }
    ship->AvailableEquipments.push_back(GridService::CreateEquipmentData(evolution.evolved, evolution.level, levelId));
}

void EvolutionCommand::ShowPanel(const Ref<UpgradeScene>& scene, Evolution& evolution) {
    // Serves both as the early way out and as the callback handed to the panel. It holds its own
    // references to the scene and the piece, so it can still be called after this method has
    // returned.
    const auto complete = [scene, evolved = evolution.evolved] {
        UpgradeScene::TakeRaysAway(evolved);
        UpgradeScene::Unhighlight(evolved);
        scene->End();
    };
    evolution.old.standIn.Hide();
    // The piece may have gone during the delay. The scene is then ended without a panel, as no
    // panel would be there to end it.
    if (!evolution.evolved->isEnabled()) {
        complete();
        return;
    }
    // The new piece stands on its rays while its rank is told; made first, they take its layer with it.
    UpgradeScene::ShowRaysBehind(evolution.evolved);
    scene->Reveal(evolution.evolved);
    const Handle<UpgradeViewPresenter> panel =
        scene->OpenPanel(Constants::GUI_STATE_ID_EVOLUTION_STATE, Constants::PANEL_ID_EVOLUTION_PANEL);
    panel->SetupEquipment(Localization::Translate("Equipment/" + evolution.newRecord->id), evolution.oldRecord,
                          evolution.newRecord, evolution.level, complete);
    scene->StandOnStage({evolution.evolved}, *panel, scene->settings->positionTime);
}

}  // namespace brinehold
