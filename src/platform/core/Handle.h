#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Lifetime.h"
#include "platform/core/TypeId.h"

namespace brinehold {

/// Points at a scene node, a script or any other `LifetimeOwner` without owning it.
/// It reads as empty once the object is destroyed, and using it then throws `NullReferenceError`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), owner(object) {}

    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Handle(const Handle<Derived>& other) : object(other.Get()), owner(other.GetOwner()) {}

    T* operator->() const {
        if (!owner.IsAlive()) {
            ThrowNullReference(TypeId::Of<T>());
        }
        return object;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return owner.IsAlive(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    /// The object, or null when it is gone.
    T* Get() const { return owner.IsAlive() ? object : nullptr; }
    const Owner& GetOwner() const { return owner; }

private:
    T* object = nullptr;
    Owner owner;
};

/// The same object as a `To`; empty when it is not one.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& from) {
    return dynamic_cast<To*>(from.Get());
}

}  // namespace brinehold
