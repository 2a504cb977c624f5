#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A reward enclosed in a letter.
struct RuntimePlayerMessagePayloadData {
    std::string gridObjectId;
    std::string icon;
    int quantity = 0;

    JSON_RECORD(RuntimePlayerMessagePayloadData, gridObjectId, icon, quantity);
};

/// A letter in the player's mailbox.
struct RuntimePlayerMessageData {
    std::string messageId;
    std::string templateId;
    /// Local time.
    DateTime timestamp;
    std::vector<RuntimePlayerMessagePayloadData> payload;
    bool isRead = false;
    /// Its rewards have been taken.
    bool isReadyForDeletion = false;

    JSON_RECORD(RuntimePlayerMessageData, messageId, templateId, timestamp, payload, isRead, isReadyForDeletion);
};

}  // namespace brinehold
