/*
 * Provides the default behaviour that the legal dialogs inherit: showing and hiding by activating
 * the node, and setting translated texts. Both requests return true, meaning that the dialog
 * agreed; an override can return false to refuse.
 */
#include "compliance/dialogs/ComplianceDialog.h"

#include "compliance/phrases/Translator.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprites.h"

namespace brinehold {

bool ComplianceDialog::RequestShow(const DialogOptionValues&) {
    SetActive(true);
    return true;
}

bool ComplianceDialog::RequestHide() {
    SetActive(false);
    return true;
}

std::string ComplianceDialog::GetPhrase(const std::string& phraseKey, const std::vector<std::string>& parameters) {
    return Translator::Instance()->GetPhrase(phraseKey, parameters);
}

void ComplianceDialog::SetRichText(Text& field, std::string text) {
    const Ref<Translator> translator = Translator::Instance();
    if (translator->NeedsCustomFont()) {
        // If the language needs a font but no asset is found, the field keeps the font it has and
        // still gets its text.
        if (const std::optional<std::string> font = translator->GetCustomFontAsset()) {
            field.SetFont(*font);
        }
    }
    field.SetText(std::move(text));
}

// Replaces the whole opening tag, so the same id elsewhere in the text is untouched. From "a" to
// "b", <link="a"> becomes <link="b">.
std::string ComplianceDialog::Relink(const std::string& text, const std::string& fromId, const std::string& toId) {
    constexpr char OpeningTag[] = "<link=\"{0}\">";
    return Strings::Replace(text, Format(OpeningTag, fromId), Format(OpeningTag, toId));
}

void ComplianceDialog::LoadCustomLogo(const Handle<Image>& logo) {
    const Ref<Sprite> sprite = Sprites::Find("GDPRAssets/logo");
    // Without a sprite or an image the logo stays as it is.
    if (sprite && logo) {
        logo->SetSprite(sprite);
    }
}

void ComplianceDialog::CloseOnClick(Button& button, bool closeAction) {
    button.onClick.Add(this, [this, closeAction] { dialogController->HideDialog(closeAction); });
}

}  // namespace brinehold
