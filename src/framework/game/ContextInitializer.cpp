/*
 * Puts the game's settings into the named contexts from which the framework's services are
 * configured. Initialize makes one builder and passes it to a function for each area, and each
 * function opens its contexts by name and adds values under text keys. GameServices::Initialize
 * calls it before OrvoApp::Init, so the values are in place when the framework starts.
 */
#include "framework/game/ContextInitializer.h"

#include <string>
#include <vector>

#include "accounts/abtests/ABTestSystem.h"
#include "accounts/abtests/TestImplPolicy.h"
#include "accounts/moderation/ReportReason.h"
#include "analytics/client/BufferType.h"
#include "app/base/constants/GeneralValues.h"
#include "framework/context/ContextBuilder.h"
#include "framework/info/Environment.h"
#include "platform/core/OrderedMap.h"
#include "platform/device/Settings.h"
#include "platform/inject/Injected.h"

namespace brinehold::ContextInitializer {
namespace {

using TextMap = OrderedMap<std::string, std::string>;

// The keys and tokens of the attribution services come from the device settings, so a change to
// them belongs there. Values are supplied for both Adjust and AppsFlyer, while
// AttributionImplementationId names AppsFlyer. The custom event maps are put in empty.
void ConfigureAnalytics(const ContextBuilder& builder) {
    builder.BeginContext("AnalyticsService")
        .PutData("Environment", Environment::Production)
        .PutData("BufferType", BufferType::AsyncThreadOptimized)
        .PutData("ApplicationId", ApplicationId)
        .PutData("AdjustAppToken", Settings::Get("attribution.adjustAppToken"))
        .PutData("AdjustAttributionEventToken", "")
        .PutData("AdjustRevenueEventToken", Settings::Get("attribution.adjustRevenueEventToken"))
        .PutData("AdjustCustomEventTokenMap", TextMap())
        .PutData("AppsFlyerAppId", Settings::Get("attribution.appsFlyerAppId"))
        .PutData("AppsFlyerDevKey", Settings::Get("attribution.appsFlyerDevKey"))
        .PutData("AttributionImplementationId", "AppsFlyer")
        .PutData("skan-attr-window-time-limit", 86400)
        .PutData("skan-custom-event-map", TextMap())
        .PutData("AppsFlyerCustomEventTokenMap", TextMap());
}

void ConfigureCompliance(const ContextBuilder& builder) {
    builder.BeginContext("GDPRClientService")
        .PutData("HashSecretCode", Settings::Get("compliance.hashSecretCode"))
        .PutData("GDPRSkipConsentApproval", true)
        .PutData("CCPASkipConsentApproval", false)
        .PutData("RollbackTimeScaleValue", 1.0f);
    // These keys are worded as switches that turn something off, so false asks for all three to
    // stay on.
    builder.BeginContext("MSTLCoreComplianceService")
        .PutData("disable-compliance-gdpr", false)
        .PutData("disable-compliance-ccpa", false)
        .PutData("disable-compliance-appleatt", false);
}

void ConfigureABTests(const ContextBuilder& builder) {
    // Nothing is put into this context; the call only opens it, and the next one moves on to
    // another.
    builder.BeginContext(Constants::SETTINGS_CONTEXT_KEY);
    // AsRef takes the test system from the injector here, so it must be available by the time
    // Initialize runs. The element type is written out because the list holds the IABTest
    // interface and not the concrete class.
    builder.BeginContext("ctx/abservice")
        .PutData("testimplementationpolicy", TestImplPolicy::Strict)
        .PutData("abservicetimeoutvalue", 10.0f)
        .PutData("testimplementations", std::vector<Ref<IABTest>>{Injected<ABTestSystem>().AsRef()});
}

void ConfigureModeration(const ContextBuilder& builder) {
    // Each reason pairs an id with the text that goes with it. The same list serves users, groups
    // and messages, so a reason added here appears for all three.
    const std::vector<ReportReason> reasons{
        {Constants::REPORT_REASON_INAPPROPRIATE_MESSAGE_ID, Constants::REPORT_REASON_INAPPROPRIATE_MESSAGE_TEXT},
        {Constants::REPORT_REASON_INAPPROPRIATE_NAME_ID, "Inappropriate or rude name"},
        {Constants::REPORT_REASON_OTHER_ID, Constants::REPORT_REASON_OTHER_TEXT},
    };
    builder.BeginContext("ctx/quaylithservice")
        .PutData("userreport_reasons", reasons)
        .PutData("groupreport_reasons", reasons)
        .PutData("messagereport_reasons", reasons);
}

}  // namespace

void Initialize() {
    // Values are chained to the result of BeginContext and not put on the builder itself, so each
    // one belongs to the context named just above it.
    const ContextBuilder builder = ContextBuilder::Create();
    ConfigureAnalytics(builder);
    ConfigureCompliance(builder);
    ConfigureABTests(builder);
    ConfigureModeration(builder);
}

}  // namespace brinehold::ContextInitializer
