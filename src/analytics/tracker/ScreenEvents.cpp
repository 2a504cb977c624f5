/*
 * Sends the events of screens, the cloud funnel, the store funnel and opened notifications, each
 * straight from its arguments through `SendEvent` and without any state kept here.
 */
#include "analytics/AnalyticTracker.h"
#include "platform/core/Format.h"

namespace brinehold {

void AnalyticTracker::SendUiEvent(String type, String screen) {
    SendEvent("ui", {{"type", type}, {"screen", screen}});
}

void AnalyticTracker::TrackCloudFunnel(String interactionType, String screen, String errorDetails) {
    SendEvent("cloud_funnel", {{"type", interactionType}, {"details", errorDetails}, {"screen", screen}});
}

void AnalyticTracker::TrackStoreFunnel(String store_type, String type, String item_id, String screen, String objectId,
                                       String error) {
    SendEvent("store_funnel", {{"store_type", store_type},
                               {"type", type},
                               {"item_id", item_id},
                               {"screen", screen},
                               {"objectId", objectId},
                               {"error_details", error}});
}

// Missing values are sent as the text "null", so all four keys are present in each event. An empty
// category or id counts as missing, and so does a delay of zero or less: 12 is sent as a number, 0
// and -1 as "null".
void AnalyticTracker::SendNotificationOpenEvent(String type, String category, String notificationId, float delay) {
    SendEvent("notification_login", {{"type", type},
                                     {"notification_category", category.empty() ? "null" : category},
                                     {"notification_id", notificationId.empty() ? "null" : notificationId},
                                     {"duration", delay > 0 ? ToText(delay) : "null"}});
}

}  // namespace brinehold
