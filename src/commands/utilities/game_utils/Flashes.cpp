/*
 * Raises sprites or UI graphics to a strong flash at once and stores what a later fade needs: the
 * amounts they had before, the amount to fade from and the length. A world entity carries that
 * record itself. A UI node has no entity of its own, so one is created for it and found again
 * through a number held by a script on the node. Nothing here lowers the flash again.
 */
#include "commands/utilities/GameUtils.h"
#include "entities/Contexts.h"
#include "entities/components/EffectComponents.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Graphic.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

constexpr float FlashStartAmount = 0.9f;

/// Gives an element the number by which its flasher is found again.
class FlashedElement : public Script {
public:
    // The counter is raised before it is read, so the first element gets 1 and no two elements
    // share a number.
    const int instanceId = ++Slot<Counter>().last;

private:
    struct Counter {
        int last = 0;
    };
};

// Looks through the entities that carry a UI flasher for the element's number and creates one only
// when none matches. The graphics and their amounts are read at that moment, so a graphic added
// under the element later is not in an existing record.
UIFlasherComponent& FlasherOf(Node& element) {
    const int instanceId = element.GetOrAddScript<FlashedElement>()->instanceId;
    auto& game = Contexts::sharedInstance().game;
    for (const Ref<GameEntity>& entity : game.GetEntities(GameMatcher::AllOf(GameMatcher::UIFlasher))) {
        if (entity->uIFlasher().instanceId == instanceId) {
            return entity->uIFlasher();
        }
    }

    const auto graphics = element.GetScriptsInChildren<Graphic>(/*includeInactive=*/true);
    const auto amounts = Lists::Select(graphics, [](const Handle<Graphic>& graphic) { return graphic->flash; });
    const Ref<GameEntity> entity = game.CreateEntity();
    entity->AddUIFlasher({.instanceId = instanceId, .graphics = graphics, .initialMaterials = amounts});
    return entity->uIFlasher();
}

}  // namespace

void GameUtils::Flash2D(const Ref<GameEntity>& entity, float flashLerpLength) {
    if (!entity->hasView()) {
        return;
    }
    // The amounts are taken only while there is no record. Taken again in the middle of a flash,
    // they would store a raised amount, up to 0.9, as the one to return to.
    if (!entity->hasFlasher2D()) {
        const auto sprites = entity->viewObject()->GetScriptsInChildren<SpriteRenderer>(/*includeInactive=*/true);
        const auto amounts = Lists::Select(sprites, [](const auto& sprite) { return sprite->paint.flash; });
        entity->AddFlasher2D({.initialMaterials = amounts, .flashers = sprites});
    }

    Flasher2DComponent& flash = entity->flasher2D();
    flash.lerpAmount = FlashStartAmount;
    flash.lerpLength = flashLerpLength;
    for (const Handle<SpriteRenderer>& sprite : flash.flashers) {
        // The list may be older than this call, so a sprite that has gone since is skipped.
        if (sprite) {
            sprite->paint.flash = flash.lerpAmount;
        }
    }
}

void GameUtils::FlashUI(const Handle<Node>& parent, float flashLerpLength) {
    // The parent is dereferenced unchecked, so it must not be null.
    UIFlasherComponent& flash = FlasherOf(*parent);
    flash.lerpAmount = FlashStartAmount;
    flash.lerpLength = flashLerpLength;
    for (const Handle<Graphic>& graphic : flash.graphics) {
        if (graphic) {
            graphic->flash = flash.lerpAmount;
        }
    }
}

void GameUtils::FlashUI(const std::string& panelId, const std::string& viewId, GUIService& guiService,
                        float flashLerpLength) {
    FlashUI(&guiService.GetPanelView(panelId)->GetView(viewId)->GetNode(), flashLerpLength);
}

}  // namespace brinehold
