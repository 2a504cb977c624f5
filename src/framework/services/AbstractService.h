#pragma once

#include <string>
#include <vector>

#include "framework/errors/OrvoError.h"
#include "framework/logging/Logger.h"
#include "framework/services/IService.h"
#include "framework/services/ISubContextDef.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeId.h"

namespace brinehold {

class AbstractService;

enum class ServiceStatus { NotStarted, Awaking, Awake, Starting, Started, Destroying, Destroyed };

/// What the service locator sees of a `ServiceDependency`.
class ServiceDependencyField {
public:
    ServiceDependencyField(AbstractService* owner, TypeId dependency);
    ServiceDependencyField(const ServiceDependencyField&) = delete;
    ServiceDependencyField& operator=(const ServiceDependencyField&) = delete;

    const TypeId Dependency;
    Ref<IService> service;
};

/// A field that the service locator fills with the service registered under `T`, before the owner wakes:
/// `ServiceDependency<IUserService> userService{this};`. The header needs only a forward declaration of `T`.
template <class T>
class ServiceDependency : private ServiceDependencyField {
public:
    explicit ServiceDependency(AbstractService* owner) : ServiceDependencyField(owner, TypeId::Of<T>()) {}

    Ref<T> Get() const { return RefCast<T>(service); }
    T* operator->() const { return &*Get(); }
    explicit operator bool() const { return static_cast<bool>(service); }
};

/// The base of every framework service: its status, its logger, its dependencies and the check of its configuration.
/// A service derives from this and from its own service interface.
class AbstractService : public virtual LifetimeOwner {
public:
    /// The dotted name that the service goes by in logs and errors.
    const std::string& TypeName() const { return typeName; }
    /// In the order of their declaration.
    const std::vector<ServiceDependencyField*>& Dependencies() const { return dependencies; }

    void PreAwake();
    void PostAwake() { Status = ServiceStatus::Awake; }
    void PreStart() { Status = ServiceStatus::Starting; }
    void PostStart() { Status = ServiceStatus::Started; }
    void PreDestroy() { Status = ServiceStatus::Destroying; }
    void PostDestroy() { Status = ServiceStatus::Destroyed; }

    ServiceStatus Status = ServiceStatus::NotStarted;

protected:
    /// `errorMap` holds the service's own error codes, which join the error registry.
    explicit AbstractService(std::string typeName, Ref<ISubContextDef> contextDef = {}, const ErrorMap& errorMap = {});

    Ref<Logger> logger;
    Ref<ISubContextDef> contextDef;

private:
    friend class ServiceDependencyField;

    static void RegisterOrvoErrorMapToOrvoErrorRepo(const ErrorMap& errorMap);
    void InitSubContextDef();

    std::string typeName;
    std::vector<ServiceDependencyField*> dependencies;
};

/// The name of any service for a message, also of one that is absent or no `AbstractService`.
std::string DescribeService(const IService* service);

}  // namespace brinehold
