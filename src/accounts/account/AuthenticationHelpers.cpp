/*
 * Sends a register or login request and tries again after failures that may pass. Authenticate
 * calls the derived class's Send; on an error, ShouldRetry decides between scheduling another
 * Authenticate with the same callbacks and handing the error to the caller. A success goes
 * straight to the caller's callback.
 */
#include "accounts/account/AuthenticationHelpers.h"

#include <utility>

#include "accounts/account/OrvoOrvoAccountApiAdapter.h"
#include "framework/logging/Logger.h"
#include "framework/rest/RestErrorResponse.h"
#include "framework/scene/ITaskSchedulerService.h"

namespace brinehold {

AbstractAuthenticationHelper::AbstractAuthenticationHelper(Ref<ITaskSchedulerService> taskSchedulerService,
                                                           Ref<IOrvoAccountApiAdapter> apiAdapter, std::string userId)
    : apiAdapter(std::move(apiAdapter)),
      userId(std::move(userId)),
      logger(Logger::Factory::Create("Orvanto.Framework.Services.AbstractAuthenticationHelper")),
      taskSchedulerService(std::move(taskSchedulerService)) {}

void AbstractAuthenticationHelper::Authenticate(SuccessCallback successCallback, ErrorCallback errorCallback) {
    // Holding self keeps the helper alive until the answer arrives, even if the caller has let go
    // of it. The helper must therefore already be owned by a Ref when this is called.
    Send(successCallback, [=, self = shared_from_this()](const Ref<RestErrorResponse>& error) {
        if (self->ShouldRetry(*error)) {
            self->ScheduleRetry(successCallback, errorCallback);
        } else {
            Invoke(errorCallback, error);
        }
    });
}

// Any other error is passed on at once, and without a scheduler there are no retries. Nothing here
// sets currentRetry back, so a second Authenticate on the same helper has only the retries that
// the first one left.
bool AbstractAuthenticationHelper::ShouldRetry(const RestErrorResponse& error) const {
    const bool isTransient = error.errorType == HttpError::Timeout || error.errorType == HttpError::Network;
    return isTransient && taskSchedulerService && currentRetry < MaxRetry;
}

void AbstractAuthenticationHelper::ScheduleRetry(const SuccessCallback& successCallback,
                                                 const ErrorCallback& errorCallback) {
    const int milliseconds = exponentialBackOff.Next();
    logger->Debug("will schedule retry with timout: {0}", milliseconds);
    taskSchedulerService->ScheduleTaskRealtime(this, static_cast<float>(milliseconds), [=, self = shared_from_this()] {
        // Counted before the request is sent again, so that the next ShouldRetry already sees this
        // attempt.
        ++self->currentRetry;
        self->Authenticate(successCallback, errorCallback);
    });
}

RegisterHelper::RegisterHelper(Ref<ITaskSchedulerService> taskSchedulerService, Ref<IOrvoAccountApiAdapter> apiAdapter,
                               std::string userId, std::vector<LocalAuthId> localAuthIds)
    : AbstractAuthenticationHelper(std::move(taskSchedulerService), std::move(apiAdapter), std::move(userId)),
      localAuthIds(std::move(localAuthIds)) {}

// Runs once per attempt and builds the request afresh from the stored fields, so they must stay
// intact between retries.
void RegisterHelper::Send(SuccessCallback successCallback, ErrorCallback errorCallback) {
    RegisterRequest request(userId);
    request.localAuthIDs = localAuthIds;
    apiAdapter->Register(request, successCallback, errorCallback, /*skipValidation=*/false);
}

LoginHelper::LoginHelper(Ref<ITaskSchedulerService> taskSchedulerService, Ref<IOrvoAccountApiAdapter> apiAdapter,
                         std::string userId, std::string orvoaccountToken)
    : AbstractAuthenticationHelper(std::move(taskSchedulerService), std::move(apiAdapter), std::move(userId)),
      orvoaccountToken(std::move(orvoaccountToken)) {}

void LoginHelper::Send(SuccessCallback successCallback, ErrorCallback errorCallback) {
    LoginRequest request(userId);
    request.orvoAccountToken = orvoaccountToken;
    apiAdapter->Login(request, successCallback, errorCallback, /*skipValidation=*/false);
}

}  // namespace brinehold
