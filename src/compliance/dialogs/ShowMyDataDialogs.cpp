/*
 * Takes a player's e-mail address, then the code sent to confirm it, and passes both to the
 * controller. The first dialog checks the form of the address; the second receives it as an
 * option, keeps it for a new code or the final submission, and sends the player back to the first
 * if it is empty. In both, typing hides the error message.
 */
#include "compliance/dialogs/ShowMyDataDialogs.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace brinehold {

REGISTER_SCRIPT(ShowMyDataDialog);
REGISTER_SCRIPT(ConfirmationDialog);

namespace {

constexpr std::size_t ShortestEnding = 2;
constexpr std::size_t LongestEnding = 4;

/// Letters and digits of any script, underscores, hyphens and dots.
bool IsAddressWord(const std::string& word) {
    const auto isAllowed = [](char32_t character) {
        return Strings::IsLetterOrDigit(character) || character == '_' || character == '-' || character == '.';
    };
    // The empty check is needed because all_of is true for an empty range.
    return !word.empty() && std::ranges::all_of(Strings::ToCodePoints(word), isAllowed);
}

}  // namespace

bool ShowMyDataDialog::IsValidEmail(std::string_view address) {
    const std::vector<std::string> halves = Strings::Split(address, '@');
    if (halves.size() != 2 || !IsAddressWord(halves.front())) {
        return false;
    }
    const std::vector<std::string> domain = Strings::Split(halves.back(), '.');
    if (domain.size() < 2 || !std::ranges::all_of(domain, IsAddressWord)) {
        return false;
    }
    // Counted in code points and not bytes, so an ending in a non-Latin script is measured by its
    // characters.
    const std::size_t ending = Strings::ToCodePoints(domain.back()).size();
    return ending >= ShortestEnding && ending <= LongestEnding;
}

void ShowMyDataDialog::Awake() {
    Retranslate();
    emailInputField->onValueChanged.Add(this, [this](const std::string&) { errorMessage->SetActive(false); });
    // An address that is not valid goes out as an empty optional, without an error here; the
    // submit button is stricter and stays on the dialog.
    enterCodeButton->onClick.Add(this, [this] { dialogController->HideDialogWithEnterCodeRequest(ValidAddress()); });
    submitButton->onClick.Add(this, [this] { Submit(); });
    CloseOnClick(*closeButton, /*closeAction=*/true);
}

bool ShowMyDataDialog::RequestShow(const DialogOptionValues& options) {
    // Cleared without notifying, so the handler that hides the error message does not run for a
    // change made by code.
    emailInputField->SetTextWithoutNotify("");
    errorMessage->SetActive(ReadOption<bool>(options, DialogOptions::ShowEnterEmailError));
    return ComplianceDialog::RequestShow(options);
}

void ShowMyDataDialog::Retranslate() {
    Translate(*showMyDataTitle, Phrase::ShowMyData_Title);
    Translate(*showMyDataBody, Phrase::ShowMyData_Body);
    Translate(*emailTitle, Phrase::ShowMyData_EmailTitle);
    Translate(*enterCodeButton, Phrase::ShowMyData_EnterCode);
    Translate(*submitButton, Phrase::ShowMyData_Submit);
    errorMessage->SetText(GetPhrase(Phrase::ShowMyData_EmailMessage));
}

// Returns a copy of the field's text, so the result stays usable after the field changes.
std::optional<std::string> ShowMyDataDialog::ValidAddress() const {
    const std::string& address = emailInputField->GetText();
    return IsValidEmail(address) ? std::optional(address) : std::nullopt;
}

void ShowMyDataDialog::Submit() {
    const std::optional<std::string> address = ValidAddress();
    if (!address) {
        errorMessage->SetActive(true);
        return;
    }
    dialogController->HideDialogWithShowMyDataResult(*address);
}

void ConfirmationDialog::Awake() {
    Retranslate();
    codeInputField->onValueChanged.Add(this, [this](const std::string&) { errorMessage->SetActive(false); });
    requestNewCodeButton->onClick.Add(this, [this] { dialogController->HideDialogWithNewCodeRequest(email); });
    submitButton->onClick.Add(this, [this] { Submit(); });
    CloseOnClick(*closeButton, /*closeAction=*/true);
}

bool ConfirmationDialog::RequestShow(const DialogOptionValues& options) {
    email = ReadOption<std::string>(options, DialogOptions::ConfirmationEmail);
    // Without an address no code can be matched to a player, so the address dialog is opened with
    // its error showing. Returning false reports that this dialog did not appear, and the base
    // class is not asked to show it.
    if (email.empty()) {
        dialogController->ShowDialog(ComplianceDialogType::ShowMyData, {{DialogOptions::ShowEnterEmailError, true}});
        return false;
    }
    codeInputField->SetTextWithoutNotify("");
    errorMessage->SetActive(false);
    return ComplianceDialog::RequestShow(options);
}

void ConfirmationDialog::Retranslate() {
    Translate(*confirmationTitle, Phrase::Confirmation_Title);
    Translate(*confirmationBody, Phrase::Confirmation_Body);
    Translate(*codeTitle, Phrase::Confirmation_Code);
    Translate(*requestNewCodeButton, Phrase::Confirmation_RequestNewCode);
    Translate(*submitButton, Phrase::Confirmation_Submit);
    errorMessage->SetText(GetPhrase(Phrase::Confirmation_CodeMessage));
}

void ConfirmationDialog::Submit() {
    const std::string code = codeInputField->GetText();
    // Only an empty code is stopped here; any other text goes to the controller along with the
    // stored address.
    if (code.empty()) {
        errorMessage->SetActive(true);
        return;
    }
    dialogController->HideDialogWithConfirmationResult(email, code);
}

}  // namespace brinehold
