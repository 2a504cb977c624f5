/*
 * Goes through the crew on each run to set the sorting order of their sprites and the side they
 * face, reading the movePosition that their orders have set.
 */
#include "island/crew/CrewRendererSystem.h"

#include <cmath>

#include "commands/utilities/GameUtils.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/factory/FactorySteps.h"
#include "island/grid/GridRendererSystem.h"
#include "platform/render/world/SpriteRenderer.h"

namespace brinehold {

namespace {

/// Less than this is the jitter of a walk that has arrived.
constexpr float TurningDistance = 0.2f;

/// Pirates are drawn looking to the right.
void FaceTheWay(const GameEntity& pirate) {
    // With the goal at x = 3 and the pirate at x = 5, `ahead` is -2 and the figure is flipped to
    // the left. Within the threshold, as on a walk straight up or down, it keeps the side it last
    // faced.
    const float ahead = pirate.crewMember().movePosition.x - pirate.xPosition();
    const Handle<SpriteRenderer> figure = FactorySteps::Picture(pirate);
    if (figure && std::abs(ahead) > TurningDistance) {
        figure->flipX = ahead < 0;
    }
}

}  // namespace

void CrewRendererSystem::Execute() {
    constexpr Matcher Crew = GameMatcher::AllOf(GameMatcher::View, GameMatcher::CrewMember);
    for (const Ref<GameEntity>& pirate : Contexts::sharedInstance().game.GetEntities(Crew)) {
        // The offset is added to a freshly read base order, so it does not pile up from run to
        // run.
        GameUtils::SetSpriteSortingOrder(pirate,
                                         GameUtils::GetBaseSortingOrder(pirate) + GridRendererSystem::AboveGround);
        FaceTheWay(*pirate);
    }
}

}  // namespace brinehold
