#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/scene/Script.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

class GUIService;
class RectTransform;

/// Something that flies over the interface on a curve to the counter that receives it, takes that counter's size on the
/// way, and goes back to its pool on arrival. Positions are screen pixels, and the flight runs on real time.
class FloatingUI : public Script {
public:
    /// Looks the view up a frame later, so its panel may still be opening. Without a target it completes there and
    /// then.
    virtual void Move(Vector3 fromPos, GUIService& guiService, const std::string& panelId, const std::string& viewID,
                      float duration, Action<> onComplete = {});
    void Move(Vector3 fromPos, const Handle<RectTransform>& to, float duration, Action<> onComplete = {});
    void Move(Vector3 fromPos, Vector3 toPos, float duration);
    virtual void Animate(Vector3 fromPos, Vector3 toPos, Vector2 size, float duration, Action<> onComplete);
    /// A flight that is stopped or replaced still completes.
    void Stop(bool disable);

protected:
    void Awake() override;
    /// Waits at `fromPos` for `delay` seconds, and then flies for `duration`.
    void MoveAfter(float delay, Vector3 fromPos, GUIService& guiService, const std::string& panelId,
                   const std::string& viewID, float duration, Action<> onComplete);

private:
    void ClearAnimations();

    /// Whether the flight lags across instead of upwards.
    Setting<bool> invert{this, "invert"};
    Handle<RectTransform> rectTransform;
    Tween xAnim;
    Tween yAnim;
    Tween sizeAnim;
};

}  // namespace brinehold
