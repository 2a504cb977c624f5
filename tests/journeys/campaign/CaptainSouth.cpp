#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>

#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "island/grid/SceneSystem.h"
#include "journeys/campaign/Captain.h"
#include "sea_ui/markers/StrongholdProgress.h"

namespace brinehold {

namespace {

/// The strongholds of the Brine Sea, each in the waters that open with its first battle.
constexpr const char* Strongholds[] = {"zone_stronghold_type_pierce", "zone_stronghold_type_blast",
                                       "zone_stronghold_type_impact"};

/// From this pirate level the southern shoals are open, and with them the third stronghold.
constexpr int SouthernLevel = 10;

}  // namespace

std::string Captain::EasiestStronghold() {
    // The marker at sea shows the battle that a stronghold offers at the captain's level: the one whose defenders are
    // fewest and weakest is the one that a captain sure to win goes for, though a harder one would pay more.
    std::string easiest;
    float least = std::numeric_limits<float>::max();
    for (const char* id : Strongholds) {
        StrongholdProgress progress = StrongholdProgress::Of(Tables().GetStrongholdData(id), Tables());
        progress.Evaluate(Progress()->pirateLevel, PlayerData()->playedStrongholdDifficulties);
        if (!progress.hasUnlockedIsland || progress.strongholdBattleDatas.empty() || !NearestAtSea(id)) {
            continue;
        }
        const auto& battle =
            progress.strongholdBattleDatas.at(static_cast<std::size_t>(progress.currentDifficultyIndex));
        const Ref<SkirmishData> skirmish = progress.skirmishDataByBattleId[battle->id];
        if (!skirmish) {
            continue;
        }
        const float strength = skirmish->hpDifficultyMultiplier * static_cast<float>(skirmish->zoneObjects.size());
        if (strength < least) {
            least = strength;
            easiest = id;
        }
    }
    return easiest;
}

void Captain::LearnTheSouthSkills() {
    // From the southern shoals on, the middle waters' hold fields three strong ships, more than the frigate takes on;
    // the renown that the last levels want is earned at the stronghold whose battle is the lightest, again and again
    // as it is rebuilt.
    const Skill earlier = skills.at(TaskType::ReachPL);
    skills[TaskType::ReachPL] = [this, earlier](const TaskData& task, const RuntimeTaskData& progress) {
        if (Progress()->pirateLevel < SouthernLevel || !IsAtSea()) {
            return earlier(task, progress);
        }
        const std::string hold = EasiestStronghold();
        if (hold.empty()) {
            return earlier(task, progress);
        }
        if (std::getenv("CAPTAIN_TRACE")) {
            std::cerr << "renown " << Progress()->pirateXp << " at level " << Progress()->pirateLevel << " from "
                      << hold << "\n";
        }
        if (ShutAGate({"stronghold_enter_panel/attackButtonDisable", "skirmish_enter_panel/attackButton"})) {
            return true;
        }
        if (!Get<SceneSystem>().IsPlayerShipUnderAttack() && !player.Sees("stronghold_hud/inactiveState")) {
            return SailUpTo(hold, "stronghold_hud/visitButton", "stronghold_enter_panel/attackButton");
        }
        // While it is rebuilt, the raiders about are sunk; with none in sight the ship stands off the hold, whose gate
        // would open again alongside, and waits.
        if (HuntAtSea("enemy_ship")) {
            return true;
        }
        if (const Ref<GameEntity> mark = NearestAtSea(hold)) {
            if (const std::optional<Vector2> heading = HeadingOnScreen(mark);
                heading && (heading->x != 0 || heading->y != 0)) {
                Steer({-300 * heading->x, -300 * heading->y}, 1);
            }
        }
        player.Wait(3);
        return true;
    };
}

}  // namespace brinehold
