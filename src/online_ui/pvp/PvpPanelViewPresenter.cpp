/*
 * Drives the PvP home panel, whose four tabs share one title, one bottom area and one set of
 * pooled cards. A tab handler switches the marks and containers, clears the old cards and then
 * fills its own tab. Leagues come straight from the data provider, while the battle log and the
 * leaderboard are read asynchronously behind a loading cloud. Both reads take their token from the
 * shared request lifetime, so a newer read makes the answer of an older one stale. Answers and
 * cloud are handled separately: a stale answer draws nothing but still closes the cloud.
 */
#include "online_ui/pvp/PvpPanelViewPresenter.h"

#include <memory>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "online/pvp/PvpLeaderboardRecordData.h"
#include "online/pvp/PvpService.h"
#include "online_ui/chat/GlobalChatViewPresenter.h"
#include "online_ui/pvp/PvpBattleLogCardViewPresenter.h"
#include "online_ui/pvp/PvpEnterViewPresenter.h"
#include "online_ui/pvp/PvpLeaderboardCardViewPresenter.h"
#include "online_ui/pvp/PvpLeagueCardViewPresenter.h"
#include "online_ui/pvp/PvpLeagueInfoCardViewPresenter.h"
#include "online_ui/pvp/PvpPlayerCardViewPresenter.h"
#include "online_ui/pvp/PvpRewardHelper.h"
#include "platform/async/Task.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/pvp_enter_panel.h"
#include "ui/panel_ids/pvp_league_info_panel.h"
#include "ui/panel_ids/pvp_panel.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(PvpPanelViewPresenter);

// Wires the buttons once. What the panel shows is left to Setup or SetupGlobalChat, which the
// opener calls to pick the first tab.
void PvpPanelViewPresenter::Awake() {
    battleLogTabButton->onClick.Add(this, [this] { OnBattleLogTabButton(); });
    globalChatTabButton->onClick.Add(this, [this] { OnGlobalChatTabButton(); });
    leagueTabButton->onClick.Add(this, [this] { OnLeagueTabButton(); });
    leaderboardTabButton->onClick.Add(this, [this] { OnLeaderboardTabButton(); });
    chestProgressButton->onClick.Add(this, [this] { OnChestProgressButton(); });
    quickBattleButton->onClick.Add(this, [this] { OnQuickBattleButton(); });
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
    // The chat tab's mark tells of messages that came while another tab was open.
    EventDispatcherService<Ref<ChatMessageData>>::Subscribe(this, Constants::EVENT_ON_GLOBAL_CHAT_MESSAGE_RECEIVED);
}

// Pairs with the subscription in Awake, so that the dispatcher no longer holds this listener once
// the panel is destroyed.
void PvpPanelViewPresenter::OnDestroy() {
    EventDispatcherService<Ref<ChatMessageData>>::Unsubscribe(this);
}

void PvpPanelViewPresenter::Setup() {
    OnBattleLogTabButton();
}

void PvpPanelViewPresenter::SetupGlobalChat() {
    OnGlobalChatTabButton();
}

void PvpPanelViewPresenter::ShowTab(Tab tab) {
    // For one tab, lights either the active or the inactive mark and shows the container only when
    // it is the chosen one. With Tab::Leagues chosen, the league call gets true, false, true and
    // the other three get false, true, false.
    const auto mark = [tab](Tab own, Child<Node>& active, Child<Node>& inactive, Child<Node>& container) {
        active->SetActive(tab == own);
        inactive->SetActive(tab != own);
        container->SetActive(tab == own);
    };
    // Every tab goes through mark on each switch, so no earlier tab needs to be remembered. A new
    // tab needs its own line here, or its container would stay as it was.
    mark(Tab::BattleLog, battleLogActiveMark, battleLogInactiveMark, battleLogContainer);
    mark(Tab::GlobalChat, globalChatActiveMark, globalChatInactiveMark, globalChatContainer);
    mark(Tab::Leagues, leagueActiveMark, leagueInactiveMark, leagueContainer);
    mark(Tab::Leaderboard, leaderboardActiveMark, leaderboardInactiveMark, leaderboardContainer);
}

