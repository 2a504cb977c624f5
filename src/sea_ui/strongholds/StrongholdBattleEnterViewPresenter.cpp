/*
 * Runs the panel from which a player looks over a stronghold's difficulties and starts a battle.
 * SetData is the entry: it clears the last opening, has CacheData build the difficulties and find
 * the stronghold's record or entity, makes the tiles and selects the highest open one. A selection
 * then redraws tiles, rewards and faction, while Update keeps the cooldown, ship health and lock
 * notice current. OnEnterClicked writes the choice into the player record before the level loads,
 * since the battle is described by that record.
 */
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "app/base/utils/Utils.h"
#include "app/session/ShipRepair.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/ChallengeData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/TutorialStep.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "island/travel/QuickTravelService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea/battles/StrongholdDifficultyData.h"
#include "sea_ui/entry/BattleReturnPoint.h"
#include "sea_ui/strongholds/StrongholdDifficultyViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/stronghold_enter_panel.h"

namespace brinehold {
namespace {

constexpr char Enter[] = "enter";
constexpr char FortEnterScreen[] = "fort_enter_panel";

// Strongholds already marked for destruction are left out, so the panel does not take its cooldown
// from one that is going away.
constexpr Matcher Strongholds =
    GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::Stronghold).NoneOf(GameMatcher::DestroyZoneEntity);

}  // namespace

REGISTER_SCRIPT(StrongholdBattleEnterViewPresenter);

void StrongholdBattleEnterViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnCloseClicked(); });
    attackButton->onClick.Add(this, [this] { OnEnterClicked(); });
    quickTravelButton->onClick.Add(this, [this] { OnQuickTravelClicked(); });
}

void StrongholdBattleEnterViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
    // OnDisable leaves the subscription in place, so the old one is dropped first; otherwise a
    // second opening would subscribe the panel twice.
    EventDispatcherService<Ref<TutorialStep>>::Unsubscribe(this);
    EventDispatcherService<Ref<TutorialStep>>::Subscribe(this, Constants::EVENT_TUT_STEP_COMPLETE);
}

void StrongholdBattleEnterViewPresenter::OnDisable() {
    // Behind the zone map the sea must stay still: the map resumes the clock when it closes.
    if (guiService->CurrentStateId() != Constants::GUI_STATE_ID_WORLD_PANEL) {
        GameTimeSystem::Resume();
    }
}

int StrongholdBattleEnterViewPresenter::PirateLevel() {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
}

bool StrongholdBattleEnterViewPresenter::IsUnlocked(const StrongholdDifficultyData& difficulty) {
    return PirateLevel() >= difficulty.UnlockLevel;
}

