/*
 * Keeps one provider for each identifier key and reads identifiers through it. Start registers the
 * built-in providers, queues the keys of those that need initializing, then initializes the queued
 * ones. As each reports back its key leaves the queue, and the service announces readiness when
 * the queue is empty.
 */
#include "compliance/core/MSTLPersonalDataAccessService.h"

#include "compliance/core/DataAccessProviders.h"
#include "compliance/core/MSTLCoreComplianceService.h"
#include "framework/context/Context.h"

namespace brinehold {

void MSTLPersonalDataAccessService::Start() {
    // A missing setting counts as true.
    const bool flagUseAppSetIDForVendorID =
        Context::GetInstance()
            .GetData<bool>(MSTLCoreComplianceService::ContextName, "UseAppSetIDForVendorID")
            .value_or(true);
    AddDataAccessProvider(MakeRef<DeviceIdAccessProvider>());
    AddDataAccessProvider(MakeRef<PlatformAdvertisingIdAccessProvider>());
    AddDataAccessProvider(MakeRef<PlatformVendorIdAccessProvider>(flagUseAppSetIDForVendorID));
    // Comes after every registration above. If a provider completed at once while others were
    // still unregistered, the queue would be empty and readiness would be announced too early.
    InitializeProviders();
}

Variant MSTLPersonalDataAccessService::GetData(const std::string& dataKey) const {
    const Ref<IPersonalDataAccessProvider> provider = GetDataAccessProvider(dataKey);
    return provider ? provider->Data() : Variant();
}

Ref<IPersonalDataAccessProvider> MSTLPersonalDataAccessService::GetDataAccessProvider(const std::string& key) const {
    // The check comes first because at() throws for a missing key.
    return HasDataAccessProvider(key) ? dataAccessProviders.at(key) : nullptr;
}

void MSTLPersonalDataAccessService::AddDataAccessProvider(Ref<IPersonalDataAccessProvider> provider) {
    // A null provider yields an empty key, so one test rejects both null and unnamed providers.
    const std::string key = provider ? provider->Key() : "";
    if (key.empty() || HasDataAccessProvider(key)) {
        return;
    }
    // Registered before its initialization has run, so a lookup can already return a provider that
    // is still initializing.
    dataAccessProviders.emplace(key, provider);
    if (provider->HasInitializer()) {
        logger->Debug("Adding DataAccessProvider to queue to initialize it: {0}", key);
        initializeProviderInProgressList.push_back(key);
    }
}

void MSTLPersonalDataAccessService::InitializeProviders() {
    if (initializeProviderInProgressList.empty()) {
        logger->Debug("No DataAccessProvider needed to initialize. Service is ready.");
        OnServiceInitialized.Raise();
        return;
    }
    logger->Debug("Initializing DataAccessProviders.");
    // Walks a copy, because a provider that completes inside Initialize erases its key from the
    // member list and would invalidate the loop.
    for (const std::string& key : std::vector(initializeProviderInProgressList)) {
        logger->Debug("Initializing DataAccessProvider: {0}", key);
        GetDataAccessProvider(key)->Initialize(Owner(this).Bind(
            [this, key](bool success, const std::string& error) { OnProviderInitialized(key, success, error); }));
    }
}

void MSTLPersonalDataAccessService::OnProviderInitialized(const std::string& key, bool success,
                                                          const std::string& error) {
    logger->Debug("Initialization of DataAccessProvider completed {0}, with status: {1} {2}", key,
                  success ? "Success" : "Failure", error);
    // Success and failure are treated alike. With two keys queued, the first completion leaves one
    // and does nothing more; the second empties the list and raises the event.
    std::erase(initializeProviderInProgressList, key);
    if (initializeProviderInProgressList.empty()) {
        logger->Debug("All DataAccessProvider has been initialized. Service is ready.");
        OnServiceInitialized.Raise();
    }
}

}  // namespace brinehold
