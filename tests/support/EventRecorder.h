/*
 * Test listeners that subscribe themselves to the given ids on construction and append whatever
 * the dispatcher hands them, so a test can compare the lists afterwards. Nothing is filtered or
 * cleared between events.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/events/EventDispatcherService.h"

namespace brinehold {

/// Keeps what is dispatched under the given ids on the bus of `T`, in order.
template <class T = void>
class EventRecorder : public IEventListener<T> {
public:
    EventRecorder(std::initializer_list<std::string_view> eventIds) {
        for (const std::string_view eventId : eventIds) {
            EventDispatcherService<T>::Subscribe(this, eventId);
        }
    }

    void Receive(const std::string& eventId, const T& value) override {
        // Both lists grow together, so ids[i] belongs to values[i].
        ids.push_back(eventId);
        values.push_back(value);
    }

    std::vector<std::string> ids;
    std::vector<T> values;
};

// Events without a value need their own form, as neither a reference to void nor a vector of void
// can exist.
template <>
class EventRecorder<void> : public IEventListener<> {
public:
    EventRecorder(std::initializer_list<std::string_view> eventIds) {
        for (const std::string_view eventId : eventIds) {
            EventDispatcherService<>::Subscribe(this, eventId);
        }
    }

    void Receive(const std::string& eventId) override { ids.push_back(eventId); }

    std::vector<std::string> ids;
};

}  // namespace brinehold
