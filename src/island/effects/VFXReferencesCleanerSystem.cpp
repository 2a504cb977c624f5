/*
 * Prunes each holder's table of effects, then removes the table's component once it is empty, so
 * that the matcher no longer finds that holder.
 */
#include "island/effects/VFXReferencesCleanerSystem.h"

#include "entities/Contexts.h"
#include "entities/components/EffectComponents.h"

namespace brinehold {

void VFXReferencesCleanerSystem::Execute() {
    constexpr Matcher Holders = GameMatcher::AllOf(GameMatcher::VFXReferences);
    for (const Ref<GameEntity>& holder : Contexts::sharedInstance().game.GetEntities(Holders)) {
        auto& effects = holder->vFXReferences().vfxReferences;
        // Goes over the keys, not the table itself, because entries are erased on the way.
        for (const std::string& key : effects.Keys()) {
            if (const Ref<GameEntity> effect = effects.at(key); !effect || !effect->isEnabled()) {
                effects.erase(key);
            }
        }
        if (effects.empty()) {
            holder->RemoveVFXReferences();
        }
    }
}

}  // namespace brinehold
