/*
 * Builds the payloads of two tracking-permission events and hands them to the event dispatcher.
 * Both go out under one event name and are told apart by their "step" value.
 */
#include "compliance/core/MSTLCoreComplianceAnalyticsHelper.h"

#include "framework/events/AnalyticsEventTrack.h"
#include "framework/events/EventDispatcher.h"
#include "platform/core/Format.h"

namespace brinehold::MSTLCoreComplianceAnalyticsHelper {
namespace {

// Shared by both functions, so changing it moves both steps to another funnel.
constexpr char FunnelEvent[] = "att_funnel";

}  // namespace

void TrackATTFunnelStepPopupQueryEvent(bool isAuthorized, bool isSupported, bool isEnabled) {
    const VariantMap payload{
        {AnalyticsEventTrack::NameKey, FunnelEvent}, {"step", "popup_query"},
        {"is_authorized", ToText(isAuthorized)},     {"is_supported", ToText(isSupported)},
        {"is_enabled", ToText(isEnabled)},
    };
    EventDispatcher::DispatchEvent(AnalyticsEventTrack::EventType, payload);
}

// The reason and source are sent exactly as the caller words them, while the status first goes
// through EnumName.
void TrackATTFunnelPopupShowStepNotShownEvent(const std::string& reason, AppTrackingAuthorizationStatus status,
                                              const std::string& source) {
    const VariantMap payload{
        {AnalyticsEventTrack::NameKey, FunnelEvent},
        {"step", "not_shown"},
        {"reason", reason},
        {"status", EnumName(status)},
        {"source", source},
    };
    EventDispatcher::DispatchEvent(AnalyticsEventTrack::EventType, payload);
}

}  // namespace brinehold::MSTLCoreComplianceAnalyticsHelper