// The order matters: ids come before CacheData, which looks records up by them, and the analytics
// state comes before the selection, which writes into it. Callers that have a map position must
// set it afterwards, because it is reset here.
void StrongholdBattleEnterViewPresenter::SetData(const std::string& id, std::uint64_t uniqueId, bool quickTravel,
                                                 DateTime /*attackCooldown*/, StrongholdArrivalMethod arrivalMethod) {
    strongholdId = id;
    strongholdUniqueId = uniqueId;
    showQuickTravel = quickTravel;
    zonePosition.reset();
    ResetList();
    CacheData();
    skirmishSystem->StrongholdAnalyticsState = MakeRef<StrongholdAnalyticsState>();
    skirmishSystem->StrongholdAnalyticsState->ArrivalMethod = arrivalMethod;
    // A stronghold that the tables do not know has no name to show.
    const bool known = static_cast<bool>(dataProviderSystem->GetStrongholdData(strongholdId));
    strongHoldName->SetText(known ? Localization::Translate("Forts/" + strongholdId) : std::string());

    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const auto played = player->playedStrongholdDifficulties.find(strongholdId);
    highestDifficultyUnlocked = nullptr;
    for (const Ref<StrongholdDifficultyData>& difficulty : difficultyList) {
        const bool attacked = played != player->playedStrongholdDifficulties.end() &&
                              std::ranges::find(played->second, difficulty->StrongholdBattleId) != played->second.end();
        // A tile counts as new while its stage is open and its battle is not yet in the played
        // list. Entering a battle puts it there, whatever the outcome.
        const bool newDifficulty = IsUnlocked(*difficulty) && !attacked;
        const Handle<Node> view =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_DIFFICULTY_COMPONENT, levelsRoot);
        const Handle<StrongholdDifficultyViewPresenter> tile =
            view ? view->GetScript<StrongholdDifficultyViewPresenter>() : nullptr;
        if (tile) {
            difficultiesList.push_back(tile);
            tile->Setup(
                difficulty, [this](const auto& selection) { OnSelectDifficulty(selection); }, newDifficulty);
            tile->SetActive(true);
        }
        // Keeps the open stage with the highest unlock level. With stages at 3, 5 and 9 and a
        // pirate level of 6 the choice is 5; of two stages with the same level the earlier one
        // stays, because the comparison is strict.
        if (IsUnlocked(*difficulty) &&
            (!highestDifficultyUnlocked || highestDifficultyUnlocked->UnlockLevel < difficulty->UnlockLevel)) {
            highestDifficultyUnlocked = difficulty;
        }
    }
    // The selection of the last opening is dropped first. If no stage is open, the call below
    // compares null with null and returns at once, which the following block makes up for.
    selectedDifficulty = nullptr;
    OnSelectDifficulty(highestDifficultyUnlocked);
    if (!highestDifficultyUnlocked) {
        // Nothing is open to choose, and a selection of none changes nothing: the tiles, rewards and faction of the
        // last opening must go all the same.
        UpdateDifficulties();
        UpdateRewards();
        SetFaction();
    }
    // Has to follow the selection, because the id is built from the selected stage's skirmish.
    skirmishSystem->StrongholdAnalyticsState->MaxUnlockedStrongholdLevel = CalculateMaxUnlockedStrongholdLevel();
    quickTravelButton->SetActive(showQuickTravel);
    // An opener during a tutorial switches it off again afterwards.
    EnableAttackButton();
    UpdateAttackButton();
}

void StrongholdBattleEnterViewPresenter::InvasionSetupFromMap(const std::string& id, std::uint64_t uniqueId,
                                                              bool quickTravel, DateTime attackCooldown,
                                                              FloatVector3 position, const std::string& zone) {
    // The zone is set before SetData because CacheData searches that zone for the stronghold's
    // record, and the position after it because SetData clears the position.
    zoneId = zone;
    SetData(id, uniqueId, quickTravel, attackCooldown, StrongholdArrivalMethod::WorldMap);
    zonePosition = position;
}

// This switch is separate from the interactable state that the cooldown uses, so neither undoes
// the other. The flag lets Update give the button back once the tutorial no longer speaks.
void StrongholdBattleEnterViewPresenter::DisableAttackButton() {
    attackButton->SetEnabled(false);
    offForATutorial = true;
}

void StrongholdBattleEnterViewPresenter::EnableAttackButton() {
    attackButton->SetEnabled(true);
    offForATutorial = false;
}

void StrongholdBattleEnterViewPresenter::ResetList() {
    // The exchange empties the member before the loop runs, so the old tiles are only switched off
    // and the next opening starts with an empty list.
    for (const Handle<StrongholdDifficultyViewPresenter>& tile : std::exchange(difficultiesList, {})) {
        if (tile) {
            tile->SetActive(false);
        }
    }
    CleanUpRewardLists();
}

void StrongholdBattleEnterViewPresenter::CleanUpRewardLists() {
    for (auto* list : {&rewardsList, &timedRewardsList}) {
        for (const Handle<QuestRewardViewPresenter>& cell : std::exchange(*list, {})) {
            if (cell) {
                cell->SetActive(false);
            }
        }
    }
}

