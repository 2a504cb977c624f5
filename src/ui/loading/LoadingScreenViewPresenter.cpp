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
}

void LoadingScreenViewPresenter::OnEnable() {
    model->applicationVersion.SubscribeToChanged(subscriptions, [this](const std::string&) { ShowVersions(); });
    model->configurationVersion.SubscribeToChanged(subscriptions, [this](const std::string&) { ShowVersions(); });
    model->userId.SubscribeToChanged(subscriptions, [this](const std::string& id) { userId->SetText(id); });
    model->loadingError.SubscribeToChanged(subscriptions,
                                           [this](bool failed) { disconnectionPanel->SetActive(failed); });
    model->forceUpdate.SubscribeToChanged(subscriptions, [this](bool tooOld) { forceUpdatePanel->SetActive(tooOld); });
}

void LoadingScreenViewPresenter::OnDisable() {
    subscriptions.Renew();
}

void LoadingScreenViewPresenter::ShowVersions() {
    appVersion->SetText(Format("{0}{1} {2}{3}", APPLICATION_VERSION_PREFIX, BuildInfo::Version(), CONFIG_VERSION_PREFIX,
                               model->configurationVersion.Value()));
}

}  // namespace brinehold
