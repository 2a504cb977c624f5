#pragma once

#include "framework/services/IService.h"
#include "platform/core/Ref.h"

namespace brinehold {

class AbstractService;

/// Takes a service through the steps of its life and keeps its status true.
class ServiceDecorator : public IService {
public:
    /// Throws for a service that does not derive from `AbstractService`.
    explicit ServiceDecorator(Ref<IService> service);

    void Awake() override;
    void Start() override;
    void Destroy() override;

    const Ref<IService>& GetOriginalService() const { return serviceToDecorate; }
    const Ref<AbstractService>& GetAbstractService() const { return serviceAsAbstractService; }

private:
    Ref<IService> serviceToDecorate;
    Ref<AbstractService> serviceAsAbstractService;
};

}  // namespace brinehold
