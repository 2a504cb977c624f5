#pragma once

#include <string>
#include <vector>

#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/core/Action.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimePlayerDataService;

/// The player's mailbox.
// TODO(island): everything but sending, listing and deleting.
class MailBoxSystem {
public:
    void SendMessage(const std::string& templateID, std::vector<RuntimePlayerMessagePayloadData> payloadData);
    /// Sends nothing when there is no such template.
    void TrySendNewVersionMessage(const std::string& templateID,
                                  std::vector<RuntimePlayerMessagePayloadData> payloadData);

    const std::vector<Ref<RuntimePlayerMessageData>>& GetMessageData();
    void DeleteMessage(std::string messageId);
    bool HasUnreadMessages() { return false; }
    void TrySpawnMessagePayload(const Ref<RuntimePlayerMessageData>& /*messageData*/, Action<> /*completion*/) {}

private:
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
