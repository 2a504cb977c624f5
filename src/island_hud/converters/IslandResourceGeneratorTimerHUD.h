#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class GameEntity;
class SpeedUpTypeHelper;
class Text;

/// The countdown to a resource generator's next charge. It shows only while the generator is empty and its timer
/// has begun to run.
class IslandResourceGeneratorTimerHUD : public Script {
public:
    /// A timer this close to its full length has not started yet.
    static constexpr float NOT_STARTED_MARGIN = 0.5f;

    void Setup(const Ref<GameEntity>& gameEntity);
    void UpdateHUD();
    void SetActive(bool active);

private:
    Child<Text> timerTextMesh{this, "timerTextMesh"};
    Child<Node> container{this, "container"};
    Injected<SpeedUpTypeHelper> speedUpTypeHelper;

    Ref<GameEntity> gameEntity;
};

}  // namespace brinehold