// Rebuilds difficultyList in the order of the stronghold's battle ids, on which the one-based
// stage numbers elsewhere rest, then finds where the cooldown is kept. On a ship, island or tavern
// level that is the saved zone record, at sea the live entity; at most one of the two is set.
void StrongholdBattleEnterViewPresenter::CacheData() {
    difficultyList.clear();
    const Ref<StrongholdData> stronghold = dataProviderSystem->GetStrongholdData(strongholdId);
    if (stronghold) {
        for (const std::string& battleId : stronghold->strongholdBattleIds) {
            const Ref<StrongholdBattleData> battle = dataProviderSystem->GetStrongholdBattleData(battleId);
            // A battle id without a record is passed over, so later stages move up by one place in
            // the list.
            if (!battle) {
                continue;
            }
            const Ref<SkirmishData> skirmish = dataProviderSystem->GetSkirmish(battle->skirmishId);
            std::vector<Loot> rewards;
            // A stage without a skirmish or loot table stays in the list with no rewards, so it
            // can still be chosen.
            if (skirmish && !skirmish->lootId.empty()) {
                if (const Ref<LootData> loot = dataProviderSystem->GetLootData(skirmish->lootId)) {
                    rewards = LootKinds(loot);
                }
            }
            std::vector<Loot> bonus;
            for (const std::string& challengeId : battle->challengeIds) {
                const Ref<ChallengeData> challenge = dataProviderSystem->GetChallengeData(challengeId);
                const bool named = challenge && !challenge->lootId.empty();
                const Ref<LootData> loot = named ? dataProviderSystem->GetLootData(challenge->lootId) : nullptr;
                if (!loot) {
                    Log::Error("[STRONGHOLD] bonus loot:" + (challenge ? challenge->lootId : challengeId) +
                               " is missing from loot table(skipped)");
                    continue;
                }
                for (Loot item : rewardService->BuildLootFromData(loot, 1.0F)) {
                    // The optional field carries the challenge's duration to the timed reward
                    // cell. Reading the challenge is fine here, since a loot table is looked up
                    // only when the challenge exists.
                    item.optional = challenge->duration;
                    bonus.push_back(item);
                }
            }
            difficultyList.push_back(MakeRef<StrongholdDifficultyData>(*stronghold, *battle, skirmish,
                                                                       std::move(rewards), std::move(bonus)));
        }
    }
    // Both are cleared before the search, so a stronghold that is not found leaves no cooldown
    // source from the last opening.
    strongholdZoneObjectData = nullptr;
    strongHoldEntity = nullptr;
    const Ref<LevelDetailsData> current =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    if (current && (current->isShip || current->isIsland || current->isTavern)) {
        Ref<RuntimeLevelData> zone;
        if (runtimeLevelDataService->TryGetRunTimeLevelData(zoneId, zone) && zone) {
            // The match is by unique id, as several objects in a zone may share an object id.
            const auto found = std::ranges::find_if(
                zone->runtimeZoneObjects, [&](const auto& record) { return record->uniqueId == strongholdUniqueId; });
            strongholdZoneObjectData = found == zone->runtimeZoneObjects.end() ? nullptr : *found;
        }
        // Ashore the search ends here even if no record was found; the scan of live entities below
        // is for the sea.
        return;
    }
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Strongholds)) {
        if (entity->hasObjectData() && entity->objectData().uniqueId == strongholdUniqueId) {
            strongHoldEntity = entity;
            break;
        }
    }
}

// Lists the distinct objects a loot table can bring, one entry per object shown. A table that does
// not fit the player's level gives an empty list. The amounts gathered here are not what the panel
// prints for these rewards: UpdateRewards asks AmountShown for that text.
std::vector<Loot> StrongholdBattleEnterViewPresenter::LootKinds(const Ref<LootData>& loot) {
    std::vector<Loot> kinds;
    if (!rewardService->IsUserBetweenLootMinMaxLevelRequired(loot)) {
        return kinds;
    }
    // What always comes first, then what may come.
    RewardService::Items items = rewardService->GetLootGuaranteedItems(loot);
    for (const auto& [objectId, amount] : rewardService->GetLootChancedItems(loot)) {
        // An object that is both sure and drawn becomes one entry: 5 sure and 10 drawn make 15.
        items[objectId] += amount;
    }
    for (const auto& [objectId, amount] : items) {
        // A tier of pirates shows one of its faces, the same each time.
        const std::vector<Ref<CrewMemberData>> tier = dataProviderSystem->GetCrewMembersDataInTier(objectId);
        const std::string shown = tier.empty() ? objectId : tier.front()->objectId;
        // Two ids can lead to the same face, such as a tier and its first pirate. The first keeps
        // its place and amount, and the later one is dropped.
        if (std::ranges::none_of(kinds, [&](const Loot& each) { return each.objectId == shown; })) {
            kinds.push_back({.lootId = loot->lootId, .objectId = shown, .amount = amount});
        }
    }
    return kinds;
}

