/*
 * Drives one social log-in's row: it shows whether the log-in is connected, and runs connecting,
 * disconnecting and the account swap that may follow. Connect raises the loading overlay and
 * starts a log-in, whose outcome comes back through the account service's link events; each row
 * picks out its own by provider name. A link that changed the id first cancels the active tokens,
 * then swaps the account, and a failure in either step ends in OnSwapFailed. Setup must supply a
 * connection before a click has any effect.
 */
#include "online_ui/cloud/ConnectionServiceViewPresenter.h"

#include <memory>

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/account/OrvoAccountEventArgs.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "framework/game/GameServices.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/async/Task.h"
#include "platform/core/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "server/session/NkStorageSession.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/CancellationTokenService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_save_panel.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {

REGISTER_SCRIPT(ConnectionServiceViewPresenter);

void ConnectionServiceViewPresenter::Awake() {
    connectButton->onClick.Add(this, [this] { Connect(); });
    connectedButton->onClick.Add(this, [this] { Disconnect(); });
    // Subscriptions last from Awake to OnDestroy, not just while the row is enabled. A disabled
    // row therefore still receives events, and the handlers have to cope with a null
    // socialConnection.
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_INTERNET_RECONNECT);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_INTERNET_DISCONNECT);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_SOCIAL_CONNECTION_LOADED_USER);
    EventDispatcherService<SocialProviderConnectionEventData>::Subscribe(
        this, Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED);
    // There may be no account service, here or in OnDestroy, so both test for it.
    if (const Ref<IOrvoAccountService> account = GameServices::OrvoAccountService()) {
        account->LinkGlobalAuthIdSucceeded.Add(
            this, [this](const OrvoAccountLinkGlobalAuthIdEventArgs& args) { OnLinkSucceeded(args); });
        account->LinkGlobalAuthIdFailed.Add(
            this, [this](const OrvoAccountLinkGlobalAuthIdErrorEventArgs& args) { OnLinkFailed(args); });
    }
}

void ConnectionServiceViewPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<SocialProviderConnectionEventData>::Unsubscribe(this);
    if (const Ref<IOrvoAccountService> account = GameServices::OrvoAccountService()) {
        account->LinkGlobalAuthIdSucceeded.Remove(this);
        account->LinkGlobalAuthIdFailed.Remove(this);
    }
}

void ConnectionServiceViewPresenter::OnDisable() {
    // A row back in its pool shows nothing, so it must act for nothing: the row that shows the log-in now does.
    socialConnection = nullptr;
}

void ConnectionServiceViewPresenter::Setup(const Ref<ISocialConnection>& connection) {
    socialConnection = connection;
    // With a null connection the widgets keep their earlier content, but clicks and link events do
    // nothing.
    if (!connection) {
        return;
    }
    iconImage->SetSprite(spriteAtlasService->GetSprite(connection->ServiceIcon()));
    nameText->SetText(connection->ServiceTitle());
    ShowState();
    SetInternetState(cloudSystem->HasInternet());
}

// Needs a non-null socialConnection, which Setup has checked before calling.
void ConnectionServiceViewPresenter::ShowState() {
    const bool loggedIn = socialConnection->IsLoggedIn();
    connectedState->SetActive(loggedIn);
    connectState->SetActive(!loggedIn);
    const bool supported = socialConnection->IsSupported();
    // A provider that is not supported keeps its connect button in view but not clickable, and the
    // text beside it gives the reason.
    connectButton->SetInteractable(supported);
    connectText->SetText(Localization::Translate(supported ? "Cloud/AccountStatus" : "Cloud/AppleVersionNotSupported"));
    nicknameText->SetText(socialConnection->GetNickname());
}

// Switches the connected and the connect side together, whichever is showing, so a later change of
// log-in state need not ask about the network again.
void ConnectionServiceViewPresenter::SetInternetState(bool connected) {
    connectedButton->SetActive(connected);
    connectButton->SetActive(connected);
    connectedNoInternetMark->SetActive(!connected);
    connectNoInternetMark->SetActive(!connected);
}

bool ConnectionServiceViewPresenter::CanReachProvider() {
    if (!socialConnection) {
        return false;
    }
    if (!cloudSystem->HasInternet()) {
        // A click got through although there is no network, so the row is switched to its offline
        // look here as well.
        SetInternetState(false);
        return false;
    }
    return true;
}

void ConnectionServiceViewPresenter::Connect() {
    if (!CanReachProvider()) {
        return;
    }
    cloudSystem->UserTriggeredLogin = true;
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // A log-in that works is linked by the account, and one of the two link events lifts the overlay.
    socialConnection->Login([](bool succeeded) {
        // The callback captures nothing and fetches the GUI service itself, so it does not depend
        // on this row still existing when the log-in ends.
        if (!succeeded) {
            Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        }
    });
}

