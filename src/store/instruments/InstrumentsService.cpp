#include "store/instruments/InstrumentsService.h"

#include "framework/logging/Logger.h"
#include "store/instruments/InstrumentsApiAdapters.h"

namespace brinehold {

void InstrumentsService::Awake() {
    locationAdapter = MakeRef<OrvoInstrumentsServiceLocationApiAdapter>();
    timeAdapter = MakeRef<OrvoInstrumentsServiceTimeApiAdapter>();
}

void InstrumentsService::GetPublicIp(Action<const std::string&> successCallback, Action<> errorCallback) {
    const auto answered = [=](const Ref<GetPublicIpResponse>& response) {
        if (response->ipAddress.empty()) {
            Invoke(errorCallback);
        } else {
            Invoke(successCallback, response->ipAddress);
        }
    };
    Attempt("GetPublicIp", errorCallback,
            [&](const Failure& failed) { locationAdapter->GetPublicIp(answered, failed, /*skipValidation=*/true); });
}

void InstrumentsService::GetPublicIpAndLocation(LocationCallback successCallback, Action<> errorCallback) {
    const auto answered = [=](const Ref<GetPublicIpAndLocationResponse>& response) {
        if (response->ipAddress.empty()) {
            Invoke(errorCallback);
        } else {
            Invoke(successCallback, response->ipAddress, response->country, response->location);
        }
    };
    Attempt("GetPublicIpAndLocation", errorCallback, [&](const Failure& failed) {
        locationAdapter->GetPublicIpAndLocation(answered, failed, /*skipValidation=*/true);
    });
}

void InstrumentsService::GetServerTimestamp(Action<std::int64_t> successCallback, Action<> errorCallback) {
    const auto answered = [=](const Ref<GetServerTimestampResponse>& response) {
        Invoke(successCallback, response->responseTimestamp);
    };
    Attempt("GetServerTimestamp", errorCallback,
            [&](const Failure& failed) { timeAdapter->GetServerTimestamp(answered, failed, /*skipValidation=*/true); });
}

void InstrumentsService::Attempt(const char* operation, const Action<>& errorCallback,
                                 const Action<Failure>& call) const {
    try {
        call([errorCallback](const Ref<RestErrorResponse>&) { Invoke(errorCallback); });
    } catch (const std::exception& error) {
        logger->Error("An exception occured during adapter.{0} remote call.", operation, error);
        Invoke(errorCallback);
    }
}

}  // namespace brinehold
