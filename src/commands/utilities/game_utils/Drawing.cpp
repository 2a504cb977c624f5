/*
 * Sets the drawing order, layers and texture placement of the renderers under a scene node. The
 * overloads that take an entity pass its view on to those that take a node, and these walk the
 * hierarchy through two templates, one that moves renderers to a layer and one that only renumbers
 * them. The tiling and offset functions share `SpritesOf`, which decides whether descendants are
 * included.
 */
#include <cmath>

#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "platform/core/Numbers.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/SortingLayers.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"

namespace brinehold {

namespace {

constexpr char BelowGridLayer[] = "BelowGrid";
constexpr float SortingOrdersPerUnit = 100;

template <class Kind>
void MoveToSortingLayer(const Node& root, std::string_view layerName) {
    int index = 0;
    for (const Handle<Kind>& renderer : root.GetScriptsInChildren<Kind>(/*includeInactive=*/true)) {
        // A renderer beside a particle system keeps its layer and order but still uses up a
        // number: with particles on the second of three renderers, the others get 0 and 2.
        if (!renderer->GetNode().template FindScript<ParticleSystem>()) {
            renderer->SetSortingLayerName(layerName);
            renderer->sortingOrder = index;
        }
        ++index;
    }
}

template <class Kind>
void NumberAboveGrid(const Node& root, int sortingOrder) {
    const int belowGridId = SortingLayers::NameToId(BelowGridLayer);
    for (const Handle<Kind>& renderer : root.GetScriptsInChildren<Kind>(/*includeInactive=*/true)) {
        // Unlike above, a skipped renderer uses up no number. Starting from 10, with the second of
        // three below the grid, the others get 10 and 11.
        if (renderer->sortingLayerId != belowGridId) {
            renderer->sortingOrder = sortingOrder++;
        }
    }
}

std::vector<Handle<SpriteRenderer>> SpritesOf(const Handle<Node>& node, bool includeChild) {
    // A null node gives an empty list, so the tiling and offset functions do nothing for it.
    if (!node) {
        return {};
    }
    return includeChild ? node->GetScriptsInChildren<SpriteRenderer>(/*includeInactive=*/true)
                        : node->GetScripts<SpriteRenderer>();
}

float WrapOffset(float offset) {
    return std::abs(offset) > 1 ? 0 : offset;
}

}  // namespace

void GameUtils::SetSortingLayer(const Ref<GameEntity>& entity, std::string_view layerName) {
    // An entity that is null or has no view is passed over here; the sorting order overloads below
    // make no such check and need both.
    if (entity && entity->hasView()) {
        SetSortingLayer(entity->viewObject(), layerName);
    }
}

void GameUtils::SetSortingLayer(const Handle<Node>& sceneObject, std::string_view layerName) {
    // Each pass counts from 0 on its own. For a renderer that both passes find, the number from
    // the second one stays.
    MoveToSortingLayer<Renderer>(*sceneObject, layerName);
    MoveToSortingLayer<SpriteRenderer>(*sceneObject, layerName);
}

void GameUtils::SetSpriteSortingOrder(const Ref<GameEntity>& entity, int sortingOrder) {
    SetSpriteSortingOrder(entity->viewObject(), sortingOrder);
}

void GameUtils::SetSpriteSortingOrder(const Handle<Node>& sceneObject, int sortingOrder) {
    NumberAboveGrid<SpriteRenderer>(*sceneObject, sortingOrder);
}

void GameUtils::SetRendererSortingOrder(const Ref<GameEntity>& entity, int sortingOrder) {
    SetRendererSortingOrder(entity->viewObject(), sortingOrder);
}

void GameUtils::SetRendererSortingOrder(const Handle<Node>& sceneObject, int sortingOrder) {
    NumberAboveGrid<Renderer>(*sceneObject, sortingOrder);
}

int GameUtils::GetBaseSortingOrder(const Ref<GameEntity>& entity) {
    // A z of 1.25 gives -125 and a z of -0.5 gives 50. Truncation puts objects less than a
    // hundredth of a unit apart on the same number at times.
    return Numbers::TruncateToInt(entity->position().z * -SortingOrdersPerUnit);
}

void GameUtils::ChangeLayer(const Handle<Node>& obj, std::string_view layerName) {
    // This is the node's layer, looked up in `Layers`, and not the sorting layer set above.
    obj->SetLayerRecursively(Layers::NameToLayer(layerName));
}

void GameUtils::SetMaterialTiling(const Handle<Node>& transform, Vector2 tiling, bool includeChild) {
    for (const Handle<SpriteRenderer>& sprite : SpritesOf(transform, includeChild)) {
        sprite->tiling = tiling;
    }
}

void GameUtils::SetMaterialOffset(const Handle<Node>& transform, Vector2 offset, bool includeChild) {
    for (const Handle<SpriteRenderer>& sprite : SpritesOf(transform, includeChild)) {
        sprite->textureOffset = offset;
    }
}

void GameUtils::AddOffsetMaterial(const Handle<Node>& transform, Vector2 amount, bool includeChild) {
    for (const Handle<SpriteRenderer>& sprite : SpritesOf(transform, includeChild)) {
        const Vector2 moved = sprite->textureOffset + amount;
        // Each axis wraps on its own, so one starting again leaves the other where it was.
        sprite->textureOffset = {WrapOffset(moved.x), WrapOffset(moved.y)};
    }
}

}  // namespace brinehold
