#include "framework/services/AbstractService.h"

#include <typeinfo>
#include <utility>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoErrorRepository.h"
#include "framework/errors/OrvoExceptionHelper.h"

namespace brinehold {

ServiceDependencyField::ServiceDependencyField(AbstractService* owner, TypeId dependency) : Dependency(dependency) {
    owner->dependencies.push_back(this);
}

AbstractService::AbstractService(std::string typeName, Ref<ISubContextDef> contextDef, const ErrorMap& errorMap)
    : logger(Logger::Factory::Create(typeName)), contextDef(std::move(contextDef)), typeName(std::move(typeName)) {
    RegisterOrvoErrorMapToOrvoErrorRepo(errorMap);
}

void AbstractService::RegisterOrvoErrorMapToOrvoErrorRepo(const ErrorMap& errorMap) {
    if (!errorMap.empty()) {
        OrvoErrorRepository::RegisterError(errorMap);
    }
}

void AbstractService::PreAwake() {
    Status = ServiceStatus::Awaking;
    InitSubContextDef();
}

void AbstractService::InitSubContextDef() {
    if (!contextDef) {
        return;
    }
    contextDef->Init();
    std::string reason;
    if (!contextDef->Validate(reason)) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::SdkSubContextCannotBeValidated,
                                                   ErrorSource{typeName}, {reason});
    }
}

std::string DescribeService(const IService* service) {
    if (const auto* named = dynamic_cast<const AbstractService*>(service)) {
        return named->TypeName();
    }
    return service ? typeid(*service).name() : "null";
}

}  // namespace brinehold
