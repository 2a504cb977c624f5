/*
 * Takes a typed name through a local check and then a profanity check by the PvP service, and
 * keeps it only when both pass. OnConfirmButton opens a loading cloud and starts the remote check,
 * which leads to one of three outcomes: accepted, refused or no connection. Each outcome closes
 * the cloud. The check lifetime ties the answers to the latest attempt, and a shared flag tells
 * the final step whether an answer came at all.
 */
#include "online_ui/naming/NamingPanelViewPresenter.h"

#include <algorithm>
#include <memory>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/common/IntRange.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Task.h"
#include "platform/core/Strings.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/naming_panel.h"
#include "ui/panel_ids/pirate_level_hud.h"
#include "ui/player_level/PirateLevelViewPresenter.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/Cloud.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(NamingPanelViewPresenter);

namespace {

// Takes a localization key, not a finished text; the translation happens here.
void ShowInformation(GUIService& gui, const char* term) {
    gui.OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
        ->SetData(Localization::Translate(term));
}

}  // namespace

bool NamingPanelViewPresenter::IsNameValid(const std::string& name, const std::optional<IntRange>& length) {
    // all_of is true for an empty string, so an empty name is turned down along with one made of
    // spaces.
    if (std::ranges::all_of(name, [](char each) { return each == ' '; })) {
        return false;
    }
    if (!length) {
        return true;
    }
    // Counted as the input field counts, so that any name that can be typed can pass.
    const auto size = static_cast<int>(Strings::Utf16Length(name));
    // Both ends are allowed. With a range of 3 to 12, "a b" counts 3 and passes, while "ab" counts
    // 2 and fails. A character outside the basic Unicode plane, such as most emoji, counts as two.
    return length->min <= size && size <= length->max;
}

void NamingPanelViewPresenter::Awake() {
    confirmButton->onClick.Add(this, [this] { OnConfirmButton(); });
}

void NamingPanelViewPresenter::OnEnable() {
    AnalyticTracker::TrackProfile("popup_open", "", "");
    // Without a length rule the field keeps the limit it has. Only the upper end can be enforced
    // while typing; the lower end is left to IsNameValid.
    if (const auto& length = Injected<DataProviderSystem>()->GetGameConfig()->pvpPlayerNameLength) {
        nameInput->SetCharacterLimit(length->max);
    }
}

void NamingPanelViewPresenter::OnConfirmButton() {
    // A copy, which the callbacks carry along: the name that was checked is the one kept, whatever
    // the field holds by then.
    const std::string name = nameInput->GetText();
    AnalyticTracker::TrackProfile("click", name, "");
    if (!IsNameValid(name, Injected<DataProviderSystem>()->GetGameConfig()->pvpPlayerNameLength)) {
        ShowInformation(*guiService, ScriptTerms::General::InvalidName);
        return;
    }
    // Ends the previous attempt, so that its late answers find their owner gone. The renewal has
    // to come before the Owner is made, or the new answers would be tied to the old lifetime.
    check.Renew();
    const Owner panel(check);
    // Opened before the request starts, so that even an immediate answer finds a cloud to close.
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // Shared by pointer, because the callbacks and the continuation can run after this method has
    // returned.
    auto answered = std::make_shared<bool>(false);
    pvpService
        ->ValidateTextProfanity(
            name,
            [this, answered, panel, name](const std::string&) {
                *answered = true;
                // The flag is already set at this point, so an answer counts as given even when
                // the attempt it belongs to is over.
                if (panel.IsAlive()) {
                    OnAccepted(name);
                }
            },
            [this, answered, panel, name] {
                *answered = true;
                if (panel.IsAlive()) {
                    OnRefused(name);
                }
            },
            [this, answered, panel, name] {
                *answered = true;
                if (panel.IsAlive()) {
                    OnConnectionError(name);
                }
            })
        .ContinueWith(check, [this, answered, name](const Task<>& ended) {
            try {
                // Asked only for the exception that it throws when the check failed; the value is
                // not needed.
                ended.Result();
            } catch (const std::exception& error) {
                ErrorReporting::RecordException("[PvP] Name Panel Exception",
                                                "Exception: " + std::string(error.what()));
            }
            // A check that ended without a word, for an exception or a cancellation, must not leave the captain
            // under the cloud; during the tutorial nothing else would lift it.
            if (!*answered && guiService->IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD)) {
                // Skipped when an answer came, so an exception thrown after it is recorded without
                // a second message to the captain.
                OnConnectionError(name);
            }
        });
}

// The order matters: the name is stored before the cloud save is triggered, so that the save can
// carry it, and the naming panel is closed before the tutorial hears of the new name.
void NamingPanelViewPresenter::OnAccepted(const std::string& name) {
    AnalyticTracker::TrackProfile("success", name, "");
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    runtimePlayerDataService->GetRuntimePlayerData()->playerName = name;
    commandSystem->Execute({}, MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_TRIGGER_CLOUD_SAVE}),
                           nullptr);
    guiService->ClosePanelView(Constants::PANEL_NAMING_PANEL);
    tutorialService->Notify(NAME_COMPLETE_TRIGGER);
    // The HUD may not be there; if it is, it is set up again once the new name is in place.
    if (const auto hud = guiService->GetPanelView<PirateLevelViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_HUD)) {
        hud->Setup();
    }
}

// Leaves the naming panel open and the stored name unchanged, so the captain can try another name.
void NamingPanelViewPresenter::OnRefused(const std::string& name) {
    AnalyticTracker::TrackProfile("fail", name, "invalid_name");
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    ShowInformation(*guiService, ScriptTerms::General::InvalidName);
}

// Serves both the service's own connection callback and a check that ended without an answer. The
// stored name stays unchanged here too.
void NamingPanelViewPresenter::OnConnectionError(const std::string& name) {
    AnalyticTracker::TrackProfile("fail", name, "connection_error");
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    ShowInformation(*guiService, ScriptTerms::Cloud::UnableConnect);
}

}  // namespace brinehold
