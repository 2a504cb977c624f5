#pragma once

#include <string>
#include <string_view>

#include "app/base/gestures/GestureHandlers.h"
#include "island/grid/GridPicker.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class TutorialService;
struct CommandComponent;

/// Announces touches and taps on entities, tells the tutorial of them, and runs the tapped object's command. It serves
/// islands and the sea, and consumes no gesture. A badge that stands for its object takes the taps on it first, for
/// that object: a badge hides what lies behind it, which a tap there would otherwise reach unseen.
class TapCommandSystem : public ITouchHandler, public ITouchHoldHandler {
public:
    bool HandleTouchDown(Vector3 screenPos) override;
    bool HandleTouchUp(Vector3 screenPos) override;
    bool HandleDoubleTouch(Vector3 screenPos) override;
    bool HandleTouchHoldStart(Vector3, float) override { return false; }
    bool HandleTouchHold(Vector3, float) override { return false; }
    bool HandleTouchHoldEnd(Vector3 screenPos, float holdTime) override;

private:
    Ref<GameEntity> TouchableAt(Vector3 screenPos) const;
    void Tap(Vector3 screenPos, std::string_view eventId, std::string CommandComponent::*command);
    void RunCommand(const Ref<GameEntity>& entity, const std::string& commandId);

    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
    Injected<CommandSystem> commandSystem;
    GridPicker picker;

    bool isTapOnUI = false;
    /// The object whose badge the finger came down on. Selecting it may swap that badge for its card before the
    /// finger lifts, and a badge that walks with its object may move off the finger: the tap still belongs to it.
    Ref<GameEntity> pressedBadgeOwner;
};

}  // namespace brinehold
