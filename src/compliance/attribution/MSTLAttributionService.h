#pragma once

#include <map>
#include <string>

#include "compliance/attribution/IMSTLAttributionService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class IAnalyticsService;
class IAttributionProvider;
class IPersistencyService;
class IUserService;
struct MSTLAppAttributionData;

/// Keeps the first-install record, which is never rewritten while it can be read, and runs the attribution providers.
class MSTLAttributionService : public AbstractService, public IMSTLAttributionService {
public:
    MSTLAttributionService() : AbstractService("Orvanto.Framework.Services.MSTLAttributionService") {}

    void Awake() override;
    void Start() override;
    void Destroy() override;

    bool IsFirstInstallSession() const override { return isFirstInstallSession; }
    std::int64_t GetFirstInstallTimestamp() const override;

private:
    void LoadOrCreateRecord();
    Ref<MSTLAppAttributionData> ReadRecord() const;
    void StoreRecord(const MSTLAppAttributionData& record);

    ServiceDependency<IPersistencyService> persistencyService{this};
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<IAnalyticsService> analyticsService{this};
    std::map<std::string, Ref<IAttributionProvider>> attributionProviders;
    Ref<MSTLAppAttributionData> appAttributionData;
    bool isFirstInstallSession = false;
};

}  // namespace brinehold