void ConnectionServiceViewPresenter::Disconnect() {
    if (!CanReachProvider()) {
        return;
    }
    if (const auto panel =
            guiService->OpenPanelView<CloudSavePanelViewPresenter>(Constants::PANEL_ID_CLOUD_SAVE_PANEL)) {
        panel->SetupDisconnectionConfirmationState(socialConnection.Get());
    }
}

// Link events reach every row, so this decides which one acts. It ignores case, so "Google"
// matches "google", and a true result also guarantees that socialConnection is set, which
// OnLinkFailed relies on.
bool ConnectionServiceViewPresenter::IsMine(const std::string& provider) const {
    return socialConnection && Strings::EqualsIgnoreCase(provider, socialConnection->ServiceName());
}

void ConnectionServiceViewPresenter::OnLinkSucceeded(const OrvoAccountLinkGlobalAuthIdEventArgs& args) {
    if (!IsMine(args.Provider)) {
        return;
    }
    // With the id unchanged there is no other account to move to, so lifting the overlay completes
    // the connection.
    if (!args.IdChanged) {
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        return;
    }
    // Renewed before the first continuation is attached, so that both steps of this swap, the
    // cancelling and the account change, hang on the same lifetime.
    swap.Renew();
    cancellationTokenService->AsyncCancelAllActiveTokens().ContinueWith(swap, [this](const Task<>& cancelled) {
        try {
            // The task carries no value; Result is called only so that a failed cancellation
            // throws here and stops the swap before anything is deleted.
            cancelled.Result();
        } catch (const std::exception& error) {
            ErrorReporting::RecordException("[Cloud save] Link Global Auth ID",
                                            "Exception caught while cancelling tokens: " + std::string(error.what()));
            OnSwapFailed();
            return;
        }
        SwapAccount();
    });
}

void ConnectionServiceViewPresenter::SwapAccount() {
    // The stored session key and the storage instance go before Initialize runs, so that the
    // service does not start again on what was kept for the previous account.
    Preferences::DeleteKey(NkStorageSession::PrefKeyName);
    NkStorageInstance::Invalidate();
    cloudService->Initialize(/*isReload=*/true);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    cloudSystem->SwapUserAccountSequence().ContinueWith(swap, [this](const Task<bool>& swapped) {
        bool succeeded = false;
        // The swap can fail in two ways, by throwing or by returning false. Each is reported under
        // its own title, and both end in OnSwapFailed.
        try {
            succeeded = swapped.Result();
        } catch (const std::exception& error) {
            ErrorReporting::RecordException("[Cloud save] Account Swap Exception",
                                            "Exception caught: " + std::string(error.what()));
            OnSwapFailed();
            return;
        }
        if (!succeeded) {
            ErrorReporting::RecordException("[Cloud save] Account Swap Error", "Account swap process failed.");
            OnSwapFailed();
            return;
        }
        cloudSystem->UserTriggeredLogin = false;
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    });
}

void ConnectionServiceViewPresenter::OnSwapFailed() {
    cloudSystem->UserTriggeredLogin = false;
    // The row may have been disabled while the swap was running, which clears the connection. The
    // rest of the clean-up must happen even then.
    if (socialConnection) {
        socialConnection->Logout();
    }
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    guiService->OpenDisconnectPanelView();
    if (const Ref<IOrvoAccountService> account = GameServices::OrvoAccountService()) {
        account->Logout(/*reload=*/false);
    }
}

void ConnectionServiceViewPresenter::OnLinkFailed(const OrvoAccountLinkGlobalAuthIdErrorEventArgs& args) {
    if (!IsMine(args.Provider)) {
        return;
    }
    // Logging out drops the log-in that could not be linked, so that a retry through Connect
    // begins with a fresh one.
    socialConnection->Logout();
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // The retry is bound to this row as its owner, since the player may answer long after this
    // call has returned.
    FleetScreens::OfferReconnect(Owner(this).Bind([this] { Connect(); }));
}

void ConnectionServiceViewPresenter::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_INTERNET_RECONNECT) {
        SetInternetState(true);
    } else if (eventId == Constants::EVENT_ON_INTERNET_DISCONNECT) {
        SetInternetState(false);
    } else if (eventId == Constants::EVENT_SOCIAL_CONNECTION_LOADED_USER && socialConnection) {
        // The nickname may load after Setup has drawn the row, so it is written again here.
        nicknameText->SetText(socialConnection->GetNickname());
    }
}

void ConnectionServiceViewPresenter::Receive(const std::string& eventId,
                                             const SocialProviderConnectionEventData& value) {
    // The event goes to every row, so one for another provider type is dropped. The log-in state
    // is then read from the connection itself, not from the event.
    if (eventId != Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED || !socialConnection ||
        value.providerType != socialConnection->ProviderType()) {
        return;
    }
    const bool loggedIn = socialConnection->IsLoggedIn();
    connectedState->SetActive(loggedIn);
    connectState->SetActive(!loggedIn);
}

}  // namespace brinehold
