/*
 * Runs one form in two modes, told apart by whether fleetData is null: founding a fleet or editing
 * an existing one. Setup stores the fleet, fills the fields and lets SetupMainButton bind the main
 * button to CreateFleet or UpdateFleet. While editing, changes to the texts or the emblem pass
 * through CheckForChanges, which swaps the active and the locked button. Both actions go through
 * Validate, then the gold check, then the server, and spend the gold in the success callback. The
 * emblem comes back from the flag panel through UpdateEmblem.
 */
#include "online_ui/fleet/FleetCreatePanelViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "island/grid/SceneSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetCreatedConfirmationPanelViewPresenter.h"
#include "online_ui/fleet/FleetEmblemViewPresenter.h"
#include "online_ui/fleet/FleetFinderPanelViewPresenter.h"
#include "online_ui/fleet/FleetFlagPanelViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_create_panel.h"
#include "ui/panel_ids/fleet_created_confirmation.h"
#include "ui/panel_ids/fleet_finder_panel.h"
#include "ui/panel_ids/fleet_flag_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/terms/Fleets.h"

namespace brinehold {
namespace {

// Drops the space character alone, so tabs and line breaks still count, and measures the rest in
// UTF-16 units. "a b c" counts as 3, and a text of nothing but spaces as 0, which keeps padding
// from reaching a minimum length.
int LengthWithoutSpaces(const std::string& text) {
    std::string kept = text;
    std::erase(kept, ' ');
    return Strings::Utf16Length(kept);
}

}  // namespace

REGISTER_SCRIPT(FleetCreatePanelViewPresenter);

// Works from its arguments alone and stops at the first broken rule, so the order of the checks
// decides which message the player sees: name, then description, then emblem.
std::optional<std::string> FleetCreatePanelViewPresenter::ValidationError(const std::string& name,
                                                                          const std::string& description,
                                                                          bool hasEmblem, const GameConfig& config) {
    if (name.empty()) {
        return std::string(ScriptTerms::Fleets::FleetCreateNoName);
    }
    // With a minimum of 3, "a b" counts as 2 and is refused as too short. A name of spaces also
    // ends here rather than at the check above, because it is not empty.
    if (LengthWithoutSpaces(name) < config.fleetNameLength.min) {
        return std::string(ScriptTerms::Fleets::FleetCreateNameShort);
    }
    // The separate test for an empty text matters when the configured minimum is 0: the length
    // check alone would then let an empty description through.
    if (description.empty() || LengthWithoutSpaces(description) < config.fleetDescriptionLength.min) {
        return std::string(ScriptTerms::Fleets::FleetCreateNoDescription);
    }
    if (!hasEmblem) {
        return std::string(ScriptTerms::Fleets::FleetCreateNoEmblem);
    }
    return std::nullopt;
}

// Binds what stays the same in both modes. The main button is left out here, because its action
// depends on the fleet given to Setup.
void FleetCreatePanelViewPresenter::Awake() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    // The input fields enforce the maximum lengths while the player types, which is why
    // ValidationError tests just the minimums.
    nameInput->SetCharacterLimit(config->fleetNameLength.max);
    descriptionInput->SetCharacterLimit(config->fleetDescriptionLength.max);
    nameInput->onValueChanged.Add(this, [this](const std::string&) { CheckForChanges(); });
    descriptionInput->onValueChanged.Add(this, [this](const std::string&) { CheckForChanges(); });
    chooseFlagButton->onClick.Add(this, [this] {
        AnalyticTracker::SendUiEvent("choose_flag_button", Constants::PANEL_ID_FLEET_CREATE_PANEL);
        // Hands over the emblem now shown so that the flag panel can mark it. While founding, this
        // is null until one is chosen, and the flag panel then marks its first emblem.
        guiService->OpenPanelView<FleetFlagPanelViewPresenter>(Constants::PANEL_ID_FLEET_FLAG_PANEL)
            ->Setup(emblemView->GetFleetEmblemData());
    });
    closeButton->onClick.Add(this, [this] { Close(); });
}

