/*
 * Fills the cloud settings panel from what CloudSystem reports and keeps it current as events
 * arrive. Setup reads that state, picks the description that fits and creates a row for each
 * available social connection, while Clear takes the rows away again. A network change only
 * switches two of the descriptions, but a cloud failure runs the whole Setup anew. Awake and
 * OnDestroy pair the event subscriptions; OnEnable and OnDisable pair the stopping and resuming of
 * game time.
 */
#include "online_ui/cloud/CloudSettingsPanelViewPresenter.h"

#include <utility>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "online_ui/cloud/ConnectionServiceViewPresenter.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "server/cloud/CloudSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_settings_panel.h"

namespace brinehold {

REGISTER_SCRIPT(CloudSettingsPanelViewPresenter);

namespace {

// These arrive through the string-valued dispatcher and all lead to a full Setup, so an event
// added here needs no handling of its own.
constexpr const char* FailureEvents[] = {
    Constants::EVENT_ON_CLOUD_FAILED_TO_CHECK_CLOUD_DATA,
    Constants::EVENT_ON_CLOUD_FAILED_TO_LOAD_LAST_TIME_SAVED,
    Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_FAIL,
    Constants::EVENT_ON_CLOUD_SAVE_FAIL,
    Constants::EVENT_ON_CLOUD_SAVE_FATAL_FAIL,
};

}  // namespace

void CloudSettingsPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { Close(); });
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_INTERNET_RECONNECT);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_INTERNET_DISCONNECT);
    for (const char* eventId : FailureEvents) {
        EventDispatcherService<std::string>::Subscribe(this, eventId);
    }
}

void CloudSettingsPanelViewPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void CloudSettingsPanelViewPresenter::OnEnable() {
    // Read before Stop, because OnDisable must tell whether the panel itself stopped the time. If
    // time already stood still on opening, it stays stopped on closing.
    timeStoppedOnEnable = GameTimeSystem::TimeStopped();
    GameTimeSystem::Stop();
}

void CloudSettingsPanelViewPresenter::OnDisable() {
    if (!timeStoppedOnEnable) {
        GameTimeSystem::Resume();
    }
}

void CloudSettingsPanelViewPresenter::Clear() {
    // The exchange empties the member before the loop, so a repeated Clear finds no rows. A handle
    // is tested because its row may be gone by now.
    for (const Handle<ConnectionServiceViewPresenter>& row : std::exchange(connectionServiceViewPresenters, {})) {
        if (row) {
            row->SetActive(false);
        }
    }
}

void CloudSettingsPanelViewPresenter::Setup() {
    Clear();
    const bool online = cloudSystem->HasInternet();
    const bool problems = cloudSystem->HasServerProblems();
    const bool enabled = cloudSystem->IsCloudSaveEnabled();
    // One of the four texts shows at a time: offline without a network, the server error when
    // online with problems, otherwise the saved or the online description, depending on whether
    // cloud save is enabled.
    onlineDescription->SetActive(online && !problems && !enabled);
    offlineDescription->SetActive(!online);
    savedDescription->SetActive(online && !problems && enabled);
    serverErrorText->SetActive(problems && online);
    const std::string error = cloudSystem->GetLastErrorThrown();
    // An error "timeout" is appended as " (timeout)"; an empty one adds nothing, not even the
    // brackets.
    serverErrorText->SetText(Localization::Translate("Cloud/SavingError") + (error.empty() ? "" : " (" + error + ")"));
    for (const Ref<ISocialConnection>& connection : cloudSystem->GetAvailableServices()) {
        const Handle<ConnectionServiceViewPresenter> row =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CONNECTION_SERVICE_COMPONENT,
                                       connectionsContainer)
                ->GetScript<ConnectionServiceViewPresenter>();
        connectionServiceViewPresenters.push_back(row);
        row->Setup(connection);
    }
}

void CloudSettingsPanelViewPresenter::Close() {
    Clear();
    guiService->ClosePanelView(Constants::PANEL_ID_CLOUD_SETTINGS_PANEL);
}

void CloudSettingsPanelViewPresenter::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_INTERNET_RECONNECT) {
        onlineDescription->SetActive(!cloudSystem->HasServerProblems() && !cloudSystem->IsCloudSaveEnabled());
        offlineDescription->SetActive(false);
    } else if (eventId == Constants::EVENT_ON_INTERNET_DISCONNECT) {
        onlineDescription->SetActive(false);
        offlineDescription->SetActive(true);
    }
}

// The event and its value are ignored because Setup reads the current state, including the last
// error, from CloudSystem.
void CloudSettingsPanelViewPresenter::Receive(const std::string& /*eventId*/, const std::string& /*value*/) {
    Setup();
}

}  // namespace brinehold
