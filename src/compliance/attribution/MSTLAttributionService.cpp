#include "compliance/attribution/MSTLAttributionService.h"

#include "accounts/user/IUserService.h"
#include "analytics/service/IAnalyticsService.h"
#include "compliance/attribution/AttributionProviders.h"
#include "compliance/attribution/MSTLAppAttributionData.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/utilities/DateTimeUtils.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"

namespace brinehold {

using namespace MSTLAttributionServiceConsts;

void MSTLAttributionService::Awake() {
    isFirstInstallSession = userService->IsFirstInstall();
}

void MSTLAttributionService::Start() {
    const auto adjust = MakeRef<AdjustAttributionProvider>(*this, persistencyService.Get(), analyticsService.Get());
    attributionProviders[adjust->GetProviderId()] = adjust;
    LoadOrCreateRecord();
    for (const auto& [id, provider] : attributionProviders) {
        provider->Awake();
        provider->Start();
    }
}

void MSTLAttributionService::Destroy() {
    appAttributionData = nullptr;
    for (const auto& [id, provider] : attributionProviders) {
        provider->Destroy();
    }
    attributionProviders.clear();
}

std::int64_t MSTLAttributionService::GetFirstInstallTimestamp() const {
    return appAttributionData ? appAttributionData->FirstInstallTimestamp : -1;
}

void MSTLAttributionService::LoadOrCreateRecord() {
    if (isFirstInstallSession) {
        StoreRecord({DateTimeUtils::GetCurrentEpochSeconds(), CurrentAttributionSystemVersion});
        return;
    }
    appAttributionData = ReadRecord();
    if (!appAttributionData) {
        StoreRecord({DefaultAttributionTimestamp, MSTLAttributionSystemVersion::Version1});
    }
}

Ref<MSTLAppAttributionData> MSTLAttributionService::ReadRecord() const {
    const std::string text = persistencyService->GetString(PersistencyAppAttributionData);
    if (Strings::IsBlank(text)) {
        return nullptr;
    }
    try {
        return FromJson<Ref<MSTLAppAttributionData>>(text);
    } catch (const JsonError& error) {
        logger->Error("The stored attribution record cannot be read, so a new one is made", error);
        return nullptr;
    }
}

void MSTLAttributionService::StoreRecord(const MSTLAppAttributionData& record) {
    appAttributionData = MakeRef<MSTLAppAttributionData>(record);
    try {
        persistencyService->SetString(PersistencyAppAttributionData, ToJson(record), /*flush=*/true);
    } catch (const std::exception& error) {
        logger->Error("Cannot persist app attribution data to disk, exception: {0}", error.what());
    }
}

}  // namespace brinehold
