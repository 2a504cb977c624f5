#pragma once

#include <string>

#include "accounts/experiments/HalvornVeskAdapterConsts.h"
#include "accounts/experiments/VeskMessages.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IHttpAdapter;
class Logger;

namespace HalvornVeskUtils {

inline std::string GetDefaultEnvironment() {
    return HalvornVeskAdapterConsts::Api::EnvironmentProduction;
}

inline bool IsValidEnvironmentName(const std::string& name) {
    return name == HalvornVeskAdapterConsts::Api::EnvironmentProduction;
}

}  // namespace HalvornVeskUtils

class IHalvornVeskAdapter {
public:
    using SuccessHandler = HalvornVeskAdapterConsts::InternalVeskGetAssignmentsSuccessHandler;
    using ErrorHandler = HalvornVeskAdapterConsts::InternalVeskGetAssignmentsErrorHandler;

    virtual ~IHalvornVeskAdapter() = default;

    virtual std::string GetCurrentEnvironment() const = 0;
    /// Fills in who is asking. `id` is the caller's own, and comes back in the handler.
    virtual void GetAssignments(const std::string& id, const std::string& hxid, VeskGetAssignmentsRequest request,
                                SuccessHandler successHandler, ErrorHandler errorHandler) = 0;
};

/// The framework's client of the parent company's offer and experiment service.
class HalvornVeskAdapter : public IHalvornVeskAdapter {
public:
    /// An override that is not a valid environment is ignored.
    HalvornVeskAdapter(std::string appId, std::string clientId, const std::string& environmentOverride,
                       float timeoutSeconds);

    std::string GetCurrentEnvironment() const override { return environment; }
    void GetAssignments(const std::string& id, const std::string& hxid, VeskGetAssignmentsRequest request,
                        SuccessHandler successHandler, ErrorHandler errorHandler) override;

private:
    std::string appId;
    std::string clientId;
    std::string environment;
    Ref<Logger> logger;
    Ref<IHttpAdapter> httpAdapter;
};

}  // namespace brinehold
