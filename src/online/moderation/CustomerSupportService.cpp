/*
 * Keeps the player's moderation state up to date and passes changes on as a panel or an event.
 * When the game has started, the stored state is cleared and the game server's pending notices are
 * read; if none of them was acted on, the moderation service is asked instead. Live notifications
 * and a socket that comes back after the session began to end lead into the same steps. Answers of
 * the moderation service arrive in OnUserState, which stores the state before it tells anyone, so
 * that listeners read the new one.
 */
#include "online/moderation/CustomerSupportService.h"

#include <vector>

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/moderation/IQuaylithService.h"
#include "accounts/moderation/StateData.h"
#include "analytics/errors/ErrorReporting.h"
#include "analytics/service/IAnalyticsService.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "framework/game/GameServices.h"
#include "framework/services/ServiceLocator.h"
#include "online/pvp/PvpService.h"
#include "online_ui/moderation/BanPanelViewPresenter.h"
#include "platform/core/Errors.h"
#include "platform/core/Variant.h"
#include "platform/net/game_server/GameServerClient.h"
#include "server/session/NkStorageSession.h"
#include "server/socket/NkPeConnection.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/CancellationTokenService.h"
#include "server/tasks/ServerCallSource.h"
#include "server/tasks/TaskExtensions.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/ban_panel.h"
#include "ui/panel_ids/notification_panel.h"
#include "ui/popups/NotificationPanelViewPresenter.h"
#include "ui/terms/Report___Banning.h"

namespace brinehold {
namespace {

namespace State = QuaylithServiceConsts::State;

VariantMap AccountPayload() {
    const ServiceLocator& locator = ServiceLocator::Instance();
    // Without an account service the id is an empty text, but the key is still present in the
    // payload.
    const std::string accountId =
        locator.HasService<IOrvoAccountService>() ? locator.GetService<IOrvoAccountService>()->GetGameAccountId() : "";
    return VariantMap{{"gameAccountId", accountId}};
}

// The states that deserve the ban panel. Any other state, "CLEAR" among them, opens nothing.
bool IsNoticed(const std::string& state) {
    return state == State::Muted || state == State::MutedPermanently || state == State::Banned ||
           state == State::BannedPermanently || state == State::Warned;
}

}  // namespace

// Lifecycle.

void CustomerSupportService::Initialize() {
    const ServiceLocator& locator = ServiceLocator::Instance();
    quaylithService = locator.HasService<IQuaylithService>() ? GameServices::QuaylithService() : nullptr;
    subscribedSocketConnected = false;
    showMuteLiftedNotification = false;
    // The lifetime is renewed before the handler is added, so that a second Initialize does not
    // leave two handlers running. The handler holds a bare this, which is why TearDown renews it
    // too.
    subscriptions.Renew();
    if (const Ref<IAnalyticsService> analytics = GameServices::Analytics()) {
        analytics->OnSessionEnding.Add(subscriptions, [this] { OnSessionEnding(); });
    }
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_MUTED_NOTIFICATION);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_UNMUTED_NOTIFICATION);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_WARNED_NOTIFICATION);
}

void CustomerSupportService::TearDown() {
    ClearPlayerStateData();
    subscribedSocketConnected = false;
    showMuteLiftedNotification = false;
    subscriptions.Renew();
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void CustomerSupportService::OnSessionEnding() {
    // The session can end many times, but the reconnect event is subscribed once; the flag stays
    // up until Initialize or TearDown. Before the first ending, a reconnect event triggers no
    // check here.
    if (subscribedSocketConnected) {
        return;
    }
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_SOCKET_RECONNECTED);
    subscribedSocketConnected = true;
}

void CustomerSupportService::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_START_GAME_COMPLETED) {
        CheckAtStart();
    } else if (eventId == Constants::EVENT_ON_SOCKET_RECONNECTED) {
        TaskExtensions::Await(this, CheckPendingNotifications(false), {}, {});
    }
}

// Clears first, so that a state from an earlier start does not linger while the answers are on
// their way. Receive does not wait for this task, so exceptions are caught and recorded here
// rather than passed up.
Task<> CustomerSupportService::CheckAtStart() {
    ClearPlayerStateData();
    try {
        if (!co_await CheckPendingNotifications(true)) {
            // Reached when there was no notice to act on, or the latest one was an unban. The
            // state is then fetched without the panel, and listeners hear of it by event.
            RequestUserState("", false);
        }
    } catch (const std::exception& exception) {
        ErrorReporting::RecordException("[CustomerSupportService] Check Pending Notifications Exception",
                                        std::string("Exception caught: ") + exception.what());
    }
}

void CustomerSupportService::Receive(const std::string& eventId, const std::string& content) {
    if (eventId == Constants::EVENT_PLAYER_MUTED_NOTIFICATION ||
        eventId == Constants::EVENT_PLAYER_WARNED_NOTIFICATION) {
        RequestUserState(content, false);
    } else if (eventId == Constants::EVENT_PLAYER_UNMUTED_NOTIFICATION) {
        // The flag is raised and the state cleared before the event goes out, so a listener that
        // asks during the dispatch already finds the player unmuted.
        showMuteLiftedNotification = true;
        ClearPlayerStateData();
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_PLAYER_UNMUTED, "");
    }
}

// The state.

bool CustomerSupportService::ShouldShowMuteLiftedNotification() {
    // The exchange returns the flag and lowers it in one step: after one unmute the first call
    // gives true and the next gives false.
    return std::exchange(showMuteLiftedNotification, false);
}

