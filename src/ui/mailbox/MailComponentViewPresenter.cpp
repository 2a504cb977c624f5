#include "ui/mailbox/MailComponentViewPresenter.h"

#include <algorithm>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/GUIService.h"
#include "ui/mailbox/LetterViewPresenter.h"
#include "ui/mailbox/MailTexts.h"
#include "ui/panel_ids/mailbox_letter_panel.h"

namespace brinehold {

REGISTER_SCRIPT(MailComponentViewPresenter);

void MailComponentViewPresenter::Setup(const Ref<RuntimePlayerMessageData>& messageData) {
    message = messageData;
    const Ref<MailTemplateData> letter = MailTexts::TemplateOf(*dataProvider, *message);
    readStateObject->SetActive(message->isRead);
    notificationObject->SetActive(!message->isRead);
    icon->SetSprite(letter->iconKey.empty() ? nullptr : spriteAtlasService->GetSprite(letter->iconKey));
    titleText->SetText(MailTexts::Title(*letter));
    dateText->SetText(MailTexts::Date(*message));

    std::string oneLine = MailTexts::Body(*letter);
    std::ranges::replace(oneLine, '\n', ' ');
    descriptionText->SetText(oneLine);
}

void MailComponentViewPresenter::Awake() {
    button->onClick.Add(this, [this] { OpenLetter(); });
}

void MailComponentViewPresenter::OpenLetter() {
    guiService->OpenPanelView<LetterViewPresenter>(Constants::PANEL_ID_MAILBOX_LETTER_PANEL)->Setup(message);
}

}  // namespace brinehold
