/*
 * Declares the two ways to authenticate, registering and logging in, as one retrying base class
 * with two small subclasses. The caller starts either with Authenticate, and the subclass supplies
 * only Send, which makes one request through the adapter. The pause and retry state belongs to the
 * single helper object, so each new attempt starts afresh.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "accounts/account/LocalAuthId.h"
#include "framework/http/ExponentialBackOff.h"
#include "framework/rest/RestConsts.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

class IOrvoAccountApiAdapter;
class ITaskSchedulerService;
class Logger;
struct OrvoAccountResponse;

/// One register or log-in, which it repeats after growing pauses while the failures are of a passing kind. It keeps
/// itself alive until it has called back.
class AbstractAuthenticationHelper : public LifetimeOwner,
                                     public std::enable_shared_from_this<AbstractAuthenticationHelper> {
public:
    using SuccessCallback = RestConsts::InternalSuccessHandler<OrvoAccountResponse>;
    using ErrorCallback = RestConsts::InternalErrorHandler;

    static constexpr int MaxRetry = 7;

    void Authenticate(SuccessCallback successCallback, ErrorCallback errorCallback);

protected:
    /// Without a scheduler nothing is retried.
    AbstractAuthenticationHelper(Ref<ITaskSchedulerService> taskSchedulerService,
                                 Ref<IOrvoAccountApiAdapter> apiAdapter, std::string userId);

    // Makes one request. The subclasses override it privately, so outside callers go through
    // Authenticate and its retries.
    virtual void Send(SuccessCallback successCallback, ErrorCallback errorCallback) = 0;

    Ref<IOrvoAccountApiAdapter> apiAdapter;
    std::string userId;

private:
    // Const, so asking whether to retry cannot itself use up a retry.
    bool ShouldRetry(const RestErrorResponse& error) const;
    void ScheduleRetry(const SuccessCallback& successCallback, const ErrorCallback& errorCallback);

    Ref<Logger> logger;
    Ref<ITaskSchedulerService> taskSchedulerService;
    ExponentialBackOff exponentialBackOff;
    // OrvoAccountService makes a new helper for each register or log-in, so this count does not
    // carry over.
    int currentRetry = 0;
};

class RegisterHelper : public AbstractAuthenticationHelper {
public:
    RegisterHelper(Ref<ITaskSchedulerService> taskSchedulerService, Ref<IOrvoAccountApiAdapter> apiAdapter,
                   std::string userId, std::vector<LocalAuthId> localAuthIds);

private:
    void Send(SuccessCallback successCallback, ErrorCallback errorCallback) override;

    // Kept as a member because a repeated Send needs the same identifiers again.
    std::vector<LocalAuthId> localAuthIds;
};

class LoginHelper : public AbstractAuthenticationHelper {
public:
    LoginHelper(Ref<ITaskSchedulerService> taskSchedulerService, Ref<IOrvoAccountApiAdapter> apiAdapter,
                std::string userId, std::string orvoaccountToken);

private:
    void Send(SuccessCallback successCallback, ErrorCallback errorCallback) override;

    // Fixed at construction: a token stored afterwards does not reach a helper already running.
    std::string orvoaccountToken;
};

}  // namespace brinehold