void FleetCreatePanelViewPresenter::Setup(Ref<FleetData> fleet) {
    // Holds CheckForChanges back while the fields, the emblem and the buttons are being filled. A
    // comparison made halfway would set a new text against an old emblem.
    isSetUp = false;
    fleetData = fleet;
    // The texts are set without raising onValueChanged, so filling the form does not count as
    // typing.
    nameInput->SetTextWithoutNotify(fleet ? fleet->fleetName : "");
    descriptionInput->SetTextWithoutNotify(fleet ? fleet->fleetDescription : "");
    SetupMainButton();
    isSetUp = true;
    // Comparing needs a record to compare with, so this last step is for editing. It brings the
    // two buttons in line with the form just filled.
    if (fleetData) {
        CheckForChanges();
    }
}

void FleetCreatePanelViewPresenter::SetupMainButton() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    // Setup can run again with the other mode, and handlers add up. Without this, one tap could
    // both found and update a fleet.
    mainButton->onClick.Clear();
    if (!fleetData) {
        mainButton->SetActive(true);
        lockedEditButton->SetActive(false);
        titleText->SetText(Localization::Translate(ScriptTerms::Fleets::FleetCreateFleet));
        mainButtonTitle->SetText(Localization::Translate(ScriptTerms::Fleets::FleetCreate));
        mainButtonCost->SetText(ToText(config->fleetCreateCost));
        // Leaves the emblem data null, so Validate refuses the form until the player has chosen an
        // emblem.
        emblemView->ResetEmblem();
        mainButton->onClick.Add(this, [this] { CreateFleet(); });
        return;
    }
    // Editing starts locked, since the form still equals the record. The locked button bears the
    // same title and cost as the active one, so swapping them changes nothing but whether the edit
    // can be tapped.
    mainButton->SetActive(false);
    lockedEditButton->SetActive(true);
    titleText->SetText(Localization::Translate(ScriptTerms::Fleets::FleetEditFleet));
    const std::string edit = Localization::Translate(ScriptTerms::Fleets::FleetEdit);
    mainButtonTitle->SetText(edit);
    lockedButtonTitle->SetText(edit);
    mainButtonCost->SetText(ToText(config->fleetEditCost));
    lockedButtonCost->SetText(ToText(config->fleetEditCost));
    emblemView->Setup(MakeRef<FleetEmblemData>(FleetEmblemData{fleetData->avatarUrl}));
    mainButton->onClick.Add(this, [this] { UpdateFleet(); });
}

// Called by the flag panel when a choice is confirmed. An emblem raises no onValueChanged as the
// texts do, so the comparison has to be started here.
void FleetCreatePanelViewPresenter::UpdateEmblem(Ref<FleetEmblemData> emblemData) {
    emblemView->Setup(emblemData);
    CheckForChanges();
}

// Compares with the record rather than remembering that something was touched. Turning "Reef" into
// "Reefs" unlocks the button, and deleting the s locks it again.
void FleetCreatePanelViewPresenter::CheckForChanges() {
    if (!fleetData || !isSetUp) {
        return;
    }
    // A missing emblem compares as an empty name, so it equals a record without an avatar.
    const Ref<FleetEmblemData> emblem = emblemView->GetFleetEmblemData();
    const bool changed = nameInput->GetText() != fleetData->fleetName ||
                         descriptionInput->GetText() != fleetData->fleetDescription ||
                         (emblem ? emblem->emblemImageName : std::string()) != fleetData->avatarUrl;
    mainButton->SetActive(changed);
    lockedEditButton->SetActive(!changed);
}

// Reports the broken rule to the player itself, so callers just return on false. True also
// guarantees that the emblem data is not null, which CreateFleet and UpdateFleet rely on when they
// dereference it.
bool FleetCreatePanelViewPresenter::Validate() {
    const std::optional<std::string> error =
        ValidationError(nameInput->GetText(), descriptionInput->GetText(), emblemView->GetFleetEmblemData() != nullptr,
                        *dataProvider->GetGameConfig());
    if (error) {
        FleetScreens::ShowInformation(*error);
    }
    return !error;
}

void FleetCreatePanelViewPresenter::ShowOutOfGold(const std::string& originObject) {
    FleetScreens::ShowOutOfGold(Constants::PANEL_ID_FLEET_CREATE_PANEL, originObject);
}

