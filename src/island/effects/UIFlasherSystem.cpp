/*
 * Counts each flash down and writes its strength to the graphics, until it ends and the component
 * is removed.
 */
#include "island/effects/UIFlasherSystem.h"

#include "entities/Contexts.h"
#include "entities/components/EffectComponents.h"
#include "platform/async/Time.h"
#include "platform/widgets/Graphic.h"

namespace brinehold {

void UIFlasherSystem::Execute() {
    constexpr Matcher Flashing = GameMatcher::AllOf(GameMatcher::UIFlasher);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Flashing)) {
        UIFlasherComponent& flash = entity->uIFlasher();
        // With a length of 0.5, a frame of 0.1 seconds takes off 0.2.
        flash.lerpAmount -= Time::UnscaledDeltaTime() / flash.lerpLength;
        // Written as a negation so that a NaN, as from zero time over zero length, also ends the
        // flash.
        const bool isOver = !(flash.lerpAmount > 0);
        // One index reads both lists, so they must be equally long.
        const bool isComplete = !flash.graphics.empty() && flash.graphics.size() == flash.initialMaterials.size();
        for (std::size_t i = 0; isComplete && i < flash.graphics.size(); ++i) {
            if (const Handle<Graphic>& graphic = flash.graphics.at(i)) {
                graphic->flash = isOver ? flash.initialMaterials.at(i) : flash.lerpAmount;
            }
        }
        if (isOver || !isComplete) {
            entity->RemoveUIFlasher();
        }
    }
}

}  // namespace brinehold
