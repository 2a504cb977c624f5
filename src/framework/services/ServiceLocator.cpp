/*
 * Boots services depth first and keeps those that came up in a list that lookups search by
 * interface type. A batch is offered as a whole first, then each entry has its dependencies booted
 * and injected before it is woken and started itself. Lookups for services that are not started
 * wait in a separate list, which is worked through at the end of each batch. Because Start may
 * load another batch, the loading methods can be entered again while an outer batch is still under
 * way.
 */
#include "framework/services/ServiceLocator.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "framework/services/ServiceDecorator.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

// Runs just before an entry is booted, not for the whole batch up front, so entries ahead of a bad
// one are already running when this throws.
void CheckDeclaration(const ServiceEntry& entry) {
    const std::string name = DescribeService(entry.service.Get());
    if (!entry.service) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceDeclarationError,
                                                   "Invalid interface declared for Service, {0} ({1})",
                                                   {name, entry.type.Name()});
    }
    if (!RefCast<AbstractService>(entry.service)) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceDeclarationError,
                                                   "Service '{0}' is not extending from AbstractService", {name});
    }
}

}  // namespace

ServiceLocator::ServiceLocator()
    : logger(Logger::Factory::Create("Orvanto.Framework.Core.Services.Base.ServiceLocator")) {}

ServiceLocator& ServiceLocator::Instance() {
    return Slot<ServiceLocator>();
}

bool ServiceLocator::LoadServices(const ServiceBatch& services, const ConfigurationFunction& loadPostCallback) {
    // Everything is offered before anything boots, so a service may depend on one that stands
    // later in the same batch.
    for (const ServiceEntry& entry : services) {
        Offer(entry);
    }
    bool allBooted = true;
    for (const ServiceEntry& entry : services) {
        CheckDeclaration(entry);
        // An entry that was already booted as a dependency of an earlier one is passed over and
        // counts as a success.
        if (!HasService(entry.type) && !InitService(entry)) {
            allBooted = false;
        }
    }
    // The first batch to get through its loop sets this, even when some of its services failed. A
    // batch loaded from within a Start gets there before the outer one.
    if (std::exchange(firstRun, false)) {
        booted = true;
    }
    // The callback runs even after a failed boot, and an empty one counts as configured. Deferred
    // lookups come later, so they see its effects.
    const bool configured = !loadPostCallback || loadPostCallback();
    const bool succeeded = allBooted && configured;
    logger->Info("Loading services {0}", succeeded ? "completed successfully!" : "failed!");
    RunServiceAsyncCallbacks();
    return succeeded;
}

// An offer lasts until Destroy, also when the service fails to boot, so a later batch cannot offer
// the same interface again.
void ServiceLocator::Offer(const ServiceEntry& entry) {
    if (!availableServices.emplace(entry.type, entry.service).second) {
        throw ArgumentError("A service was already offered under " + entry.type.Name());
    }
}

// Marks the type as in progress, fills its dependencies and then boots it. If A needs B,
// wipServices grows from [A] to [A, B]; B boots and leaves the list, and only then is A injected
// and booted. If B needed A in turn, InjectDependency would find A in the list and throw.
bool ServiceLocator::InitService(const ServiceEntry& entry) {
    wipServices.push_back(entry.type);
    if (const Ref<AbstractService> service = RefCast<AbstractService>(entry.service)) {
        for (ServiceDependencyField* field : service->Dependencies()) {
            InjectDependency(*service, *field);
        }
    }
    // The type stays marked while its Awake and Start run, so a batch loaded there cannot depend
    // on it: that is reported as a cycle.
    const bool started = BootService(entry);
    std::erase(wipServices, entry.type);
    return started;
}

void ServiceLocator::InjectDependency(const AbstractService& dependant, ServiceDependencyField& field) {
    const TypeId type = field.Dependency;
    // This has to come before the recursion below, which a cycle would otherwise never leave.
    if (std::ranges::count(wipServices, type) > 0) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceCircularDependencyError,
                                                   "Circular dependency found between {0} and {1}",
                                                   {dependant.TypeName(), type.Name()});
    }
    if (!HasService(type)) {
        if (!availableServices.contains(type)) {
            throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceDependencyNotInitializedOrNotFound,
                                                       ErrorSource{dependant.TypeName()}, {type.Name()});
        }
        // The result is not needed: if the boot failed, GetService below throws and the dependant
        // is never woken. A dependency that failed in an earlier attempt is tried again here.
        InitService({type, availableServices.at(type)});
    }
    field.service = GetService(type);
    logger->Info(R"(Injecting service "{0}" as dependency to "{1}")", type.Name(), dependant.TypeName());
}

