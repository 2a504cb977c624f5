#include "island/mail/MailBoxSystem.h"

#include <utility>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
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

}  // namespace brinehold
