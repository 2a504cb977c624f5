/*
 * Signs the player's account in during a start-up and turns the service's events into the result
 * of the task. Both tasks share the base class: it subscribes, asks the account to reload if no
 * token is held, and drops its handlers once an answer comes.
 */
#include "app/startup/tasks/AccountTasks.h"

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/account/OrvoAccountService.h"
#include "accounts/moderation/IQuaylithService.h"
#include "accounts/moderation/QuaylithService.h"
#include "accounts/user/IUserService.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "ui/binding/ApplicationInfoDataModel.h"
#include "ui/loading/AsyncProgress.h"

namespace brinehold {

// The handlers capture this task, so they are dropped when the bootstrap ends as well as after an
// answer.
void AuthenticationTask::BootstrapFinished() {
    BootstrapTask::BootstrapFinished();
    subscriptions.Renew();
}

void AuthenticationTask::Subscribe(IOrvoAccountService& account) {
    account.Authenticated.Add(subscriptions, Callback([this](const auto&) { OnAuthenticated(); }));
    account.AuthenticationFailed.Add(subscriptions, Callback([this](const auto&) { OnAuthenticationFailed(); }));
}

void AuthenticationTask::AuthenticateAgain(const Action<>& onTokenHeld) {
    const Ref<IOrvoAccountService> account = GameServices::OrvoAccountService();
    // With a token in hand no event is awaited; the caller's action settles the task at once.
    if (!account->GetOrvoAccountToken().empty()) {
        onTokenHeld();
        return;
    }
    // Subscribing comes before Reload, so that an answer given during the call is not missed.
    Subscribe(*account);
    account->Reload();
}

void AuthenticationTask::OnAuthenticated() {
    subscriptions.Renew();
    AsyncProgress::SetProgressText("Authenticated!");
    Finish(step);
}

void AuthenticationTask::OnAuthenticationFailed() {
    subscriptions.Renew();
    AsyncProgress::SetProgressText("Authenticated Failed!");
    Reject("[OrvoAccount] Authentication Failed.");
}

void OrvoAccountAndAdditionalServicesTask::Start() {
    if (ServiceLocator::Instance().HasService<IOrvoAccountService>()) {
        TryReload();
        return;
    }
    const auto account = MakeRef<OrvoAccountService>();
    // Subscribed before the service is registered, for the same reason.
    Subscribe(*account);
    Injected<DatabaseService>()->TrackStoragePaths();
    GameServices::DefineAdditionalServices({
        ServiceEntry::Of<IOrvoAccountService>(account),
        ServiceEntry::Of<IQuaylithService>(MakeRef<QuaylithService>()),
    });
    Injected<ApplicationInfoDataModel>()->userId.SetValue(GameServices::User()->GetUserId());
}

void OrvoAccountAndAdditionalServicesTask::TryReload() {
    // A held token counts as a sign-in here, so the funnel step is still passed to Finish.
    AuthenticateAgain([this] { OnAuthenticated(); });
}

void ReloadAccountToken::Start() {
    // A held token resolves without the funnel step; only a fresh sign-in finishes with it.
    AuthenticateAgain([this] { Resolve(); });
}

}  // namespace brinehold
