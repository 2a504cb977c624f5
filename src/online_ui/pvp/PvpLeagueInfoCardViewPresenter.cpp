/*
 * Lists the leagues in a panel, each with its trophy threshold, its reward and what that reward
 * can contain. The panel's Setup reads the player's trophies once and passes them to a pooled card
 * per league name. Each card walks its divisions, follows their rewards to loot tables, gathers
 * the distinct ids and only then adds an item for each. The same walk decides whether the card is
 * marked as the current league.
 */
#include "online_ui/pvp/PvpLeagueInfoCardViewPresenter.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_league_info_panel.h"

namespace brinehold {

REGISTER_SCRIPT(PvpLeagueIconViewPresenter);
REGISTER_SCRIPT(PvpLeagueRewardCardViewPresenter);
REGISTER_SCRIPT(PvpLeagueInfoCardViewPresenter);

void PvpLeagueIconViewPresenter::Setup(const std::string& leagueName, const Ref<Sprite>& leagueSprite) {
    levelText->SetText(leagueName);
    leagueImage->SetSprite(leagueSprite);
}

// Reads the answer from the indicator itself, so it is meaningful only after Setup has switched
// that on or off.
bool PvpLeagueRewardCardViewPresenter::isTargetRewardCard() const {
    return currentLeagueIndicator->ActiveSelf();
}

void PvpLeagueRewardCardViewPresenter::Setup(const std::string& leagueName, int currentTrophyCount) {
    for (const Handle<PvpLeagueIconViewPresenter>& view : std::exchange(leagueIconViews, {})) {
        if (view) {
            view->SetActive(false);
        }
    }
    rewardItems.Clear();
    const std::vector<Ref<PvpLeagueData>> rows = dataProviderSystem->GetAllSubLeagueData(leagueName);
    titleText->SetText(Localization::Translate("General/" + leagueName));
    // Takes the threshold from the first row, so the order in which the divisions arrive matters.
    // A league without rows gets an empty text.
    trophyText->SetText(rows.empty() ? "" : ToText(rows.front()->MinTrophies) + "+");
    std::vector<std::string> lootIds;
    // Keeps each id once, in the order first met, and ignores the amounts. Lists of A, B and then
    // A, C leave A, B, C.
    const auto collect = [&lootIds](const auto& items) {
        for (const auto& [id, amount] : items) {
            if (std::ranges::find(lootIds, id) == lootIds.end()) {
                lootIds.push_back(id);
            }
        }
    };
    bool isCurrent = false;
    for (const Ref<PvpLeagueData>& row : rows) {
        // Each division overwrites the icon, so the last one's stays. The reward name and picture
        // are replaced likewise, but only by divisions that have a reward, whereas the loot ids
        // add up across all of them.
        leagueIcon->SetSprite(spriteAtlasService->GetSprite(row->LeagueIcon));
        if (!row->RewardId.empty()) {
            rewardNameText->SetText(Localization::Translate("GridObjects/" + row->RewardId));
            if (const Ref<GridObjectData> reward = dataProviderSystem->GetGridObjectData(row->RewardId)) {
                rewardIcon->SetSprite(spriteAtlasService->GetSprite(reward->icon));
                // The loot is two steps away from the reward: its spawn command names an output,
                // and that output is the id of the loot table. A missing command or table adds no
                // ids.
                const Ref<CommandData> spawn = dataProviderSystem->GetCommandData(reward->onSpawnCommand);
                if (const Ref<LootData> loot = spawn ? dataProviderSystem->GetLootData(spawn->output) : nullptr) {
                    collect(rewardService->GetLootGuaranteedItems(loot, /*ignoreLevelCheck=*/true));
                    collect(rewardService->GetLootChancedItems(loot, /*ignoreLevelCheck=*/true));
                }
            }
        }
        // One matching division is enough, and later ones can't undo it. Bounds are inclusive, and
        // a MaxTrophies below 1 means no upper limit: with 0 to 99 and 100 to 0, 150 trophies
        // match the second.
        isCurrent = isCurrent || (row->MinTrophies <= currentTrophyCount &&
                                  (row->MaxTrophies < 1 || currentTrophyCount <= row->MaxTrophies));
    }
    // Waits until all divisions are read, so loot shared between them gets one item instead of one
    // per division.
    for (const std::string& lootId : lootIds) {
        AddRewardItem(lootId);
    }
    currentLeagueIndicator->SetActive(isCurrent);
}

// Tries the id as a grid object first and as a crew tier second. An item is added only after one
// of them is found, so an unknown id leaves a warning in the log and no blank entry.
void PvpLeagueRewardCardViewPresenter::AddRewardItem(const std::string& lootId) {
    if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(lootId)) {
        const auto item = rewardItems.Add<QuestRewardViewPresenter>(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT,
                                                                    rewardItemContainer);
        item->Setup(spriteAtlasService->GetSprite(object->icon), 0);
        item->ShowName(Localization::Translate("GridObjects/" + lootId));
        return;
    }
    const auto& crewIcons = dataProviderSystem->GetGameConfig()->crewTierIconMapping;
    const auto crew = std::ranges::find_if(crewIcons, [&lootId](const auto& pair) { return pair.first == lootId; });
    // A tier listed without an icon is treated like one not listed at all.
    if (crew == crewIcons.end() || crew->second.empty()) {
        LogWrapper::Warning("No data for chance id: " + lootId);
        return;
    }
    const auto item =
        rewardItems.Add<QuestRewardViewPresenter>(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, rewardItemContainer);
    item->Setup(spriteAtlasService->GetSprite(crew->second), 0);
    item->ShowName(QuestRewardViewPresenter::CrewTierName(lootId));
}

void PvpLeagueInfoCardViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] {
        guiService->ClosePanelView(Constants::PANEL_PVP_LEAGUE_INFO_PANEL);
        AnalyticTracker::SendUiEvent("close", "league_info_panel");
    });
}

// Runs from the league card's info button after the panel opens, not from Awake, so the cards
// reflect the trophies at that moment.
void PvpLeagueInfoCardViewPresenter::Setup() {
    // Clears the cards of the previous opening, which would otherwise stand before the new ones.
    rewardCards.Clear();
    const int trophies = runtimePlayerDataService->GetRuntimePlayerData()->pvpTrophieCount;
    for (const std::string& leagueId : dataProviderSystem->GetAllLeagueNames()) {
        rewardCards
            .Add<PvpLeagueRewardCardViewPresenter>(Constants::TEMPLATE_PVP_REWARD_CARD_COMPONENT, rewardCardContainer)
            ->Setup(leagueId, trophies);
    }
}

}  // namespace brinehold