void PvpPanelViewPresenter::OnBattleLogTabButton() {
    ShowTab(Tab::BattleLog);
    globalChatView->CleanUp();
    titleText->SetText(Localization::Translate(ScriptTerms::General::BattleLog));
    // Clearing must come before RequestBattleLogs, since the answer only appends cards to the
    // pool.
    Clean();
    SetupBottomArea();
    RequestBattleLogs();
    // The quick battle is offered only while there are matchmaking opponents to pick from, the
    // same condition that OnQuickBattleButton checks again on a press.
    quickBattleObject->SetActive(!pvpService->currentMatchmakingOpponents.empty());
}

void PvpPanelViewPresenter::OnGlobalChatTabButton() {
    ShowTab(Tab::GlobalChat);
    // Opening the room counts as having seen its messages. Receive does not raise the mark again
    // while the chat container is active.
    globalChatNotificationMark->SetActive(false);
    globalChatView->Setup(/*forceGetMessages=*/false);
    titleText->SetText(Localization::Translate(ScriptTerms::General::GlobalChat));
    Clean();
    // The chat is the one tab without the bottom area. The other handlers bring it back through
    // SetupBottomArea.
    bottomContainer->SetActive(false);
}

void PvpPanelViewPresenter::OnLeagueTabButton() {
    ShowTab(Tab::Leagues);
    globalChatView->CleanUp();
    titleText->SetText(Localization::Translate(ScriptTerms::General::Leagues));
    Clean();
    SetupBottomArea();
    ShowLeagueCards();
}

void PvpPanelViewPresenter::OnLeaderboardTabButton() {
    ShowTab(Tab::Leaderboard);
    globalChatView->CleanUp();
    titleText->SetText(Localization::Translate(ScriptTerms::General::Leaderboards));
    Clean();
    SetupBottomArea();
    RequestLeaderboard();
}

void PvpPanelViewPresenter::SetupBottomArea() {
    bottomContainer->SetActive(true);
    // The profile may not be there yet, in which case the card shows 0 trophies. The reward part
    // below does not use it: RefreshRewardCollection reads pvpTrophieCount from the player data.
    const Ref<RuntimeProfileData> own = pvpService->currentProfileData;
    playerCard->Setup(runtimePlayerDataService->GetRuntimePlayerData()->playerName,
                      ToText(runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel),
                      runtimeShipDataService->GetRuntimeShipData()->ShipStrength, own ? own->trophyCount : 0,
                      /*isOnline=*/false);
    RefreshRewardCollection();
}

// Updates the chest progress and the prize of the captain's league. It reads everything anew and
// adds no cards, so it can be called again at any time without clearing first.
void PvpPanelViewPresenter::RefreshRewardCollection() {
    const PvpRewardHelper::Progress progress = pvpRewardHelper->GetCurrentProgress(/*showFullBar=*/false);
    chestProgressSlider->SetValue(progress.fraction);
    chestProgressText->SetText(progress.text);
    const int trophies = runtimePlayerDataService->GetRuntimePlayerData()->pvpTrophieCount;
    Ref<PvpLeagueData> league = dataProviderSystem->GetLeagueDataForTrophyCount(trophies);
    // A trophy count that matches no league falls back to the lowest one, so a prize can still be
    // shown.
    if (!league) {
        league = dataProviderSystem->GetLeagueDataForLowestTrophyCount();
    }
    // Only when there is no lowest league either is the error recorded. The progress bar is
    // already up to date by then, and the return keeps the null league from being read below.
    if (!league) {
        ErrorReporting::RecordException(
            "PvP - No League Data Found",
            Format("Unable to find default league data for player with trophy count of: {0}", trophies));
        return;
    }
    leagueRewardNameText->SetText(Localization::Translate("GridObjects/" + league->RewardId));
    // The name needs only the reward id, but the icon needs the grid object's record. Without that
    // record the icon keeps the sprite it had.
    if (const Ref<GridObjectData> reward = dataProviderSystem->GetGridObjectData(league->RewardId)) {
        leagueRewardIcon->SetSprite(spriteAtlasService->GetSprite(reward->icon));
    }
}

