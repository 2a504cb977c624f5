/*
 * Prepares the game's systems once the tables are loaded. It reads the zone maps ahead of time,
 * fills the named system sets and then appends the gesture services to them. The sets are found by
 * id through injection, so the two setup steps work on the same objects without passing them
 * along. Everything runs within Start, which resolves at the end.
 */
#include "app/startup/tasks/InitialiseGameSystemsTask.h"

#include <set>
#include <string>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/gestures/LevelGestureService.h"
#include "app/base/gestures/ZoneGestureService.h"
#include "app/composition/sets/SystemSets.h"
#include "app/startup/FunnelSteps.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/store/DatabaseService.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

namespace {

// Gives a reference to the injected set, not a copy, so what is added here stays in it.
Systems& SetNamed(const char* id) {
    return *Injected<Systems>(id);
}

/// Reads every zone's map now, so that setting sail does not stall.
void LoadAllTILEDLevels() {
    const auto zoneMaps =
        Injected<DatabaseService>()->GetTyped<Ref<ZoneMapDataRoot>>(Constants::DB_KEY_ZONE_MAP_DATA_ROOT);
    std::set<std::string> loaded;
    for (const Ref<ZoneMapData>& area : zoneMaps->root) {
        // insert returns true in second only for a new id, so areas with levels a, a and b cause
        // two reads. The debug test comes first, so a debug area does not use up an id that a
        // normal area shares.
        if (!area->isDebug && loaded.insert(area->zoneLevelId).second) {
            // The result is dropped; the call is made for the reading itself.
            Injected<TILED_DataProvider>()->GetMap(area->zoneLevelId);
        }
    }
}

void SetupGameSystems(bool mergeThreeEnabled) {
    SetupGlobalSystems(SetNamed(Constants::KEY_GLOBAL_SYSTEM));
    SetupLevelSystems(SetNamed(Constants::KEY_LEVEL_SYSTEM), mergeThreeEnabled);
    SetupZoneSystems(SetNamed(Constants::KEY_ZONE_SYSTEM));
    SetupSkirmishSystems(SetNamed(Constants::KEY_SKIRMISH_SYSTEM));
    SetupPvpSystems(SetNamed(Constants::KEY_PVP_SYSTEM));
    SetupFleetInvasionSystems(SetNamed(Constants::KEY_FLEET_INVASION_SYSTEM));
    SetupFortArenaSystems(SetNamed(Constants::KEY_FORT_ARENA_SYSTEM));
}

/// A gesture service is the last member of its sets, so it runs after the systems that it calls.
void SetupGestureSystems(bool mergeThreeEnabled) {
    const Injected<LevelGestureService> levelGestures;
    SetupLevelGestures(*levelGestures, mergeThreeEnabled);
    SetNamed(Constants::KEY_LEVEL_SYSTEM).Add(levelGestures.AsRef());

    const Injected<ZoneGestureService> zoneGestures;
    SetupZoneGestures(*zoneGestures);
    // One zone gesture service is shared by these five sets. The global set gets no gesture
    // service, and the level set has its own.
    for (const char* id : {Constants::KEY_ZONE_SYSTEM, Constants::KEY_FORT_ARENA_SYSTEM, Constants::KEY_SKIRMISH_SYSTEM,
                           Constants::KEY_PVP_SYSTEM, Constants::KEY_FLEET_INVASION_SYSTEM}) {
        SetNamed(id).Add(zoneGestures.AsRef());
    }
}

}  // namespace

void InitialiseGameSystemsTask::Start() {
    FunnelSteps::GameBackendInitialised.Send();
    LoadAllTILEDLevels();
    FunnelSteps::AssetsLoaded.Send();

    // Read once and given to both steps, so that the level systems and the level gestures agree on
    // the setting.
    const bool mergeThreeEnabled = Injected<DataProviderSystem>()->GetGameConfig()->mergeThreeEnabled;
    SetupGameSystems(mergeThreeEnabled);
    // Has to follow SetupGameSystems: added earlier, the gesture services would stand before the
    // systems they call.
    SetupGestureSystems(mergeThreeEnabled);
    Resolve();
}

}  // namespace brinehold
