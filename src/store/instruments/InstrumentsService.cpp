/*
 * Turns the typed answers of the two adapters into the plain callbacks of IInstrumentsService. A
 * request wraps the caller's callbacks in a handler that judges the answer, then goes through
 * Attempt, which leads both a reported failure and a thrown exception to the error callback. Awake
 * has to run first, because it makes the adapters that the requests use.
 */
#include "store/instruments/InstrumentsService.h"

#include "framework/logging/Logger.h"
#include "store/instruments/InstrumentsApiAdapters.h"

namespace brinehold {

namespace {

/// The purchase screening and the California rules rest on where the player is, so a location answer counts only
/// when its signature holds. The clock's answers are signed with an empty secret, which proves nothing.
constexpr bool SkipLocationValidation = false;
constexpr bool SkipTimeValidation = true;

}  // namespace

void InstrumentsService::Awake() {
    locationAdapter = MakeRef<OrvoInstrumentsServiceLocationApiAdapter>();
    timeAdapter = MakeRef<OrvoInstrumentsServiceTimeApiAdapter>();
}

void InstrumentsService::GetPublicIp(Action<const std::string&> successCallback, Action<> errorCallback) {
    // Captures by copy, as the answer may come after this method has returned; the lambda given to
    // Attempt can capture by reference, since Attempt runs it before returning.
    const auto answered = [=](const Ref<GetPublicIpResponse>& response) {
        if (!response || response->ipAddress.empty()) {
            Invoke(errorCallback);
        } else {
            Invoke(successCallback, response->ipAddress);
        }
    };
    Attempt("An exception occured during adapter.GetPublicIp remote call.", errorCallback,
            [&](const Failure& failed) { locationAdapter->GetPublicIp(answered, failed, SkipLocationValidation); });
}

void InstrumentsService::GetPublicIpAndLocation(LocationCallback successCallback, Action<> errorCallback) {
    const auto answered = [=](const Ref<GetPublicIpAndLocationResponse>& response) {
        // The address alone decides: an answer with an address and an empty country still counts
        // as a success.
        if (!response || response->ipAddress.empty()) {
            Invoke(errorCallback);
        } else {
            Invoke(successCallback, response->ipAddress, response->country, response->location);
        }
    };
    Attempt("An exception occured during adapter.GetPublicIpAndLocation remote call.", errorCallback,
            [&](const Failure& failed) {
                locationAdapter->GetPublicIpAndLocation(answered, failed, SkipLocationValidation);
            });
}

void InstrumentsService::GetServerTimestamp(Action<std::int64_t> successCallback, Action<> errorCallback) {
    const auto answered = [=](const Ref<GetServerTimestampResponse>& response) {
        if (response) {
            Invoke(successCallback, response->responseTimestamp);
        } else {
            Invoke(errorCallback);
        }
    };
    Attempt("An exception occured during adapter.GetServerTimestamp remote call.", errorCallback,
            [&](const Failure& failed) { timeAdapter->GetServerTimestamp(answered, failed, SkipTimeValidation); });
}

void InstrumentsService::Attempt(const char* failureLine, const Action<>& errorCallback,
                                 const Action<Failure>& call) const {
    try {
        // The handler owns a copy of the callback, because a failure may be reported after Attempt
        // has ended. What the error response says is dropped, so callers learn that the request
        // failed but not why.
        call([errorCallback](const Ref<RestErrorResponse>&) { Invoke(errorCallback); });
    } catch (const std::exception& error) {
        logger->Error(failureLine, error);
        Invoke(errorCallback);
    }
}

}  // namespace brinehold