void PvpPanelViewPresenter::RequestBattleLogs() {
    // Renewing ends the token of the previous read. Without this, two quick taps on the tab would
    // append the cards of both answers, because both clears run before either answer arrives.
    request.Renew();
    const Owner tab(request);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // Exactly one of the endings runs. The cloud closes in each, even where a later tab has taken the screen.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared through the pointer by all copies of these callbacks. The exchange reads
    // and sets it in one step: the first ending gets false and goes on, a later one gets true and
    // returns.
    const auto failed = [this, answered, tab] {
        if (std::exchange(*answered, true)) {
            return;
        }
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        if (tab.IsAlive()) {
            OnBattleLogsFailed();
        }
    };
    const Task<> read = pvpService->GetBattleLogs(
        runtimePlayerDataService->GetRuntimePlayerData()->pvpBattleLogsCacheableCursor,
        [this, answered, tab](std::string cursor, std::vector<Ref<PvpBattleLogEntryData>> entries, int /*count*/) {
            if (std::exchange(*answered, true)) {
                return;
            }
            // The cards are built before the cloud closes, so the captain does not see the list
            // fill up.
            if (tab.IsAlive()) {
                OnBattleLogs(cursor, entries);
            }
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        },
        failed);
    battleLogEmptyState->SetActive(pvpService->currentMatchmakingOpponents.empty());
    read.ContinueWith(this, [failed](const Task<>& ended) {
        // Result rethrows what ended the read, which is the only way the exception gets reported
        // here. This continuation also runs after a good answer; the call to failed then finds the
        // flag set and does nothing.
        try {
            ended.Result();
        } catch (const std::exception& error) {
            ErrorReporting::RecordException("[PvP] PvP Panel GetBattleLogs Exception",
                                            "Exception: " + std::string(error.what()));
        }
        // A read that ended without an answer, for an exception or a cancellation, is a failed one.
        failed();
    });
}

void PvpPanelViewPresenter::OnBattleLogs(const std::string& cursor,
                                         const std::vector<Ref<PvpBattleLogEntryData>>& entries) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // The comparison must come before the next line overwrites the stored cursor, or the two would
    // always be equal and the mark would never show.
    battleLogNotificationMark->SetActive(cursor != player->pvpBattleLogsCacheableCursor);
    player->pvpBattleLogsCacheableCursor = cursor;
    // This is a reference to the field just written, so stored is the cursor of this answer and
    // not the one from before.
    const std::string& stored = player->pvpBattleLogsCacheableCursor;
    const std::string& latest = pvpService->currentBattleLogCacheableCursor;
    // True when the service knows a latest cursor and the stored one differs from it. Stored "a"
    // with latest "b" gives true, as does an empty stored one with latest "b"; "b" with "b", or an
    // empty latest, gives false.
    const bool unseen = (stored.empty() && !latest.empty()) || (!stored.empty() && !latest.empty() && stored != latest);
    dataBindingService->AddData(Constants::DATABINDING_SHOW_PVP_NOTIF, unseen);
    // The tab was cleared before the read, so the answer alone says whether there is anything to show.
    battleLogEmptyState->SetActive(entries.empty());
    for (const Ref<PvpBattleLogEntryData>& entry : entries) {
        pvpBattleLogCardViewPresenters
            .Add<PvpBattleLogCardViewPresenter>(Constants::TEMPLATE_PVP_BATTLELOG_CARD_COMPONENT,
                                                battleLogCardsContainer)
            ->Setup(entry);
    }
}

void PvpPanelViewPresenter::OnBattleLogsFailed() {
    battleLogEmptyState->SetActive(true);
    battleLogNotificationMark->SetActive(false);
}

void PvpPanelViewPresenter::ShowLeagueCards() {
    const int trophies = runtimePlayerDataService->GetRuntimePlayerData()->pvpTrophieCount;
    // One card per league, each given all sub-leagues of its league and the captain's trophies.
    // The handle is also kept in leagueCards, because Clean has to reach the card itself and not
    // just its pool.
    for (const std::string& leagueId : dataProviderSystem->GetAllLeagueNames()) {
        const Handle<PvpLeagueCardViewPresenter> card = pvpLeagueCardViewPresenters.Add<PvpLeagueCardViewPresenter>(
            Constants::TEMPLATE_PVP_LEAGUE_CARD_COMPONENT, leagueCardsContainer);
        leagueCards.push_back(card);
        card->Setup(dataProviderSystem->GetAllSubLeagueData(leagueId), leagueId, trophies);
    }
}