// Gives, for each object, the most that one win can bring, following nested tables. Sure amounts
// are added up, while the alternatives of the draw count with their largest amount: 10 gold for
// sure plus a draw of 5 or 20 gold gives 30. The figures hold for each object alone; a draw of
// either gold or wood reports both, though one draw brings one of them.
RewardService::Items StrongholdBattleEnterViewPresenter::MostOf(const Ref<LootData>& loot, int depth) {
    RewardService::Items most;
    // A table that names itself among its own draws would never end.
    constexpr int Deepest = 16;
    // The depth grows by one with each nested table, and a call at 17 returns nothing, which ends
    // a loop of tables. A table outside the player's level adds nothing either, at whatever depth
    // it stands.
    if (!loot || depth > Deepest || !rewardService->IsUserBetweenLootMinMaxLevelRequired(loot)) {
        return most;
    }
    for (const auto& [objectId, amount] : loot->guaranteedObjectLoot) {
        if (amount >= 1) {
            most[objectId] += amount;
        }
    }
    for (const std::string& lootId : loot->guaranteedLootId) {
        for (const auto& [objectId, amount] : MostOf(dataProviderSystem->GetLootData(lootId), depth + 1)) {
            most[objectId] += amount;
        }
    }
    RewardService::Items drawn;
    for (const auto& [lootId, weight] : loot->chanceLootId) {
        // A table with a weight below 1 is left out, so it cannot raise the maximum.
        if (weight < 1) {
            continue;
        }
        for (const auto& [objectId, amount] : MostOf(dataProviderSystem->GetLootData(lootId), depth + 1)) {
            // The larger value is kept and not the sum, because the tables here are alternatives
            // to one another.
            drawn[objectId] = std::max(drawn[objectId], amount);
        }
    }
    // The draw's best is added to the sure amounts only after all alternatives are compared;
    // adding it inside the loop would count each of them.
    for (const auto& [objectId, amount] : drawn) {
        most[objectId] += amount;
    }
    return most;
}

// Words the amount for a reward cell, or gives an empty text where no count should show. That is
// the case for a tier of pirates and for an object the table's totals do not hold, which reads as
// 0.
std::string StrongholdBattleEnterViewPresenter::AmountShown(const Ref<LootData>& loot, const std::string& objectId) {
    if (!dataProviderSystem->GetCrewMembersDataInTier(objectId).empty()) {
        return "";
    }
    RewardService::Items most = MostOf(loot);
    RewardService::Items sure = rewardService->GetLootGuaranteedItems(loot);
    const int atMost = most[objectId];
    if (atMost < 1) {
        return "";
    }
    const std::string amount = Format("x{0}", atMost);
    // With at most 30 and 10 of them sure, the text is the "up to" wording around x30. If all 30
    // are sure, it is plain x30.
    return sure[objectId] >= atMost ? amount : Utils::FormatWith(Localization::Translate("Battle/LootUpTo"), amount);
}

void StrongholdBattleEnterViewPresenter::OnSelectDifficulty(const Ref<StrongholdDifficultyData>& selection) {
    // The comparison is by reference. A second tap on the chosen tile returns here, before the
    // reward cells are torn down and built again.
    if (selection == selectedDifficulty) {
        return;
    }
    selectedDifficulty = selection;
    if (const Ref<StrongholdAnalyticsState>& analytics = skirmishSystem->StrongholdAnalyticsState) {
        analytics->SelectedDifficulty = selection;
        const auto found = std::ranges::find(difficultyList, selection);
        if (found != difficultyList.end()) {
            // The index is one-based: the first stage in difficultyList is reported as 1.
            analytics->SelectedDifficultyIndex = static_cast<int>(found - difficultyList.begin()) + 1;
        }
    }
    // All three read selectedDifficulty, so they run after it has been replaced.
    UpdateDifficulties();
    UpdateRewards();
    SetFaction();
}

