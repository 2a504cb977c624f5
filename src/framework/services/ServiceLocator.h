#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/services/AbstractService.h"
#include "framework/services/IService.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeId.h"

namespace brinehold {

class ServiceDecorator;

/// A service and the interface under which it is to be found.
struct ServiceEntry {
    template <class Interface>
    static ServiceEntry Of(std::type_identity_t<Ref<Interface>> service) {
        return {TypeId::Of<Interface>(), service};
    }

    TypeId type;
    Ref<IService> service;
};

using ServiceBatch = std::vector<ServiceEntry>;
using ConfigurationFunction = std::function<bool()>;

/// The registry of the framework's services. It takes them in batches, and wakes and starts each after its
/// dependencies and before the next of the batch. A service's `Start` may load a batch of its own.
class ServiceLocator {
public:
    ServiceLocator();

    static ServiceLocator& Instance();

    /// A service whose `Awake` or `Start` throws is logged and left unregistered; the batch goes on and the result is
    /// false. A wrong declaration (an interface offered twice, a missing or circular dependency) throws.
    bool LoadServices(const ServiceBatch& services, const ConfigurationFunction& loadPostCallback = {});

    /// Throws `OrvoException` while the service is not registered.
    Ref<IService> GetService(TypeId type) const;
    bool HasService(TypeId type) const;
    bool IsServiceStarted(TypeId type) const;
    ServiceStatus GetServiceStatus(TypeId type) const;
    bool IsBooted() const { return booted; }

    template <class T>
    Ref<T> GetService() const {
        return RefCast<T>(GetService(TypeId::Of<T>()));
    }

    template <class T>
    bool HasService() const {
        return HasService(TypeId::Of<T>());
    }

    /// Calls back now when the service is started, and otherwise at the end of the batch that starts it.
    template <class T>
    void GetServiceAsync(Owner owner, Action<Ref<T>> callback) {
        WhenStarted(TypeId::Of<T>(),
                    owner.Bind([callback](const Ref<IService>& service) { callback(RefCast<T>(service)); }));
    }

    /// Destroys and forgets every service, in the order of registration.
    void Destroy();

private:
    using ServiceCallback = Action<const Ref<IService>&>;

    struct Registration {
        TypeId type;
        Ref<ServiceDecorator> decorator;
    };

    struct DeferredLookup {
        TypeId type;
        std::vector<ServiceCallback> callbacks;
    };

    void Offer(const ServiceEntry& entry);
    bool InitService(const ServiceEntry& entry);
    void InjectDependency(const AbstractService& dependant, ServiceDependencyField& field);
    bool BootService(const ServiceEntry& entry);
    void WhenStarted(TypeId type, ServiceCallback callback);
    void RunServiceAsyncCallbacks();
    Ref<ServiceDecorator> Find(TypeId type) const;

    Ref<Logger> logger;
    bool booted = false;
    bool firstRun = true;
    std::vector<Registration> serviceDict;
    std::vector<DeferredLookup> serviceLoadActionDict;
    /// The services whose initialisation is under way; meeting one again is a cycle.
    std::vector<TypeId> wipServices;
    /// Every service that was ever offered, whether or not it booted.
    std::unordered_map<TypeId, Ref<IService>> availableServices;
};

}  // namespace brinehold
