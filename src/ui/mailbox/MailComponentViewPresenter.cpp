/*
 * Fills one row of the mailbox list from a message and its template: read state, icon, title,
 * date, the body on a single line and a summary of what is enclosed. The row keeps the message so
 * that a tap can open the letter panel and pass it on.
 */
#include "ui/mailbox/MailComponentViewPresenter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/mailbox/LetterViewPresenter.h"
#include "ui/mailbox/MailTexts.h"
#include "ui/panel_ids/mailbox_letter_panel.h"
#include "ui/terms/Mailbox.h"

namespace brinehold {

REGISTER_SCRIPT(MailComponentViewPresenter);

void MailComponentViewPresenter::Setup(const Ref<RuntimePlayerMessageData>& messageData) {
    message = messageData;
    const Ref<MailTemplateData> letter = MailTexts::TemplateOf(*dataProvider, *message);
    readStateObject->SetActive(message->isRead);
    notificationObject->SetActive(!message->isRead);
    // A null sprite is set when the template has no icon key, so that a reused row doesn't keep
    // the icon of the letter before.
    icon->SetSprite(letter->iconKey.empty() ? nullptr : spriteAtlasService->GetSprite(letter->iconKey));
    titleText->SetText(MailTexts::Title(*letter));
    dateText->SetText(MailTexts::Date(*message));

    std::string oneLine = MailTexts::Body(*letter);
    // Line breaks become spaces, so a body of two lines, "Ahoy" and "mate", reads "Ahoy mate".
    std::ranges::replace(oneLine, '\n', ' ');
    descriptionText->SetText(oneLine);

    // Letters of one kind read alike, and the story sends several: what each encloses tells them apart.
    const std::string contents = Contents(*letter);
    contentsText->SetText(contents);
    contentsText->SetActive(!contents.empty());
}

std::string MailComponentViewPresenter::Contents(const MailTemplateData& letter) const {
    std::vector<std::pair<std::string, int>> enclosed;
    // The template's reward comes first and the payload after it, the same order in which the open
    // letter lists them.
    if (!letter.rewardId.empty()) {
        enclosed.emplace_back(letter.rewardId, letter.rewardQuantity);
    }
    for (const RuntimePlayerMessagePayloadData& line : message->payload) {
        enclosed.emplace_back(line.gridObjectId, line.quantity);
    }
    std::string names;
    for (const auto& [objectId, quantity] : enclosed) {
        const std::string term = "GridObjects/" + objectId;
        // An object with no id or no translated name is left out, and the separator below is added
        // only for those that stay. If none stays, the result is empty and Setup hides the label.
        if (objectId.empty() || !Localization::HasTerm(term)) {
            continue;
        }
        names += names.empty() ? "" : ", ";
        // Only quantities from 2 up are written: three ropes and one map give "3 x Rope, Map".
        names += (quantity >= 2 ? std::to_string(quantity) + " x " : std::string()) + Localization::Translate(term);
    }
    return names.empty() ? "" : Format(ScriptLocalization::Mailbox::Inside(), names);
}

void MailComponentViewPresenter::Awake() {
    button->onClick.Add(this, [this] { OpenLetter(); });
}

void MailComponentViewPresenter::OpenLetter() {
    // The panel is opened first because that call returns the presenter on which Setup has to run.
    guiService->OpenPanelView<LetterViewPresenter>(Constants::PANEL_ID_MAILBOX_LETTER_PANEL)->Setup(message);
}

}  // namespace brinehold
