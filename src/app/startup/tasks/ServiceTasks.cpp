#include "app/startup/tasks/ServiceTasks.h"

#include "accounts/user/IUserService.h"
#include "app/startup/FunnelSteps.h"
#include "data/versions/DataVersionService.h"
#include "framework/game/GameServices.h"
#include "platform/async/Promise.h"
#include "platform/core/Application.h"
#include "platform/device/Preferences.h"
#include "platform/inject/Injected.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/loading/AsyncProgress.h"

namespace brinehold {

namespace {

/// The framework starts once in a run, so a retry waits for the start that is under way.
struct FrameworkReadiness {
    bool requested = false;
    Promise ready;
};

}  // namespace

void OrvantoCoreServicesInitTask::Start() {
    AsyncProgress::SetProgressText("Loading services...");
    // Nothing of the damaged file is kept, the installation's id and the account's token among it, so the player hears
    // that the game may not know them before the services make a new player.
    if (!Slot<FrameworkReadiness>().requested && Preferences::WereLost()) {
        const Injected<ApplicationInfoDataModel> model;
        model->lostPreferences.SetValue(true);
        model->lostPreferences.SubscribeToChanged(this, Callback([this](bool shown) {
                                                      if (!shown) {
                                                          StartFramework();
                                                      }
                                                  }));
        return;
    }
    StartFramework();
}

void OrvantoCoreServicesInitTask::StartFramework() {
    FrameworkReadiness& framework = Slot<FrameworkReadiness>();
    if (!framework.requested) {
        GameServices::Initialize([ready = framework.ready] { ready.Resolve(); });
        framework.requested = true;
    }
    framework.ready.Then(this, FinishWith(FunnelSteps::InitialLoad));
}

void LoadingScreenInfoTask::Start() {
    const Injected<ApplicationInfoDataModel> applicationInfoDataModel;
    applicationInfoDataModel->userId.SetValue(GameServices::User()->GetUserId());
    applicationInfoDataModel->configurationVersion.SetValue(Injected<DataVersionService>()->ReadAppVersion());
    Finish(FunnelSteps::LoadingScreenInfo);
}

void EssentialServicesTask::Start() {
    GameServices::DefineEssentialServices();
    Finish(FunnelSteps::EssentialServices);
}

void NetworkServicesTask::Start() {
    GameServices::DefineStoreNetworkAndSocialServices();
    Finish(FunnelSteps::NetworkServices);
}

}  // namespace brinehold