void CustomerSupportService::ClearPlayerStateData() {
    playerstateData = PlayerStateData::Cleared();
}

void CustomerSupportService::MarkStateAsInformed() {
    // The service is told and the local copy is changed as well, so GetPlayerStateData reports the
    // state as seen without another request. With no stored state there is nothing to mark.
    if (quaylithService) {
        quaylithService->SetUserInformed(AccountPayload());
    }
    if (playerstateData) {
        playerstateData->informed = true;
    }
}

void CustomerSupportService::RequestUserState(const std::string& content, bool openPanel) {
    if (!quaylithService) {
        return;
    }
    // The answer comes by callback, possibly more than once, so OnUserState must cope with
    // replacing a state that it has just stored.
    quaylithService->GetUserState(Owner(this).Bind([this, content, openPanel](const UserStateData& state) {
        OnUserState(PlayerStateData::ParseUserData(state), content, openPanel);
    }),
                                  AccountPayload());
}

void CustomerSupportService::OnUserState(const PlayerStateData& state, const std::string& content, bool openPanel) {
    playerstateData = state;
    // The panel takes the place of the event. With openPanel set, an unseen "MUTED" goes to the
    // panel, while a "MUTED" already marked as informed falls through to the muted event below.
    if (openPanel && !state.informed && IsNoticed(state.state)) {
        if (const auto notice = guiService->OpenPanelView<BanPanelViewPresenter>(Constants::PANEL_BAN)) {
            notice->Setup();
        }
        return;
    }
    if (state.state == State::Muted || state.state == State::MutedPermanently) {
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_PLAYER_MUTED, content);
    } else if (state.state == State::Banned || state.state == State::BannedPermanently) {
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_PLAYER_BANNED, content);
    } else if (state.state == State::Warned) {
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_PLAYER_WARNED, content);
    }
}

// Status notices kept by the game server.

Task<bool> CustomerSupportService::CheckPendingNotifications(bool openPanel) {
    // A game without a game server has no notices to read.
    if (!PvpService::IsGameServerConfigured()) {
        co_return false;
    }
    // Ties the request to the cancellation service: its options go along with the call, and the
    // same object tells afterwards whether a cancel came in.
    ServerCallSource call(*cancellationTokenService);
    std::vector<ServerNotification> statuses;
    bool canceled = false;
    try {
        const Handle<NkStorageSession> session = NkStorageInstance::CurrentSession();
        if (!session || !session->NakamaClientInstance) {
            throw InvalidOperationError("There is no game-server login to read notices with");
        }
        const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
        while (true) {
            const ServerNotificationList page = co_await session->NakamaClientInstance->ListNotifications(
                session->NakamaSessionInstance, notificationListRequestSize,
                player->reportNotificationListCacheableCursor, call.Options());
            // This test stands before the cursor is stored, so a page that arrives after a cancel
            // does not move the cursor past its notices.
            if (call.IsCancellationRequested()) {
                LogWrapper::Log(
                    "[CustomerSupportService] CheckPendingNotifications Cancelled. Request cancelled.  Cancellation "
                    "requested: {0}",
                    "True");
                canceled = true;
                break;
            }
            // The cursor lives in the player's data, so both the next page and the next look
            // continue after this page instead of reading it again.
            player->reportNotificationListCacheableCursor = page.cacheableCursor;
            for (const ServerNotification& notification : page.notifications) {
                if (notification.code == NkPeConnection::PLAYER_STATUS_CHANGED_CODE) {
                    statuses.push_back(notification);
                }
            }
            // A short page is the last one. With a size of 100, 137 notices take two requests, and
            // exactly 200 take three, the third coming back empty.
            if (static_cast<int>(page.notifications.size()) < notificationListRequestSize) {
                break;
            }
        }
    } catch (const std::exception& exception) {
        LogWrapper::Log("CheckPendingNotifications - Exception: {0}", exception.what());
        // Rethrown so that the caller decides: CheckAtStart records it, while the reconnect path
        // hands it to TaskExtensions::Await.
        throw;
    }
    call.Release();
    if (canceled || statuses.empty()) {
        co_return false;
    }
    // Only the latest change counts.
    const ServerNotification& latest = statuses.back();
    // An unmute needs no question to the moderation service. A mute followed by an unmute in one
    // look therefore ends here, provided that the server lists the older notice first.
    if (latest.subject == NkPeConnection::PLAYER_STATUS_SUBJECT_UNMUTED) {
        if (openPanel) {
            if (const auto notice =
                    guiService->OpenPanelView<NotificationPanelViewPresenter>(Constants::PANEL_NOTIFICATION)) {
                notice->SetData(ScriptLocalization::Report___Banning::MuteStatus(),
                                ScriptLocalization::Report___Banning::MuteLifted());
            }
        } else {
            // This class listens to the event itself: Receive then raises the flag, clears the
            // state and tells the chat.
            EventDispatcherService<std::string>::Dispatch(Constants::EVENT_PLAYER_UNMUTED_NOTIFICATION, latest.content);
        }
        co_return true;
    }
    if (latest.subject == NkPeConnection::PLAYER_STATUS_SUBJECT_UNBANNED) {
        // False lets CheckAtStart go on and ask for the current state; after a reconnect nothing
        // more happens.
        co_return false;
    }
    RequestUserState(latest.content, openPanel);
    // True means that the request has been made, not that its answer has arrived.
    co_return true;
}

}  // namespace brinehold
