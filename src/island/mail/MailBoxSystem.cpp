#include "island/mail/MailBoxSystem.h"

#include <utility>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"

namespace brinehold {

void MailBoxSystem::SendMessage(const std::string& templateID,
                                std::vector<RuntimePlayerMessagePayloadData> payloadData) {
    runtimePlayerDataService->SaveMessage(templateID, std::move(payloadData));
    EventDispatcherService<>::Dispatch(Constants::EVENT_MAIL_UPDATE);
}

void MailBoxSystem::TrySendNewVersionMessage(const std::string& templateID,
                                             std::vector<RuntimePlayerMessagePayloadData> payloadData) {
    if (dataProviderSystem->GetMailTemplateData(templateID)) {
        SendMessage(templateID, std::move(payloadData));
    }
}

const std::vector<Ref<RuntimePlayerMessageData>>& MailBoxSystem::GetMessageData() {
    return runtimePlayerDataService->GetRuntimePlayerData()->messages;
}

void MailBoxSystem::DeleteMessage(std::string messageId) {
    runtimePlayerDataService->DeleteMessage(messageId);
    EventDispatcherService<>::Dispatch(Constants::EVENT_MAIL_UPDATE);
}

}  // namespace brinehold
