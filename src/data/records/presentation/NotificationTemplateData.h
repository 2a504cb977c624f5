/*
 * Describes a table row made only of strings and names the root type for a table of such rows.
 */
#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The wording and icons of a local notification.
struct NotificationTemplateData {
    std::string notificationId;
    std::string titleKey;
    std::string bodyKey;
    std::string iconSmallKey;
    std::string iconLargeKey;
    std::string payloadData;

    // A member missing from this list would stay out of the JSON.
    JSON_RECORD(NotificationTemplateData, notificationId, titleKey, bodyKey, iconSmallKey, iconLargeKey, payloadData);
};

TABLE_ROOT(NotificationTemplateDataRoot, NotificationTemplateData);

}  // namespace brinehold
