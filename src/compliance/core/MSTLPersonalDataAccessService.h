/*
 * Declares the registry of identifier providers, along with the list of keys whose initialization
 * is still pending. Reads go through the map, while readiness depends on the list alone.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "compliance/core/IMSTLPersonalDataAccessService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Holds the identifiers' providers. It is ready once each has finished initializing, successfully or not.
class MSTLPersonalDataAccessService : public AbstractService, public IMSTLPersonalDataAccessService {
public:
    MSTLPersonalDataAccessService() : AbstractService("Orvanto.Framework.Services.MSTLPersonalDataAccessService") {}

    void Awake() override {}
    void Start() override;
    void Destroy() override {}

    const DataAccessLinks& DataLinks() const override { return dataLinks; }
    Variant GetData(const std::string& dataKey) const override;
    Ref<IPersonalDataAccessProvider> GetDataAccessProvider(const std::string& key) const override;
    void AddDataAccessProvider(Ref<IPersonalDataAccessProvider> provider) override;
    // Removing an unknown key does nothing. Once a key is removed, another provider can be added
    // under it.
    void RemoveDataAccessProvider(const std::string& dataKey) override { dataAccessProviders.erase(dataKey); }
    bool HasDataAccessProvider(const std::string& dataKey) const override {
        return dataAccessProviders.contains(dataKey);
    }

private:
    void InitializeProviders();
    void OnProviderInitialized(const std::string& key, bool success, const std::string& error);

    // Keys come from each provider's own Key() and are never empty.
    std::map<std::string, Ref<IPersonalDataAccessProvider>> dataAccessProviders;
    DataAccessLinks dataLinks;
    // A key enters when a provider with an initializer is added, and leaves when that provider
    // reports completion, even a failed one.
    std::vector<std::string> initializeProviderInProgressList;
};

}  // namespace brinehold
