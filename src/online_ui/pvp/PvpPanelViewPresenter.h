/*
 * Declares the PvP home panel, which switches between four tabs and keeps the cards, the pending
 * read and the widgets they share. An opener calls one of the two setup methods, which run the
 * same handlers as the tab buttons. From there a tab is either filled at once or through a read
 * whose answer is dropped if a newer read has begun. The panel also listens for chat messages from
 * Awake until it is destroyed.
 */
#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "online/chat/ChatMessageData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataBindingService;
class DataProviderSystem;
class GlobalChatViewPresenter;
class GUIService;
class PvpLeagueCardViewPresenter;
class PvpPlayerCardViewPresenter;
class PvpRewardHelper;
class PvpService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
struct PvpBattleLogEntryData;

/// The home of PvP: the captain's battle log, the room where all captains talk, the leagues and the trophy
/// leaderboard, with the captain's name card, the chest of wins and a quick battle against a random rival.
class PvpPanelViewPresenter : public Script, public IEventListener<Ref<ChatMessageData>> {
public:
    /// Opens on the battle log.
    void Setup();
    /// Opens on the room where all captains talk.
    void SetupGlobalChat();
    // Redraws only the chest progress and the league prize, leaving tabs and cards alone.
    void RefreshRewardCollection();
    /// Hides the cards of every tab.
    void Clean();

    // Awake binds these to the buttons. The tab handlers are complete switches, so calling one
    // directly has the same effect as a press.
    void OnBattleLogTabButton();
    void OnGlobalChatTabButton();
    void OnLeagueTabButton();
    void OnLeaderboardTabButton();
    void OnChestProgressButton();
    void OnQuickBattleButton();
    void OnCloseButton();

    // Raises the chat tab's mark unless that tab is already open.
    void Receive(const std::string& eventId, const Ref<ChatMessageData>& value) override;

private:
    // ShowTab needs one mark call for each of these values.
    enum class Tab { BattleLog, GlobalChat, Leagues, Leaderboard };

    void Awake() override;
    void OnDestroy() override;
    // Changes only marks and containers. Title, cards and bottom area belong to the tab handlers.
    void ShowTab(Tab tab);
    void SetupBottomArea();
    // Opens the loading cloud and ends in OnBattleLogs or OnBattleLogsFailed, or in neither when a
    // newer read has begun.
    void RequestBattleLogs();
    // Stores the cursor in the player data and adds one card per entry. It expects the pool to
    // have been cleared before.
    void OnBattleLogs(const std::string& cursor, const std::vector<Ref<PvpBattleLogEntryData>>& entries);
    void OnBattleLogsFailed();
    void ShowLeagueCards();
    void RequestLeaderboard();

    // Switched by the battle log handler alone, depending on whether there are opponents.
    Child<Node> quickBattleObject{this, "quickBattleObject"};
    Child<Button> quickBattleButton{this, "quickBattleButton"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> battleLogTabButton{this, "battleLogTabButton"};
    Child<Node> battleLogActiveMark{this, "battleLogActiveMark"};
    Child<Node> battleLogInactiveMark{this, "battleLogInactiveMark"};
    Child<Node> battleLogContainer{this, "battleLogContainer"};
    Child<Button> globalChatTabButton{this, "globalChatTabButton"};
    Child<Node> globalChatActiveMark{this, "globalChatActiveMark"};
    Child<Node> globalChatInactiveMark{this, "globalChatInactiveMark"};
    Child<Node> globalChatContainer{this, "globalChatContainer"};
    Child<Button> leagueTabButton{this, "leagueTabButton"};
    Child<Node> leagueActiveMark{this, "leagueActiveMark"};
    Child<Node> leagueInactiveMark{this, "leagueInactiveMark"};
    Child<Node> leagueContainer{this, "leagueContainer"};
    Child<Button> leaderboardTabButton{this, "leaderboardTabButton"};
    Child<Node> leaderboardActiveMark{this, "leaderboardActiveMark"};
    Child<Node> leaderboardInactiveMark{this, "leaderboardInactiveMark"};
    Child<Node> leaderboardContainer{this, "leaderboardContainer"};
    // Shown when an answer brings a cursor other than the stored one, and hidden when the read
    // fails.
    Child<Node> battleLogNotificationMark{this, "battleLogNotificationMark"};
    Child<Node> battleLogEmptyState{this, "battleLogEmptyState"};
    Child<Node> battleLogCardsContainer{this, "battleLogCardsContainer"};
    Child<Node> leagueCardsContainer{this, "leagueCardsContainer"};
    Child<Node> leaderboardCardsContainer{this, "leaderboardCardsContainer"};
    Child<Text> ownRankText{this, "ownRankText"};
    // The handlers of the other three tabs call its CleanUp; the chat handler calls its Setup.
    Child<GlobalChatViewPresenter> globalChatView{this, "globalChatView"};
    Child<Node> globalChatNotificationMark{this, "globalChatNotificationMark"};
    // Holds what SetupBottomArea fills, and is hidden only on the chat tab.
    Child<Node> bottomContainer{this, "bottomContainer"};
    Child<PvpPlayerCardViewPresenter> playerCard{this, "playerCard"};
    Child<Text> titleText{this, "titleText"};
    Child<Slider> chestProgressSlider{this, "chestProgressSlider"};
    Child<Button> chestProgressButton{this, "chestProgressButton"};
    Child<Text> chestProgressText{this, "chestProgressText"};
    Child<Text> leagueRewardNameText{this, "leagueRewardNameText"};
    Child<Image> leagueRewardIcon{this, "leagueRewardIcon"};
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataBindingService> dataBindingService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;
    Injected<PvpRewardHelper> pvpRewardHelper;
    // Each list of cards has its own pool, and Clean empties all three on every tab switch.
    PooledRows pvpBattleLogCardViewPresenters;
    PooledRows pvpLeagueCardViewPresenters;
    /// The same league cards, which empty their own rows when they go.
    std::vector<Handle<PvpLeagueCardViewPresenter>> leagueCards;
    PooledRows pvpLeaderboardCardViewPresenters;
    /// Each tab that opens drops the answer of a request made for an earlier one.
    Lifetime request;
};

}  // namespace brinehold