void StrongholdBattleEnterViewPresenter::UpdateDifficulties() {
    for (const Handle<StrongholdDifficultyViewPresenter>& tile : difficultiesList) {
        if (!tile || !tile->GetData()) {
            continue;
        }
        // The lock is tested before the selection. A locked stage can be selected to look at its
        // rewards, and its tile must go on looking locked.
        if (!IsUnlocked(*tile->GetData())) {
            tile->SetAsLocked();
        } else if (tile->GetData() == selectedDifficulty) {
            tile->SetSelected();
        } else {
            tile->SetUnlocked();
        }
    }
}

// Makes one reward cell and adds it to the given list, through which CleanUpRewardLists later puts
// it away. The object id is tried as a currency first, then as a grid object, then as a pirate,
// who gets an icon but no name or description. Null means that the cell could not be made.
Handle<QuestRewardViewPresenter> StrongholdBattleEnterViewPresenter::AddRewardCell(
    const std::string& templateId, const Handle<Node>& parent, std::vector<Handle<QuestRewardViewPresenter>>& list,
    const Loot& reward, bool timed, const std::string& amount) {
    const Handle<Node> view = GameUtils::CreateComponent(*dataProviderSystem, templateId, parent);
    const Handle<QuestRewardViewPresenter> cell = view ? view->GetScript<QuestRewardViewPresenter>() : nullptr;
    if (!cell) {
        return nullptr;
    }
    // Added before the icon is known, so a cell that ends up hidden is still cleared with the
    // rest.
    list.push_back(cell);
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    std::string icon;
    std::string name;
    std::string description;
    std::string type;
    if (reward.objectId == Constants::TYPE_SC) {
        icon = config->softCurrencyRewardImage;
        name = Localization::Translate("General/Gold");
        description = Localization::Translate("General/Gold_Description");
    } else if (reward.objectId == Constants::TYPE_HC) {
        icon = config->hardCurrencyRewardImage;
        name = Localization::Translate("General/Gems");
        description = Localization::Translate("General/Gems_Description");
    } else if (reward.objectId == Constants::TYPE_REPUTATION) {
        // Named like the other currencies, so that a tap on the cell says what the skull stands for.
        icon = config->reputationRewardImage;
        name = Localization::Translate("General/XPReward");
        description = Localization::Translate("General/Reputation_Description");
    } else if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(reward.objectId)) {
        icon = object->icon;
        name = Localization::Translate("GridObjects/" + reward.objectId);
        description = GameUtils::UpdateGridObjectDescriptionText(
            object, Localization::Translate("GridObjectsDescription/" + reward.objectId));
        type = object->typeId;
    } else if (const Ref<CrewMemberData> crew = dataProviderSystem->GetCrewMemberData(reward.objectId)) {
        icon = crew->icon;
    }
    // An object without an icon, or one that no table knows, gets a hidden cell in place of an
    // empty frame.
    if (icon.empty()) {
        cell->SetActive(false);
        return cell;
    }
    const Ref<Sprite> sprite = spriteAtlasService->GetSprite(icon);
    // A timed cell takes the duration and the raw amount, a chance cell the text that AmountShown
    // prepared. The amount text is therefore not used for timed rewards.
    if (timed) {
        cell->SetupTimedReward(sprite, reward.optional, name, description, type, reward.objectId, reward.amount);
    } else {
        cell->SetupChanceReward(sprite, name, description, type, reward.objectId);
        cell->ShowAmount(amount);
    }
    cell->SetActive(true);
    return cell;
}

