/*
 * Lowers the flash amount of the entities that have both a view and a flasher component, and
 * writes it to their sprites on every Execute until it runs out.
 */
#include "entities/presentation/Flasher2DSystem.h"

#include "entities/Contexts.h"
#include "entities/GameMatcher.h"
#include "entities/components/EffectComponents.h"
#include "platform/async/Time.h"
#include "platform/render/world/SpriteRenderer.h"

namespace brinehold {
namespace {

void Fade(GameEntity& entity) {
    Flasher2DComponent& flash = entity.flasher2D();
    if (flash.flashers.empty() || flash.initialMaterials.empty()) {
        entity.RemoveFlasher2D();
        return;
    }
    // Unscaled time keeps the fade at its pace when the game slows down. With a lerpLength of 0.5,
    // a frame of 0.1 seconds takes 0.2 off the amount.
    flash.lerpAmount -= Time::UnscaledDeltaTime() / flash.lerpLength;
    const bool isFading = flash.lerpAmount > 0;
    for (std::size_t index = 0; index < flash.flashers.size(); ++index) {
        if (const Handle<SpriteRenderer>& sprite = flash.flashers.at(index)) {
            // Both lists share one index, so initialMaterials needs an entry for each live sprite.
            sprite->paint.flash = isFading ? flash.lerpAmount : flash.initialMaterials.at(index);
        }
    }
    if (!isFading) {
        entity.RemoveFlasher2D();
    }
}

}  // namespace

void Flasher2DSystem::Execute() {
    constexpr Matcher Flashing = GameMatcher::AllOf(GameMatcher::View, GameMatcher::Flasher2D);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Flashing)) {
        Fade(*entity);
    }
}

}  // namespace brinehold
