#include "platform/vendors/StandInLoginDialog.h"

#include <utility>

#include "platform/core/Strings.h"
#include "platform/render/Input.h"
#include "platform/scene/Templates.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(StandInLoginDialog);

void StandInLoginDialog::Show(const std::string& networkName, const std::string& suggestedName,
                              Action<const std::optional<std::string>&> answer) {
    const Handle<StandInLoginDialog> dialog = Templates::Instantiate<StandInLoginDialog>("vendors/standInLogin");
    dialog->standInTitle->SetText(networkName);
    dialog->standInName->SetText(suggestedName);
    dialog->answer = std::move(answer);
}

void StandInLoginDialog::Awake() {
    standInCancel->onClick.Add(this, [this] { Answer(std::nullopt); });
    standInConfirm->onClick.Add(this, [this] {
        const std::string name(Strings::Trim(standInName->GetText()));
        if (!name.empty()) {
            Answer(name);
        }
    });
}

void StandInLoginDialog::Update() {
    if (!wasTyping && Input::KeyWentDown(Key::Escape)) {
        Answer(std::nullopt);
    }
}

void StandInLoginDialog::LateUpdate() {
    wasTyping = standInName->IsFocused();
}

void StandInLoginDialog::OnDestroy() {
    if (answer) {
        Invoke(std::exchange(answer, {}), std::optional<std::string>());
    }
}

void StandInLoginDialog::Answer(std::optional<std::string> name) {
    const Action<const std::optional<std::string>&> reply = std::exchange(answer, {});
    GetNode().Destroy();
    Invoke(reply, name);
}

}  // namespace brinehold
