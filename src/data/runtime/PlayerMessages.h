#pragma once

#include <string>
#include <vector>

#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// An unread letter with an id of its own, dated now.
Ref<RuntimePlayerMessageData> NewPlayerMessage(std::string templateId,
                                               std::vector<RuntimePlayerMessagePayloadData> payload = {});

}  // namespace brinehold
