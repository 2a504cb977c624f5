#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class GUIService;
class GameEntity;
class Node;
class RuntimeCurrencyDataService;
class SpeedUpTypeDetails;
class Text;

/// Shows an object's timer for a HUD, and takes the gems that shorten it. Both do nothing unless the timer runs.
class SpeedUpTypeHelper {
public:
    static constexpr char DEFAULT_TRACKED_ITEM[] = "time";
    static constexpr float SPEED_UP_FLASH_LERP_LENGTH = 0.5f;

    void UpdateHUD(const Ref<GameEntity>& entity, const Handle<Text>& timerText,
                   const Action<>& onUpdateHUD = {}) const;
    /// `onSpeedUp` gets the gems paid, which the caller reports to analytics. The entity may be destroyed by then.
    void SpeedUp(Ref<GameEntity> entity, Ref<SpeedUpTypeDetails> speedUpTypeDetails, const Handle<Node>& uiToFlash,
                 const std::string& originScreen, const Action<int>& onSpeedUp = {});

private:
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
