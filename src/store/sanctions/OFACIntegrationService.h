#pragma once

#include <memory>
#include <string>

#include "framework/services/AbstractService.h"
#include "platform/core/Ref.h"
#include "store/sanctions/IOFACIntegrationService.h"

namespace brinehold {

class IAnalyticsService;
class IEngineTimeWrapper;
class IInstrumentsService;
class IOFACHalvornAdapter;

/// Checks the place of the player against sanctions before a purchase: it finds the device's public address and asks
/// the payments risk service about it. An answer is reused for ten minutes. Every failure lets the purchase go on;
/// only an explicit rejection of the address answers false.
class OFACIntegrationService : public AbstractService, public IOFACIntegrationService {
public:
    /// The collaborators that are not given are found when they are needed: the instruments and analytics services
    /// in the service locator, the risk service's client when the service wakes.
    explicit OFACIntegrationService(Ref<IInstrumentsService> instrumentsService = {},
                                    Ref<IAnalyticsService> analyticsService = {}, Ref<IOFACHalvornAdapter> adapter = {},
                                    std::shared_ptr<IEngineTimeWrapper> engineTimeWrapper = {});

    void Awake() override;
    void Start() override;
    void Destroy() override {}

    void CheckIp(const std::string& ipToCheck, Action<bool> resultCallback) override;
    void CheckStatusForClient(Action<bool> resultCallback) override;

    /// What it knows of one address: whether the risk service gave it a real verdict, and which.
    class IpValidatorHelper {
    public:
        IpValidatorHelper(std::string ip, Ref<IOFACHalvornAdapter> adapter, Ref<Logger> logger)
            : ip(std::move(ip)), adapter(std::move(adapter)), logger(std::move(logger)) {}

        /// The helper lives on in the callbacks, as a newer check may replace it meanwhile.
        static void Check(const Ref<IpValidatorHelper>& helper, Action<bool> resultCallback);

        bool ReceivedValidResponse = false;
        std::string LastResponseAction = "unknown";

    private:
        std::string ip;
        Ref<IOFACHalvornAdapter> adapter;
        Ref<Logger> logger;
    };

private:
    Ref<IInstrumentsService> Instruments() const;
    void Report(bool allowed) const;

    Ref<IInstrumentsService> instrumentsService;
    Ref<IAnalyticsService> analyticsService;
    Ref<IOFACHalvornAdapter> adapter;
    std::shared_ptr<IEngineTimeWrapper> engineTimeWrapper;
    double remoteLastCalledTime = 0;
    Ref<IpValidatorHelper> ipValidatorHelper;
};

}  // namespace brinehold