void StrongholdBattleEnterViewPresenter::UpdateRewards() {
    // Cells are made anew for each selection, so the old ones go first, even when nothing is
    // selected and the panel should end up empty.
    CleanUpRewardLists();
    if (!selectedDifficulty) {
        return;
    }
    // Each kind of loot with the amount that a win brings, or at most brings where the draws decide it.
    const Ref<SkirmishData>& skirmish = selectedDifficulty->SkirmishData;
    const Ref<LootData> loot = skirmish ? dataProviderSystem->GetLootData(skirmish->lootId) : nullptr;
    for (const Loot& reward : selectedDifficulty->Rewards) {
        // Without a skirmish or a loot table the cells still appear, but with no amount.
        AddRewardCell(Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, rewardsRoot, rewardsList, reward, false,
                      loot ? AmountShown(loot, reward.objectId) : "");
    }
    for (const Loot& reward : selectedDifficulty->BonusRewards) {
        AddRewardCell(Constants::TEMPLATE_TIMER_REWARD_COMPONENT, bonusRoot, timedRewardsList, reward, true);
    }
}

// Shows the badge whose search word occurs in the stronghold's id. All three are switched off
// first, so an id with none of the words shows none, and the first word that matches ends the
// search.
void StrongholdBattleEnterViewPresenter::SetFaction() {
    impactFaction->SetActive(false);
    blastFaction->SetActive(false);
    pierceFaction->SetActive(false);
    if (!selectedDifficulty) {
        return;
    }
    const std::pair<const char*, Child<Node>*> factions[] = {
        {IMPACT_SEARCH_STR, &impactFaction}, {BLAST_SEARCH_STR, &blastFaction}, {PIERCE_SEARCH_STR, &pierceFaction}};
    for (const auto& [word, view] : factions) {
        if (selectedDifficulty->StrongholdId.find(word) != std::string::npos) {
            (*view)->SetActive(true);
            // Receive builds the id of the tutorial step it waits for from this word.
            strongholdType = word;
            if (skirmishSystem->StrongholdAnalyticsState) {
                skirmishSystem->StrongholdAnalyticsState->StrongholdType = word;
            }
            return;
        }
    }
}

// Builds the id of the highest open stage by swapping the last character of the selected skirmish
// id for a one-based position. With unlock levels 2, 4 and 8 and a pirate level of 5 the position
// is 2, so an id ending in 1 comes back ending in 2. One character is cut, so the ids must end in
// a stage number of a single digit.
std::string StrongholdBattleEnterViewPresenter::CalculateMaxUnlockedStrongholdLevel() {
    if (!selectedDifficulty) {
        return "";
    }
    // Position 1 stands when no stage is open.
    int position = 1;
    for (std::size_t index = 0; index < difficultyList.size(); ++index) {
        if (difficultyList.at(index)->UnlockLevel <= PirateLevel()) {
            // A later open stage overwrites an earlier one, so the result is the last open place
            // in the list and not a count of open stages.
            position = static_cast<int>(index) + 1;
        }
    }
    std::string id = selectedDifficulty->SkirmishId;
    if (!id.empty()) {
        id.pop_back();
    }
    return id + std::to_string(position);
}

// Runs on each Update and redraws the lock notice, the ship's health and the cooldown. The live
// entity decides the cooldown whenever there is one; the saved record is asked only without it.
void StrongholdBattleEnterViewPresenter::UpdateAttackButton() {
    ShowWhetherTheSelectionIsOpen();
    ShowShipHealth();
    std::optional<float> remaining;
    if (strongHoldEntity) {
        if (strongHoldEntity->hasTimedCommand() && strongHoldEntity->timedCommand().enabled) {
            remaining = strongHoldEntity->timedCommand().remainingTime;
        }
    } else if (strongholdZoneObjectData && strongholdZoneObjectData->timedCommEnabled) {
        remaining = strongholdZoneObjectData->remainingTime;
    }
    if (remaining) {
        // The button is touched only when its state has to change, while the timer text below is
        // written each time.
        if (attackButton->Interactable()) {
            attackButtonDisable->SetActive(true);
            attackButton->SetInteractable(false);
        }
        // The fraction is cut off, not rounded, so 59.8 seconds read as 59.
        cooldownTimerText->SetText(TimeService::GetFormattedTime(std::trunc(*remaining), false));
        return;
    }
    if (!attackButton->Interactable()) {
        attackButtonDisable->SetActive(false);
        attackButton->SetInteractable(true);
    }
}

