#pragma once

#include <cstdint>
#include <string>

#include "data/records/common/FloatRange.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Node;
class ViewSceneComponent;
struct SceneObjectHUDData;

/// The identity of a game object.
struct ObjectDataComponent {
    /// Names the static record.
    std::string objectId;
    std::string typeId;
    /// Names this one object, and is kept in the save.
    std::uint64_t uniqueId = 0;
    int level = 0;
};

/// The keys of the game context's two entity indices.
struct IdComponent {
    int EntityId = 0;
    std::string GameId;
};

/// The asset that the entity's view was made from.
struct ResourceComponent {
    std::string path;
};

/// What shows the entity in the scene.
struct ViewComponent {
    Handle<Node> view;
    /// Where the entity's world-space HUDs hang.
    Handle<Node> HUDPivot;
    Handle<ViewSceneComponent> viewSceneComponent;
};

/// A bare node for `MoveToComponent` to move.
struct SceneObjectComponent {
    Handle<Node> SceneObject;
};

/// The ids of the commands that an object runs on its triggers; empty for none.
struct CommandComponent {
    std::string onDiscoverCommand;
    std::string onSpawnCommand;
    std::string onTapCommand;
    std::string onDoubleTapCommand;
    std::string onDestroyCommand;
    std::string onTimeoutCommand;
    std::string onLevelLoadCommand;
    std::string onShipCollectCommand;
    std::string onHarvestCommand;
    std::string onPremiumUnlockCommand;
};

/// The timer that runs an object's timeout command.
struct TimedCommandComponent {
    bool enabled = false;
    bool isTimeScalable = false;
    float remainingTime = 0;
    float maxTime = 0;
    int repeatCommand = 0;
    FloatRange timeout;
    bool disableOnTimeout = false;
    bool forwardTimeOnTimeout = false;
    bool disableSkipButton = false;
};

/// The entity is destroyed when its time runs out.
struct AutoDestroyComponent {
    float remainingTime = 0;
    bool ignoreTimescale = false;
};

/// Which HUDs an object shows.
struct ObjectHUDComponent {
    Ref<SceneObjectHUDData> HudsData;
    bool CanShowSelected = true;
};

/// The sound that is played when the entity is destroyed.
struct ObjectOnDestroyAudioComponent {
    std::string destroyAudioId;
};

/// An object that belongs to the play session in which it was made.
struct SessionVolatileComponent {
    int sessionNumber = 0;
};

}  // namespace brinehold
