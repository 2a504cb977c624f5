/*
 * Runs each step of a service's life between the matching Pre and Post hooks of its
 * AbstractService side. Both members refer to one object, seen through two types.
 */
#include "framework/services/ServiceDecorator.h"

#include <utility>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

// The cast reads the member, because the parameter has been moved from by then; serviceToDecorate
// must therefore stay declared first.
ServiceDecorator::ServiceDecorator(Ref<IService> service)
    : serviceToDecorate(std::move(service)), serviceAsAbstractService(RefCast<AbstractService>(serviceToDecorate)) {
    if (!serviceAsAbstractService) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceDeclarationError,
                                                   "Invalid service passed to ServiceDecorator: {0} ",
                                                   {DescribeService(serviceToDecorate.Get())});
    }
}

// If the service's own step throws, the exception passes straight through and PostAwake does not
// run.
void ServiceDecorator::Awake() {
    serviceAsAbstractService->PreAwake();
    serviceToDecorate->Awake();
    serviceAsAbstractService->PostAwake();
}

void ServiceDecorator::Start() {
    serviceAsAbstractService->PreStart();
    serviceToDecorate->Start();
    serviceAsAbstractService->PostStart();
}

void ServiceDecorator::Destroy() {
    serviceAsAbstractService->PreDestroy();
    serviceToDecorate->Destroy();
    serviceAsAbstractService->PostDestroy();
}

}  // namespace brinehold