void StrongholdBattleEnterViewPresenter::ShowShipHealth() {
    const float current = runtimeShipDataService->GetRuntimeShipData()->CurrentHp;
    const float maximum = runtimeShipDataService->GetShipMaxBoostedHp();
    // The clamp keeps the bar within its range when the ship has more health than the boosted
    // maximum, and a maximum of 0 shows an empty bar.
    shipHpBar->SetValue(maximum > 0 ? std::clamp(current / maximum, 0.0F, 1.0F) : 0);
    shipHpText->SetText(Format("{0:F0}/{1:F0}", current, maximum));
    // Less than one missing point counts as whole, so a ship at 99.5 of 100 gets no hint, while
    // one at exactly 99 does.
    const std::string hint = current + 1 > maximum ? std::string() : WhereTheShipMends(maximum - current);
    shipHpHint->SetActive(!hint.empty());
    shipHpHint->SetText(hint);
}

// Gives the hint on how long mending takes and where, or an empty text when the rate is zero or
// less, which also guards the division. The rate differs between port and sea, so the current
// level is looked up first.
std::string StrongholdBattleEnterViewPresenter::WhereTheShipMends(float missing) {
    // Opened from the chart in port, she is mending already; at sea she mends once moored, on her own deck.
    const Ref<LevelDetailsData> level =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    const bool ashore = level && (level->isShip || level->isIsland || level->isTavern);
    const float rate = ashore ? ShipRepair::HpPerSecond() : ShipRepair::MooredHpPerSecond();
    if (rate <= 0) {
        return {};
    }
    // Both roundings go up, so the hint does not promise too short a wait. 50 missing points at
    // 0.4 a second take 125 seconds, and (125 + 59) / 60 gives 3 minutes. Up to 119 seconds the
    // time is given in seconds.
    const int seconds = static_cast<int>(std::ceil(missing / rate));
    const std::string time = seconds < 120 ? Format(Localization::Translate("Battle/Seconds"), seconds)
                                           : Format(Localization::Translate("Battle/Minutes"), (seconds + 59) / 60);
    return ashore ? Format(Localization::Translate("Battle/MendingAshore"), time)
                  : Format(Localization::Translate("Battle/MendAtSea"), Localization::Translate("SeaMap/Anchor"), time);
}

void StrongholdBattleEnterViewPresenter::ShowWhetherTheSelectionIsOpen() {
    // A stage that the captain's level has not opened, or none at all, cannot be attacked: the button says so and from
    // which level, in place of doing nothing.
    const bool open = selectedDifficulty && IsUnlocked(*selectedDifficulty);
    attackButtonLocked->SetActive(!open);
    if (open) {
        return;
    }
    int level = selectedDifficulty ? selectedDifficulty->UnlockLevel : 0;
    if (!selectedDifficulty) {
        for (const Ref<StrongholdDifficultyData>& difficulty : difficultyList) {
            // With no stage selected, the notice names the lowest level that opens one. Level 0
            // stands for none found yet: with stages at 8 and 5 the value goes from 0 to 8 to 5.
            // If it stays 0 the text is empty.
            level = level == 0 ? difficulty->UnlockLevel : std::min(level, difficulty->UnlockLevel);
        }
    }
    lockedLevelText->SetText(level > 0 ? Format(Localization::Translate("Battle/OpensAtLevel"), level) : std::string());
}

void StrongholdBattleEnterViewPresenter::Update() {
    // Words that were up as the card opened and have been put away since, or that wait out of sight for something on
    // an island, leave the attack to the player: it looked as ever and did nothing until the card was opened again.
    if (offForATutorial && !TutorialSpeaksHere()) {
        EnableAttackButton();
    }
    UpdateAttackButton();
}