void PvpPanelViewPresenter::RequestLeaderboard() {
    request.Renew();
    const Owner tab(request);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    auto answered = std::make_shared<bool>(false);
    pvpService
        ->GetLeaderboard([this, answered, tab](std::vector<PvpLeaderboardRecordData> records, std::string ownRank) {
            *answered = true;
            // A stale answer skips the cards and the rank, since another read has begun since. An
            // empty list adds no cards but still sets the rank text.
            if (tab.IsAlive()) {
                for (const PvpLeaderboardRecordData& record : records) {
                    pvpLeaderboardCardViewPresenters
                        .Add<PvpLeaderboardCardViewPresenter>(Constants::TEMPLATE_PVP_LEADERBOARD_CARD_COMPONENT,
                                                              leaderboardCardsContainer)
                        ->Setup(record);
                }
                ownRankText->SetText(ownRank);
            }
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        })
        .ContinueWith(this, [this, answered](const Task<>& ended) {
            try {
                ended.Result();
            } catch (const std::exception& error) {
                ErrorReporting::RecordException("[PvP] PvP Panel GetLeaderboard Exception",
                                                "Exception: " + std::string(error.what()));
            }
            // The service handles its own failures; whatever else ended the read must not leave the cloud up.
            if (!*answered) {
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            }
        });
}

void PvpPanelViewPresenter::Clean() {
    pvpBattleLogCardViewPresenters.Clear();
    // The exchange leaves the member empty before the loop starts, so a second Clean finds no old
    // cards. Each card empties its own rows first, while the pool still shows it, and a handle
    // whose card is gone is skipped.
    for (const Handle<PvpLeagueCardViewPresenter>& card : std::exchange(leagueCards, {})) {
        if (card) {
            card->Clean();
        }
    }
    pvpLeagueCardViewPresenters.Clear();
    pvpLeaderboardCardViewPresenters.Clear();
}

void PvpPanelViewPresenter::OnChestProgressButton() {
    if (const auto panel =
            guiService->OpenPanelView<PvpLeagueInfoCardViewPresenter>(Constants::PANEL_PVP_LEAGUE_INFO_PANEL)) {
        panel->Setup();
    }
    AnalyticTracker::SendUiEvent("open_league_info", Constants::PANEL_PVP_PANEL);
}

void PvpPanelViewPresenter::OnQuickBattleButton() {
    const auto& opponents = pvpService->currentMatchmakingOpponents;
    // Random::Pick needs at least one element. Returning here also means that no opening is
    // tracked when there is nobody to fight.
    if (opponents.empty()) {
        return;
    }
    const Ref<RuntimeProfileData> opponent = Random::Pick(opponents);
    const Ref<ZoneObjectData> entry = dataProviderSystem->GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_PVP_ENTRY);
    if (const auto panel = guiService->OpenPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL)) {
        // The entry object may be missing from the data; the panel then gets an empty object id.
        panel->Setup(opponent->id, entry ? entry->objectId : "", "", /*canReroll=*/true);
    }
    AnalyticTracker::TrackPvpOpenUI(Constants::ANALYTIC_PVP_POPUP_OPEN,
                                    Constants::ANALYTIC_PVP_POPUP_ORIGIN_ARENA_BATTLE_BUTTON);
}

void PvpPanelViewPresenter::OnCloseButton() {
    Clean();
    guiService->ClosePanelView(Constants::PANEL_PVP_PANEL);
    AnalyticTracker::SendUiEvent("close", Constants::PANEL_PVP_PANEL);
}

void PvpPanelViewPresenter::Receive(const std::string& eventId, const Ref<ChatMessageData>& /*value*/) {
    // The container's own active flag tells whether the chat tab is chosen, as ShowTab sets it.
    // The message itself is not needed, since the chat view shows it.
    if (eventId == Constants::EVENT_ON_GLOBAL_CHAT_MESSAGE_RECEIVED && !globalChatContainer->ActiveSelf()) {
        globalChatNotificationMark->SetActive(true);
    }
}

}  // namespace brinehold
