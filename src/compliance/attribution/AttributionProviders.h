#pragma once

#include <string>
#include <utility>

#include "framework/services/IService.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IAnalyticsService;
class IMSTLAttributionService;
class IPersistencyService;

/// A partner that tells where an installation came from. The attribution service wakes, starts and destroys it.
class IAttributionProvider : public virtual IService {
public:
    virtual std::string GetProviderId() const = 0;
};

class AbstractAttributionProvider : public IAttributionProvider {
public:
    AbstractAttributionProvider(IMSTLAttributionService& attributionService,
                                Ref<IPersistencyService> persistencyService, Ref<IAnalyticsService> analyticsService)
        : attributionService(attributionService),
          persistencyService(std::move(persistencyService)),
          analyticsService(std::move(analyticsService)) {}

protected:
    IMSTLAttributionService& attributionService;
    Ref<IPersistencyService> persistencyService;
    Ref<IAnalyticsService> analyticsService;
};

/// The older partner, whose SDK is not part of the game: it only announces its start.
class AdjustAttributionProvider : public AbstractAttributionProvider {
public:
    using AbstractAttributionProvider::AbstractAttributionProvider;

    std::string GetProviderId() const override { return "ADJUST"; }
    void Awake() override {}
    void Start() override;
    void Destroy() override;
};

}  // namespace brinehold
