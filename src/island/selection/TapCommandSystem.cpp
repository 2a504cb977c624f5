#include "island/selection/TapCommandSystem.h"

#include <string>
#include <string_view>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "island/grid/Occupants.h"
#include "island/selection/Squash.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

bool TapCommandSystem::HandleTouchDown(Vector3 screenPos) {
    isTapOnUI = GestureService::IsOnUI();
    if (isTapOnUI) {
        return false;
    }
    pressedBadgeOwner = picker.BadgeOwnerAt(screenPos, nullptr);
    if (const Ref<GameEntity> target = TouchableAt(screenPos)) {
        EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, target);
    } else {
        EventDispatcherService<Variant>::Dispatch(Constants::EVENT_ENTITY_TAP_NOTHING, {});
    }
    return false;
}

bool TapCommandSystem::HandleTouchUp(Vector3 screenPos) {
    Tap(screenPos, Constants::EVENT_ENTITY_TAP_UP, &CommandComponent::onTapCommand);
    return false;
}

bool TapCommandSystem::HandleDoubleTouch(Vector3 screenPos) {
    Tap(screenPos, Constants::EVENT_ENTITY_DOUBLE_TAP, &CommandComponent::onDoubleTapCommand);
    return false;
}

bool TapCommandSystem::HandleTouchHoldEnd(Vector3 /*screenPos*/, float /*holdTime*/) {
    isTapOnUI = false;
    return false;
}

Ref<GameEntity> TapCommandSystem::TouchableAt(Vector3 screenPos) const {
    const Ref<GameEntity> entity = picker.TappedAt(screenPos);
    return entity && Occupants::IsTouchable(*entity) ? entity : nullptr;
}

void TapCommandSystem::Tap(Vector3 screenPos, std::string_view eventId, std::string CommandComponent::*command) {
    const Ref<GameEntity> pressed = std::exchange(pressedBadgeOwner, nullptr);
    if (std::exchange(isTapOnUI, false)) {
        return;
    }
    // The badge that the finger came down on takes the tap: by the lift its card may stand in its place, or another
    // badge that moved under the finger, and the body of whatever stands behind would take it.
    Ref<GameEntity> touched = pressed && Occupants::IsTouchable(*pressed) ? pressed : TouchableAt(screenPos);
    if (!touched) {
        return;
    }
    EventDispatcherService<Ref<GameEntity>>::Dispatch(eventId, touched);
    if (touched->hasObjectData()) {
        const ObjectDataComponent object = touched->objectData();
        ErrorReporting::RecordKey("selected_object_id", object.objectId);
        tutorialService->Notify("tap?" + object.objectId);
        tutorialService->Notify("tap?" + object.typeId);
    }
    if (touched->hasCommand()) {
        // The second of two quick taps is a tap of its own to what does nothing else on a double tap, such as a
        // chest that gives a piece for each.
        const CommandComponent& commands = touched->command();
        const bool isDouble = command == &CommandComponent::onDoubleTapCommand;
        RunCommand(touched,
                   isDouble && commands.onDoubleTapCommand.empty() ? commands.onTapCommand : commands.*command);
    }
}

void TapCommandSystem::RunCommand(const Ref<GameEntity>& entity, const std::string& commandId) {
    const Ref<CommandData> command = dataProvider->GetCommandData(commandId);
    if (!command) {
        return;
    }
    const Ref<GameEntity> cell = entity->hasGrid() ? entity->grid().pivot : nullptr;
    commandSystem->Execute({}, command, entity->position(), cell, entity);
    if (command->type == Constants::COMMAND_PLAY_AUDIO_VISUAL || !entity->hasView()) {
        return;
    }
    if (Occupants::IsPlaced(*entity)) {
        entity->PositionOnCell();
    }
    Squash(*entity);
}

}  // namespace brinehold
