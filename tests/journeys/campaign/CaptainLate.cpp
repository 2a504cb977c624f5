#include "journeys/campaign/Captain.h"

namespace brinehold {

bool Captain::StormATribesFort() {
    // A freed island sends the ship ashore from the fort's results.
    if (player.Sees("fort_arena_win_panel/collectButton")) {
        player.Tap("fort_arena_win_panel/collectButton");
        player.Wait(2);
        return true;
    }
    // An island that a tribe holds shows its fort's gate to a ship alongside, and nobody lands until the fort falls.
    if (!IsAtSea() || !player.Sees("skirmish_enter_panel/attackButton")) {
        return false;
    }
    player.Tap("skirmish_enter_panel/attackButton");
    player.WaitUntil(
        "the fort's battle", [&] { return IsInBattle() && Ship(); }, 60);
    player.Wait(1);
    return true;
}

void Captain::LearnTheLateSkills() {
    // The later fogs lie in the port, which the captain may have left for the sea: the port's banner is tapped as
    // before, and when it is not in sight the captain heads home first.
    const Skill liftHere = skills.at(TaskType::OpenIslandCloudPatch);
    skills[TaskType::OpenIslandCloudPatch] = [this, liftHere](const TaskData& task, const RuntimeTaskData& progress) {
        return liftHere(task, progress) || LandOn("camp_island_level");
    };
    // From level 8 the tribes take islands, and the one that the story sends the captain to may be among them.
    for (const TaskType type : {TaskType::VisitIsland, TaskType::Claim}) {
        const Skill ashore = skills.at(type);
        skills[type] = [this, ashore](const TaskData& task, const RuntimeTaskData& progress) {
            return StormATribesFort() || ashore(task, progress);
        };
    }
}

}  // namespace brinehold
