/*
 * Supplies the words and the date that the list row and the open letter share, so both read alike.
 * Titles and bodies go through one helper that adds the localization prefix.
 */
#include "ui/mailbox/MailTexts.h"

#include "analytics/errors/ErrorReporting.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

namespace {

std::string Translate(const std::string& key) {
    // An empty key ends here; otherwise the bare prefix would be looked up as a term.
    return key.empty() ? "" : Localization::Translate("Mailbox/" + key);
}

}  // namespace

Ref<MailTemplateData> MailTexts::TemplateOf(DataProviderSystem& dataProvider, const RuntimePlayerMessageData& message) {
    if (Ref<MailTemplateData> letter = dataProvider.GetMailTemplateData(message.templateId)) {
        return letter;
    }
    ErrorReporting::RecordException("MissingMailTemplateException", "No mail template " + message.templateId);
    // Only the id is set and the other fields keep their defaults, so callers can use the result
    // without a null check.
    return MakeRef<MailTemplateData>(MailTemplateData{.objectId = message.templateId});
}

std::string MailTexts::Title(const MailTemplateData& letter) {
    return Translate(letter.titleKey);
}

std::string MailTexts::Body(const MailTemplateData& letter) {
    return Translate(letter.bodyKey);
}

std::string MailTexts::Date(const RuntimePlayerMessageData& message) {
    return message.timestamp.ToString("d/M/yy");
}

}  // namespace brinehold
