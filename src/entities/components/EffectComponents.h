#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
class Graphic;
class Node;
class SpriteRenderer;

/// The view keeps to another entity's position.
struct EntityFollowComponent {
    Ref<GameEntity> follow;
    /// How many seconds the follower outlives what it follows.
    float disableDelay = 0;
};

/// A straight move from one point to another.
struct MoveToComponent {
    Vector3 StartPos;
    Vector3 EndPos;
    float StartTime = 0;
    float Duration = 0;
    bool IsProjectile = false;
    bool IsDestroyedOnComplete = false;
};

/// A flash of an object's sprites that is fading.
struct Flasher2DComponent {
    /// The overlay amount that each sprite had before the flash, and gets back after it.
    std::vector<float> initialMaterials;
    std::vector<Handle<SpriteRenderer>> flashers;
    /// The present overlay amount.
    float lerpAmount = 0;
    /// The seconds that a fade from 1 to 0 takes.
    float lerpLength = 0;
};

/// The same for the graphics of an interface element.
struct UIFlasherComponent {
    /// Identifies the element, so that a second flash restarts the first.
    int instanceId = 0;
    float lerpAmount = 0;
    float lerpLength = 0;
    std::vector<Handle<Graphic>> graphics;
    std::vector<float> initialMaterials;
};

/// The effects that are attached to an entity, by key.
struct VFXReferencesComponent {
    OrderedMap<std::string, Ref<GameEntity>> vfxReferences;
};

/// The smoke of a damaged ship or fort.
struct ZoneObjectStateVFXComponent {
    Handle<Node> smokeVFX;

    /// Switches the smoke off.
    void Cleanup() const;
};

}  // namespace brinehold