bool ServiceLocator::BootService(const ServiceEntry& entry) {
    if (HasService(entry.type)) {
        return false;
    }
    try {
        const auto decorator = MakeRef<ServiceDecorator>(entry.service);
        decorator->Awake();
        logger->Info("Service '{0}' is awake!", entry.type.Name());
        decorator->Start();
        logger->Info("Service '{0}' is started!", entry.type.Name());
        // Registration follows a completed Start, so the service cannot be found through the
        // locator during its own Awake and Start. It also puts dependencies ahead of their
        // dependants in the list.
        serviceDict.push_back({entry.type, decorator});
        return true;
    } catch (const std::exception& error) {
        logger->Error("Unable to initialize service {0}", DescribeService(entry.service.Get()), error);
        return false;
    }
}

Ref<IService> ServiceLocator::GetService(TypeId type) const {
    if (const Ref<ServiceDecorator> decorator = Find(type)) {
        return decorator->GetOriginalService();
    }
    const std::string name = type.Name();
    const OrvoException error = OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceNotInitializedOrNotFound,
                                                                     ErrorSource{name}, {name});
    logger->Error("{0}", error.what());
    throw error;
}

bool ServiceLocator::HasService(TypeId type) const {
    return static_cast<bool>(Find(type));
}

bool ServiceLocator::IsServiceStarted(TypeId type) const {
    return GetServiceStatus(type) == ServiceStatus::Started;
}

// A type that is not registered reads as NotStarted, whether it was never offered, failed to boot
// or is still starting.
ServiceStatus ServiceLocator::GetServiceStatus(TypeId type) const {
    const Ref<ServiceDecorator> decorator = Find(type);
    return decorator ? decorator->GetAbstractService()->Status : ServiceStatus::NotStarted;
}

void ServiceLocator::WhenStarted(TypeId type, ServiceCallback callback) {
    if (IsServiceStarted(type)) {
        // Runs in the caller's stack, so an exception from the callback reaches the caller, unlike
        // one from a deferred callback.
        callback(GetService(type));
        return;
    }
    // One entry per type holds its callbacks in the order in which they were asked for.
    const auto waiting = std::ranges::find(serviceLoadActionDict, type, &DeferredLookup::type);
    DeferredLookup& lookup = waiting == serviceLoadActionDict.end()
                                 ? serviceLoadActionDict.emplace_back(DeferredLookup{type, {}})
                                 : *waiting;
    lookup.callbacks.push_back(std::move(callback));
}

void ServiceLocator::RunServiceAsyncCallbacks() {
    // By position, because a callback may defer further lookups or load another batch.
    for (std::size_t position = 0; position < serviceLoadActionDict.size(); ++position) {
        const TypeId type = serviceLoadActionDict.at(position).type;
        if (!IsServiceStarted(type)) {
            continue;
        }
        // The list is taken out before it is run, so a callback that loads another batch, and so
        // enters this method again, cannot cause a second call. The emptied entry stays for later
        // lookups.
        for (const ServiceCallback& callback : std::exchange(serviceLoadActionDict.at(position).callbacks, {})) {
            // Caught for each callback, so that one failure does not keep the others from running.
            try {
                callback(GetService(type));
            } catch (const std::exception& error) {
                logger->Error("Executing a callback for non-loaded yet services throws an exception: {0}", error.what(),
                              error);
            }
        }
    }
}

void ServiceLocator::Destroy() {
    // Iterates over a copy, so a change to serviceDict during a service's Destroy cannot
    // invalidate the loop. The services stay findable until all of them have been destroyed.
    for (const Registration& registration : std::vector(serviceDict)) {
        registration.decorator->Destroy();
    }
    serviceDict.clear();
    availableServices.clear();
    booted = false;
}

Ref<ServiceDecorator> ServiceLocator::Find(TypeId type) const {
    const auto found = std::ranges::find(serviceDict, type, &Registration::type);
    return found == serviceDict.end() ? nullptr : found->decorator;
}

}  // namespace brinehold
