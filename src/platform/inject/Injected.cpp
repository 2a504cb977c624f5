#include "platform/inject/Injected.h"

#include "platform/core/Application.h"
#include "platform/inject/Container.h"

namespace brinehold {

InjectedBase::InjectedBase(const char* id) : id(id) {}
InjectedBase::InjectedBase(const InjectedBase&) = default;
InjectedBase& InjectedBase::operator=(const InjectedBase&) = default;
InjectedBase::~InjectedBase() = default;

void* InjectedBase::Object(TypeId type) const {
    if (watched.expired()) {
        const Container::Resolved resolved = Slot<Container>().Resolve(type, id);
        object = resolved.object.get();
        watched = resolved.object;
        kept = resolved.isKeptByContainer ? nullptr : resolved.object;
    }
    return object;
}

std::shared_ptr<void> InjectedBase::SharedObject(TypeId type) const {
    Object(type);
    return watched.lock();
}

}  // namespace brinehold
