/*
 * Turns what happens to the legal dialogs into analytics events that share one name and differ by
 * type and step. The show and hide hooks choose the type and step, then go through
 * SendGdprClientAnalyticsEvent, which can also be called directly. A lost event is logged and
 * never stops the caller's flow.
 */
#include "compliance/consent/ConsentFunnel.h"

#include <optional>

#include "analytics/service/IAnalyticsService.h"
#include "compliance/consent/ComplianceServiceConsts.h"

namespace brinehold {

namespace {

// An empty result means the dialog is not tracked, so OnDialogShow sends nothing for it. A new
// dialog type falls into the default case without any notice until it gets a name here.
std::optional<std::string> AnalyticsName(ComplianceDialogType dialogType) {
    switch (dialogType) {
        case ComplianceDialogType::Notice:
            return "tos_notice";
        case ComplianceDialogType::CCPAConsent:
            return "ccpa_consent_notice";
        case ComplianceDialogType::CCPAConsentConfirmation:
            return "ccpa_consent_confirmation";
        case ComplianceDialogType::GDPRConsent:
            return "consent_notice";
        case ComplianceDialogType::PrivacySettings:
            return "privacy_settings";
        case ComplianceDialogType::ShowMyData:
            return "show_my_data";
        case ComplianceDialogType::DeleteMyData:
            return "delete_my_data";
        default:
            return std::nullopt;
    }
}

}  // namespace

ConsentFunnel::ConsentFunnel(Ref<IAnalyticsService> analyticsService, Ref<Logger> logger)
    : analyticsService(std::move(analyticsService)), logger(std::move(logger)) {}

void ConsentFunnel::SendGdprClientAnalyticsEvent(const std::string& type, const std::string& step,
                                                 const std::string& legalVersion) const {
    if (!analyticsService) {
        logger->Fatal("Service dependency did not work");
        return;
    }
    AnalyticsParameters parameters{
        {"type", type}, {"step", step}, {"sdk_version", ComplianceServiceConsts::SdkVersion}};
    // The key is left out rather than sent empty. Showing the Notice dialog passes no version, so
    // its event holds just type "tos_notice", step "visible" and the SDK version.
    if (!legalVersion.empty()) {
        parameters["legal_version"] = legalVersion;
    }
    try {
        analyticsService->TrackEvent("gdpr_funnel", parameters);
    } catch (const std::exception& error) {
        // Analytics refuses events while the game is in the background, and that must not stop a deletion halfway.
        logger->Warn("The step {0} of {1} was not tracked: {2}", step, type, error.what());
    }
}

void ConsentFunnel::OnDialogShow(ComplianceDialogType dialogType) const {
    if (const std::optional<std::string> name = AnalyticsName(dialogType)) {
        SendGdprClientAnalyticsEvent(*name, "visible");
    }
}

void ConsentFunnel::OnDialogHide(ComplianceDialogType dialogType, bool closeAction) const {
    // Only a privacy settings dialog hidden with closeAction true is reported. The type must stay
    // equal to the one in AnalyticsName, or the "visible" and "close" steps no longer pair up.
    if (dialogType == ComplianceDialogType::PrivacySettings && closeAction) {
        SendGdprClientAnalyticsEvent("privacy_settings", "close");
    }
}

}  // namespace brinehold
