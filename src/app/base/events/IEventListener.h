#pragma once

#include <string>

#include "platform/core/Lifetime.h"

namespace brinehold {

/// Listens on the bus whose payload is a `T`. A class that listens on several buses inherits this once for each.
template <class T = void>
class IEventListener : public virtual LifetimeOwner {
public:
    virtual void Receive(const std::string& eventId, const T& value) = 0;
};

/// Listens on the string bus, where an event is an id alone.
template <>
class IEventListener<void> : public virtual LifetimeOwner {
public:
    virtual void Receive(const std::string& eventId) = 0;
};

}  // namespace brinehold
