#include "ui/mailbox/MailTexts.h"

#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

std::string MailTexts::Title(const MailTemplateData& letter) {
    return Localization::Translate("Mailbox/" + letter.titleKey);
}

std::string MailTexts::Body(const MailTemplateData& letter) {
    return Localization::Translate("Mailbox/" + letter.bodyKey);
}

std::string MailTexts::Date(const RuntimePlayerMessageData& message) {
    return message.timestamp.ToString("d/M/yy");
}

}  // namespace brinehold
