#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "compliance/dialogs/ComplianceDialogController.h"
#include "compliance/dialogs/IComplianceControllerAware.h"
#include "compliance/phrases/Phrase.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

/// What the legal dialogs share. A dialog only ever talks to its controller.
/// It wakes when it is first seen, which may be after its first `RequestShow`.
class ComplianceDialog : public Script, public IComplianceControllerAware {
public:
    void SetComplianceDialogController(Handle<ComplianceDialogController> value) override { dialogController = value; }
    Handle<ComplianceDialogController> GetComplianceDialogController() const override { return dialogController; }
    bool RequestShow(const DialogOptionValues& options) override;
    bool RequestHide() override;
    ComplianceDialogType GetDialogType() const override { return type; }

    /// Sets every text from the current language's phrases.
    virtual void Retranslate() = 0;

protected:
    static constexpr char ParentCompany[] = "Halvorn";

    explicit ComplianceDialog(ComplianceDialogType type) : type(type) {}

    static std::string GetPhrase(const std::string& phraseKey, const std::vector<std::string>& parameters = {});
    /// Also gives the field the language's font, where it needs one.
    static void SetRichText(Text& field, std::string text);
    static void Translate(Text& field, const char* phraseKey) { SetRichText(field, GetPhrase(phraseKey)); }
    static void Translate(Button& button, const char* phraseKey) { button.Label()->SetText(GetPhrase(phraseKey)); }
    static std::string Relink(const std::string& text, const std::string& fromId, const std::string& toId);
    /// Shows the game's own logo instead of the maker's, if it has one.
    static void LoadCustomLogo(const Handle<Image>& logo);

    void CloseOnClick(Button& button, bool closeAction);

    Handle<ComplianceDialogController> dialogController;

private:
    ComplianceDialogType type;
};

}  // namespace brinehold