// Tells whether an active tutorial still has a claim on this panel. A tutorial without a current
// step counts as speaking, so the button stays off; a step that waits for its object does not.
bool StrongholdBattleEnterViewPresenter::TutorialSpeaksHere() const {
    // The active tutorial is read only after this test, since there need not be one.
    if (!tutorialService->IsTutorialActive()) {
        return false;
    }
    const Ref<TutorialStep> step = tutorialService->activeTut->CurrentStep();
    return !step || !tutorialService->WaitsForItsObject(*step);
}

// Starts the chosen battle. The player record, the return point and the stronghold flag are all
// set before the level load is asked for, and the panel closes last, because closing clears the
// map position and the ship reference used here.
void StrongholdBattleEnterViewPresenter::OnEnterClicked() {
    // A locked difficulty can be looked at, not attacked.
    if (!selectedDifficulty || !IsUnlocked(*selectedDifficulty)) {
        return;
    }
    playerShip = sceneSystem->GetPlayerShip();
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // The health at the moment of entering is kept apart from CurrentHp, which goes on changing.
    ship->PreviousHp = ship->CurrentHp;
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->currentSkirmishLevelId = selectedDifficulty->SkirmishId;
    player->currentStrongholdBattleId = selectedDifficulty->StrongholdBattleId;
    player->currentSkirmishUniqueId = strongholdUniqueId;
    // Takes the map position if the panel was opened from the map; otherwise zonePosition is empty
    // and the player's ship is there to go by.
    NoteBattleReturnPoint(*ship, zonePosition, playerShip);
    skirmishSystem->SetIsStronghold(true);
    // The lookup creates an empty list at the first attack on this stronghold. The test below
    // keeps a repeated battle from being listed twice.
    std::vector<std::string>& played = player->playedStrongholdDifficulties[strongholdId];
    if (std::ranges::find(played, selectedDifficulty->StrongholdBattleId) == played.end()) {
        played.push_back(selectedDifficulty->StrongholdBattleId);
    }
    const Ref<SkirmishData>& skirmish = selectedDifficulty->SkirmishData;
    levelLoaderSystem->LoadLevelWithLoadingScreen(skirmish ? skirmish->levelDetailsId : std::string(), true);
    // The skirmish's type decides which screen name the event carries.
    const Ref<SkirmishData> entered = dataProviderSystem->GetSkirmish(player->currentSkirmishLevelId);
    const bool fort = entered && entered->skirmishType == SkirmishType::Fort;
    AnalyticTracker::SendUiEvent(Enter, fort ? FortEnterScreen : Constants::PANEL_SKIRMISH_ENTER_PANEL);
    AnalyticTracker::SendStrongholdEvent(Enter);
    OnCloseClicked();
}

// Also clears the position given by the map, so it cannot serve as the return point of a later
// opening.
void StrongholdBattleEnterViewPresenter::OnCloseClicked() {
    playerShip = nullptr;
    zonePosition.reset();
    guiService->ClosePanelView(Constants::PANEL_ID_STRONGHOLD_ENTER, false);
}

void StrongholdBattleEnterViewPresenter::OnQuickTravelClicked() {
    // Ashore the id comes from the saved record, at sea from the live entity. With neither there
    // is nowhere to travel, and the click does nothing.
    const std::string objectId = strongholdZoneObjectData ? strongholdZoneObjectData->id
                                 : strongHoldEntity       ? strongHoldEntity->objectId()
                                                          : std::string();
    if (objectId.empty()) {
        return;
    }
    quickTravelService->TravelToObject(objectId, false, "", true);
}

// Gives the attack button back when the discovery dialogue for this type of stronghold ends. The
// event id is not looked at, because OnEnable subscribes to a single event; steps of other
// tutorials are told apart by their id.
void StrongholdBattleEnterViewPresenter::Receive(const std::string& /*eventId*/, const Ref<TutorialStep>& step) {
    if (step && step->id == "stronghold_" + strongholdType + "_discover_tutorial" &&
        step->successTrigger == Constants::END_OF_TUTORIAL_DIALOG) {
        EnableAttackButton();
    }
}

}  // namespace brinehold
