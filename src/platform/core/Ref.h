#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/TypeId.h"

namespace brinehold {

/// Shared ownership of a record, an entity or a service. Two `Ref`s are equal when they hold the same object.
/// Using an empty one throws `NullReferenceError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> object) : object(std::move(object)) {}

    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : object(other.Shared()) {}

    T* operator->() const {
        T* pointer = object.get();
        if (!pointer) {
            ThrowNullReference(TypeId::Of<T>());
        }
        return pointer;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object.get() != nullptr; }
    bool operator==(const Ref& other) const { return object.get() == other.object.get(); }

    /// The object, or null.
    T* Get() const { return object.get(); }
    const std::shared_ptr<T>& Shared() const { return object; }

private:
    std::shared_ptr<T> object;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    // `std::make_shared` is several times slower to compile, and this is instantiated in nearly every file.
    return Ref<T>(std::shared_ptr<T>(new T(std::forward<Args>(args)...)));
}

/// The same object as a `To`; empty when it is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(std::dynamic_pointer_cast<To>(from.Shared()));
}

}  // namespace brinehold

template <class T>
struct std::hash<brinehold::Ref<T>> {
    std::size_t operator()(const brinehold::Ref<T>& ref) const { return std::hash<T*>()(ref.Get()); }
};
