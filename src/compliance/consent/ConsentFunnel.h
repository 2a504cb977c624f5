/*
 * Declares the reporter that the dialog code notifies; it keeps no record of earlier steps, so
 * calls may come in any order.
 */
#pragma once

#include <string>

#include "compliance/dialogs/ComplianceDialogType.h"
#include "framework/logging/Logger.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IAnalyticsService;

/// Reports each step through the legal dialogs as the analytics event "gdpr_funnel".
class ConsentFunnel {
public:
    // The logger must not be null, because it is what reports a missing analytics service.
    ConsentFunnel(Ref<IAnalyticsService> analyticsService, Ref<Logger> logger);

    void SendGdprClientAnalyticsEvent(const std::string& type, const std::string& step,
                                      const std::string& legalVersion = "") const;
    void OnDialogShow(ComplianceDialogType dialogType) const;
    void OnDialogHide(ComplianceDialogType dialogType, bool closeAction) const;

private:
    Ref<IAnalyticsService> analyticsService;
    Ref<Logger> logger;
};

}  // namespace brinehold
