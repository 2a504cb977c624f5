#include "journeys/campaign/Captain.h"

namespace brinehold {

void Captain::LearnTheLateSkills() {
    // The later fogs lie in the port, which the captain may have left for the sea: the port's banner is tapped as
    // before, and when it is not in sight the captain heads home first.
    const Skill liftHere = skills.at(TaskType::OpenIslandCloudPatch);
    skills[TaskType::OpenIslandCloudPatch] = [this, liftHere](const TaskData& task, const RuntimeTaskData& progress) {
        return liftHere(task, progress) || LandOn("camp_island_level");
    };
}

}  // namespace brinehold