// The checks run from the form to the purse, so a player with a faulty form hears about that
// before being told of missing gold.
void FleetCreatePanelViewPresenter::CreateFleet() {
    if (!Validate()) {
        return;
    }
    // The price is read once and captured by the callback, so the amount spent is the amount that
    // was checked.
    const int cost = dataProvider->GetGameConfig()->fleetCreateCost;
    if (!currency->HasSC(cost)) {
        ShowOutOfGold("create_fleet_button");
        return;
    }
    const std::string name = nameInput->GetText();
    AnalyticTracker::SendUiEvent("create_button", Constants::PANEL_ID_FLEET_CREATE_PANEL);
    AnalyticTracker::TrackSpendSC("create_fleet", cost, "fleet", name);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    fleetService->CreateFleet(
        name, descriptionInput->GetText(), emblemView->GetFleetEmblemData()->emblemImageName,
        [this, cost](const Ref<FleetData>& created) {
            // The gold goes when the server has accepted the fleet. A refusal takes the other
            // callback and costs nothing.
            currency->SpendSC(cost);
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            guiService
                ->OpenPanelView<FleetCreatedConfirmationPanelViewPresenter>(
                    Constants::PANEL_ID_FLEET_CREATE_CONFIRM_PANEL)
                ->Setup(created);
        },
        [this](bool refusedText) {
            // The loading cloud has to close on this path too, or it would stay over the form that
            // the player now has to correct.
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            FleetScreens::ShowInformation(refusedText ? ScriptTerms::Fleets::FleetCreateTextNotAllowed
                                                      : ScriptTerms::Fleets::FleetCreateNameExists);
        });
}

// Follows the same checks as CreateFleet, but sends the changed record itself, so the old values
// must be saved before the form is written into it.
void FleetCreatePanelViewPresenter::UpdateFleet() {
    if (!Validate()) {
        return;
    }
    const int cost = dataProvider->GetGameConfig()->fleetEditCost;
    if (!currency->HasSC(cost)) {
        ShowOutOfGold("update_fleet_button");
        return;
    }
    // The callbacks keep this reference instead of reading fleetData later. If Setup points the
    // panel at another fleet meanwhile, a refusal still restores the record that was changed.
    const Ref<FleetData> fleet = fleetData;
    // The record shows the new values at once; a refusal puts the old ones back.
    const std::string oldName = fleet->fleetName;
    const std::string oldDescription = fleet->fleetDescription;
    const std::string oldEmblem = fleet->avatarUrl;
    fleet->fleetName = nameInput->GetText();
    fleet->fleetDescription = descriptionInput->GetText();
    fleet->avatarUrl = emblemView->GetFleetEmblemData()->emblemImageName;
    const Task<> edit = fleetService->EditFleet(
        fleet,
        [this, cost] {
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            // The members panel is opened last in this callback, because closing the panels after
            // it would take it away again.
            guiService->CloseAllPanels(false);
            guiService->ChangeState(Constants::GUI_STATE_ID_LEVEL_HUD, /*force=*/true);
            currency->SpendSC(cost);
            FleetScreens::OpenFleetPanelOnMembers(sceneSystem->GetEntityWithTypeId(Constants::OBJECT_TYPE_FLEET));
        },
        [this, fleet, oldName, oldDescription, oldEmblem](bool) {
            fleet->fleetName = oldName;
            fleet->fleetDescription = oldDescription;
            fleet->avatarUrl = oldEmblem;
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            FleetScreens::ShowInformation(ScriptTerms::Fleets::FleetCreateNameExists);
        });
    FleetScreens::Observe(this, edit);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
}

void FleetCreatePanelViewPresenter::Close() {
    // Founding was reached from the finder, so closing leads back there. Setup is called rather
    // than SetEntity, which leaves the finder's fleetEntity as it is. An edit just closes.
    if (!fleetData) {
        guiService->OpenPanelView<FleetFinderPanelViewPresenter>(Constants::PANEL_ID_FLEET_FINDER_PANEL)->Setup();
    }
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_CREATE_PANEL);
}

}  // namespace brinehold
