/*
 * Binds the loading screen to the application info model. OnEnable subscribes a handler to each
 * value that affects the display, and OnDisable renews the lifetime those subscriptions are tied
 * to. The buttons are wired in Awake: two dispatch the reload event, and the third changes the
 * model.
 */
#include "ui/loading/LoadingScreenViewPresenter.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Format.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {

REGISTER_SCRIPT(LoadingScreenViewPresenter);

void LoadingScreenViewPresenter::Awake() {
    retryButton->onClick.Add(this, [] { EventDispatcherService<>::Dispatch(Constants::EVENT_RELOAD_GAME); });
    // Both files are already kept aside, so starting again begins a new game.
    newVoyageButton->onClick.Add(this, [] { EventDispatcherService<>::Dispatch(Constants::EVENT_RELOAD_GAME); });
    // The panel isn't hidden here: the value turning false reaches the handler subscribed in
    // OnEnable, which hides it.
    goOnButton->onClick.Add(this, [this] { model->lostPreferences.SetValue(false); });
}

void LoadingScreenViewPresenter::OnEnable() {
    model->applicationVersion.SubscribeToChanged(subscriptions, [this](const std::string&) { ShowVersions(); });
    model->configurationVersion.SubscribeToChanged(subscriptions, [this](const std::string&) { ShowVersions(); });
    model->userId.SubscribeToChanged(subscriptions, [this](const std::string& id) { ShowUserId(id); });
    model->loadingError.SubscribeToChanged(subscriptions, [this](bool) { ShowFailure(); });
    model->damagedSave.SubscribeToChanged(subscriptions, [this](bool) { ShowFailure(); });
    model->lostPreferences.SubscribeToChanged(subscriptions,
                                              [this](bool lost) { lostPreferencesPanel->SetActive(lost); });
    model->forceUpdate.SubscribeToChanged(subscriptions, [this](bool tooOld) { forceUpdatePanel->SetActive(tooOld); });
}

void LoadingScreenViewPresenter::OnDisable() {
    subscriptions.Renew();
}

void LoadingScreenViewPresenter::ShowFailure() {
    // Two values choose between two panels, so both subscriptions lead here and both values are
    // read afresh. An error alone shows the disconnection panel, an error with a damaged save
    // shows the other, and a damaged save without an error shows neither.
    const bool failed = model->loadingError.Value();
    disconnectionPanel->SetActive(failed && !model->damagedSave.Value());
    damagedSavePanel->SetActive(failed && model->damagedSave.Value());
}

void LoadingScreenViewPresenter::ShowUserId(const std::string& id) {
    userId->SetText(id);
    // A label over nothing would only puzzle: the row waits for the id.
    userIdRow->SetActive(!id.empty());
}

void LoadingScreenViewPresenter::ShowVersions() {
    // The first number comes from BuildInfo; the model's applicationVersion only triggers the
    // redraw. Version 1.2 with configuration 7 reads "v1.2 c7".
    appVersion->SetText(Format("{0}{1} {2}{3}", APPLICATION_VERSION_PREFIX, BuildInfo::Version(), CONFIG_VERSION_PREFIX,
                               model->configurationVersion.Value()));
}

}  // namespace brinehold
