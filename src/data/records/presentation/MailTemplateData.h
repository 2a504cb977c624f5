#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A letter that can arrive in the mailbox. Its title and body are terms.
struct MailTemplateData {
    /// The template's own id.
    std::string objectId;
    std::string titleKey;
    std::string bodyKey;
    std::string iconKey;
    /// The object enclosed.
    std::string rewardId;
    int rewardQuantity = 0;
    /// Runs when the reward is taken.
    std::string command;

    JSON_RECORD(MailTemplateData, objectId, titleKey, bodyKey, iconKey, rewardId, rewardQuantity, command);
};

TABLE_ROOT(MailTemplateDataRoot, MailTemplateData);

}  // namespace brinehold
