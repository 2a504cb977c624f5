/*
 * Decides whether a purchase may go on by finding the device's public address and asking the risk
 * service's client about it. The verdict is kept in a helper object together with the time its
 * check began, and later calls answer from that helper while it is fresh. Start makes a first
 * check so that a verdict may already be there when a purchase comes. Awake has to run before any
 * check if no client was passed in, as the helper uses the client without testing it.
 */
#include "store/sanctions/OFACIntegrationService.h"

#include "analytics/service/IAnalyticsService.h"
#include "framework/logging/Logger.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utilities/EngineTimeWrapper.h"
#include "store/instruments/IInstrumentsService.h"
#include "store/sanctions/OFACHalvornAdapter.h"
#include "store/sanctions/OFACIntegrationServiceConsts.h"

namespace brinehold {

using namespace OFACIntegrationServiceConsts;

OFACIntegrationService::OFACIntegrationService(Ref<IInstrumentsService> instrumentsService,
                                               Ref<IAnalyticsService> analyticsService,
                                               Ref<IOFACHalvornAdapter> adapter,
                                               std::shared_ptr<IEngineTimeWrapper> engineTimeWrapper)
    : AbstractService("Orvanto.Framework.Services.OFACIntegrationService"),
      instrumentsService(std::move(instrumentsService)),
      analyticsService(std::move(analyticsService)),
      adapter(std::move(adapter)),
      engineTimeWrapper(engineTimeWrapper ? std::move(engineTimeWrapper) : std::make_shared<EngineTimeWrapper>()) {}

void OFACIntegrationService::Awake() {
    if (!adapter) {
        adapter = MakeRef<OFACHalvornAdapter>();
    }
}

void OFACIntegrationService::Start() {
    CheckStatusForClient(
        [this](bool allowed) { logger->Debug("OFAC Halvorn initial check result status: {0}", allowed); });
}

void OFACIntegrationService::CheckIp(const std::string& ipToCheck, Action<bool> resultCallback) {
    // This helper is never stored in the service, so a check of an arbitrary address leaves the
    // device's own remembered verdict alone.
    IpValidatorHelper::Check(MakeRef<IpValidatorHelper>(ipToCheck, adapter, logger), std::move(resultCallback));
}

void OFACIntegrationService::CheckStatusForClient(Action<bool> resultCallback) {
    // The paths below all finish through this wrapper, so a reused or assumed answer is reported
    // to analytics just like a fresh one.
    const Action<bool> answer = [this, resultCallback](bool allowed) {
        Report(allowed);
        Invoke(resultCallback, allowed);
    };
    const Ref<IInstrumentsService> instruments = Instruments();
    if (!instruments) {
        logger->Error("Unable to process request when the service is not initialized yet");
        answer(true);
        return;
    }
    const double now = engineTimeWrapper->GetRealtimeSinceStartup();
    const double elapsed = now - remoteLastCalledTime;
    // Reuse needs a helper with an accepted verdict and a check begun at most 600 seconds ago.
    // With a check begun at 100, a call at 700 still reuses it and a call at 701 asks again. A
    // time of 0 means that no check has begun.
    if (ipValidatorHelper && ipValidatorHelper->ReceivedValidResponse && remoteLastCalledTime > 0 &&
        elapsed <= DefaultRefreshClientOFACStatusIntervalSeconds) {
        logger->Debug("Waiting for cooldown period in order to make a new request, elapsed time: {0}", elapsed);
        answer(ipValidatorHelper->LastResponseAction != HalvornOFACActions::Reject);
        return;
    }
    // The interval is counted from the start of the request, not from the arrival of its answer.
    remoteLastCalledTime = now;
    instruments->GetPublicIp(
        [this, answer](const std::string& ip) {
            ipValidatorHelper = MakeRef<IpValidatorHelper>(ip, adapter, logger);
            IpValidatorHelper::Check(ipValidatorHelper, answer);
        },
        [answer] { answer(true); });
}

Ref<IInstrumentsService> OFACIntegrationService::Instruments() const {
    if (instrumentsService) {
        return instrumentsService;
    }
    // A failed lookup becomes null, which the caller treats as "allow". The result is not stored,
    // so a service registered later is found by the next call.
    try {
        return ServiceLocator::Instance().GetService<IInstrumentsService>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void OFACIntegrationService::Report(bool allowed) const {
    Ref<IAnalyticsService> analytics = analyticsService;
    if (!analytics) {
        try {
            analytics = ServiceLocator::Instance().GetService<IAnalyticsService>();
        } catch (const std::exception&) {
            analytics = nullptr;
        }
    }
    if (!analytics) {
        logger->Warn("Analytics service not available");
        return;
    }
    // Report runs before the caller's callback, so an exception leaving it here would keep the
    // purchase from ever getting its answer.
    try {
        analytics->TrackEvent(AnalyticsEvent,
                              {{"type", allowed ? AnalyticsReportStatueEnabled : AnalyticsReportStatueBlocked}});
    } catch (const std::exception& error) {
        logger->Error("An exception thrown during analyticsService.TrackEvent('ofac_iap_status') {0}", error.what());
    }
}

void OFACIntegrationService::IpValidatorHelper::Check(const Ref<IpValidatorHelper>& helper,
                                                      Action<bool> resultCallback) {
    CheckIpRequest request;
    request.Ip = helper->ip;
    // An adapter must hand over a non-null response, as the callback reads it unchecked.
    helper->adapter->CheckIp(
        request,
        [self = helper, resultCallback](const Ref<CheckIpResponse>& response) {
            self->logger->Debug("Received response from Halvorn server: {0} ({1})", response->Action, response->Detail);
            self->ReceivedValidResponse = response->IsActionValid();
            self->LastResponseAction = response->Action;
            // "screen", "unknown" and an empty action all give true; just "reject" gives false.
            Invoke(resultCallback, response->Action != HalvornOFACActions::Reject);
        },
        [resultCallback](const Ref<RestErrorResponse>&) { Invoke(resultCallback, true); });
}

}  // namespace brinehold
