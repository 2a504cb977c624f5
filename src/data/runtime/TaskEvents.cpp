/*
 * Gives each task type an event name of its own, under which its payload is moved to listeners of
 * the `Variant` dispatcher.
 */
#include "data/runtime/TaskEvents.h"

#include <utility>

#include "app/base/events/EventDispatcherService.h"
#include "platform/core/Format.h"

namespace brinehold {

std::string TaskEvents::IdOf(TaskType type) {
    return Format("event_{0}", EnumName(type));
}

void TaskEvents::Dispatch(TaskType type, Variant payload) {
    EventDispatcherService<Variant>::Dispatch(IdOf(type), std::move(payload));
}

}  // namespace brinehold
