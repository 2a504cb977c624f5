#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/TypeId.h"

namespace brinehold {

/// The compiled half of `Injected`.
class InjectedBase {
public:
    InjectedBase(const InjectedBase&);
    InjectedBase& operator=(const InjectedBase&);
    ~InjectedBase();

protected:
    explicit InjectedBase(const char* id);

    void* Object(TypeId type) const;
    std::shared_ptr<void> SharedObject(TypeId type) const;

private:
    const char* id;
    mutable void* object = nullptr;
    /// Services refer to each other in cycles, so a single is only watched; an object made per request is kept.
    mutable std::weak_ptr<void> watched;
    mutable std::shared_ptr<void> kept;
};

/// A collaborator from the running application's `Container`, resolved on first use. `class T;` is enough to declare
/// one. Destructors must not use it: when the application ends, the collaborator may have gone first.
template <class T>
class Injected : private InjectedBase {
public:
    Injected() : InjectedBase("") {}
    /// The object bound under `id`, which must be a constant.
    explicit Injected(const char* id) : InjectedBase(id) {}

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    T* Get() const { return static_cast<T*>(Object(TypeId::Of<T>())); }
    Ref<T> AsRef() const { return Ref<T>(std::static_pointer_cast<T>(SharedObject(TypeId::Of<T>()))); }
};

}  // namespace brinehold
