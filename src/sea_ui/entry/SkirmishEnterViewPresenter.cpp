/*
 * Prepares the screen before a battle in one of three forms and starts the battle from it. Each
 * setup goes through CommonSetup, which resets the shared state, and then fills in its own texts,
 * loot and enemy icons. A skirmish walks its loot tables and shows summed chances, while an
 * invasion or a fort lists reward cells. OnAttack copies the state of the last setup to the
 * player, the ship and the referee, loads the level and closes the panel. OnClosePanel drops the
 * battle, so another setup has to run before the next attack.
 */
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/LootData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea_ui/entry/BattleReturnPoint.h"
#include "sea_ui/entry/SkirmishCrewDropRateViewPresenter.h"
#include "sea_ui/results/SkirmishWinViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"
#include "ui/terms/General.h"

namespace brinehold {
namespace {

// The two stages told to the analytics: a setup reports the first, and an attack that goes through
// reports the second.
constexpr char Click[] = "click";
constexpr char Enter[] = "enter";
// Loot tables may name each other; a loop in the data must not hang the screen.
constexpr int MaxLootDepth = 16;

}  // namespace

REGISTER_SCRIPT(SkirmishEnterViewPresenter);

void SkirmishEnterViewPresenter::Awake() {
    attackButton->onClick.Add(this, [this] { OnAttack(); });
    closeButton->onClick.Add(this, [this] { OnClosePanel(); });
    tooltipOpenButton->onClick.Add(this, [this] { OnOpenTooltip(); });
    tooltipCloseButton->onClick.Add(this, [this] { OnCloseTooltip(); });
    opponentsInfoButton->onClick.Add(this, [this] { OnOpponentsInfoButton(); });
    tooltipPanel->SetActive(false);
}

void SkirmishEnterViewPresenter::OnOpenTooltip() {
    tooltipPanel->SetActive(true);
}

void SkirmishEnterViewPresenter::OnCloseTooltip() {
    tooltipPanel->SetActive(false);
}

void SkirmishEnterViewPresenter::OnOpponentsInfoButton() {
    guiService->OpenPanelView(Constants::PANEL_EQUIPMENT_INFO, /*isGlobal=*/false);
}

void SkirmishEnterViewPresenter::OnEnable() {
    // Game time stands still while the screen is up; OnDisable decides whether it runs again.
    GameTimeSystem::Stop();
}

void SkirmishEnterViewPresenter::OnDisable() {
    // Time resumes only if there is a current state and it is not the world panel. In the other
    // cases the clock is left as it is.
    if (guiService->CurrentState() && guiService->CurrentStateId() != Constants::GUI_STATE_ID_WORLD_PANEL) {
        GameTimeSystem::Resume();
    }
}

// A win rolls the table once, so the walk's sum is the chance itself. A reward that more than one branch can give
// sums past one; it is still no more than certain.
std::string SkirmishEnterViewPresenter::Percent(float rate) {
    // Truncates instead of rounding, so a chance just short of certain does not read as 100%:
    // 0.256 gives "25%", 0.999 gives "99%", and a sum of 1.5 is capped to "100%".
    return Format("{0}%", static_cast<int>(std::trunc(std::min(rate, 1.0F) * 100)));
}

// The common start of the three setups. It clears what an earlier battle left behind, so a setup
// must call it before writing its own values. The drop rates are not touched here, as only a
// skirmish uses them, and the reward cells are put away in OnClosePanel.
void SkirmishEnterViewPresenter::CommonSetup(Kind kind, const Ref<TribeData>& tribe, const Ref<SkirmishData>& skirmish,
                                             std::uint64_t unique) {
    // A ship kept from before is good only while it has a view; otherwise the scene is asked
    // again, because OnAttack may need its position for the way back.
    if (!playerShip || !playerShip->hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
    }
    // Without a place on the chart the return point falls back to the ship itself. The setups from
    // the map fill this in afterwards.
    zonePosition.reset();
    tribeData = tribe;
    uniqueId = unique;
    skirmishData = skirmish;
    isFort = kind == Kind::Fort;
    invadedIsland.clear();
    // Every container is switched either on or off, not just the wanted ones turned on, since the
    // same view serves all three kinds in turn.
    skirmishContainer->SetActive(kind == Kind::Skirmish);
    skirmishRewardContainer->SetActive(kind == Kind::Skirmish);
    invasionContainer->SetActive(kind == Kind::Invasion);
    invasionRewardContainer->SetActive(kind == Kind::Invasion);
    fortContainer->SetActive(kind == Kind::Fort);
    fortDecorations->SetActive(kind == Kind::Fort);
    fortRewardContainer->SetActive(kind == Kind::Fort);
    tooltipOpenButton->SetActive(kind == Kind::Skirmish);
    tooltipOpenImage->SetActive(kind == Kind::Skirmish);
    // Hidden for all kinds at first; InvasionSetup then shows one of the two, depending on the
    // attempts left.
    attemptsText->SetActive(false);
    noAttemptsSceneObject->SetActive(false);
}

void SkirmishEnterViewPresenter::SkirmishSetup(const Ref<SkirmishData>& skirmish, std::uint64_t unique) {
    // The null tribe is what later tells OnAttack that this is a plain skirmish.
    CommonSetup(Kind::Skirmish, nullptr, skirmish, unique);
    // The walk through the loot only adds to these sums, so they must start from nothing or the
    // last battle's chances would be counted in.
    softCurrencyDropRate = 0;
    hardCurrencyDropRate = 0;
    reputationDropRate = 0;
    crewTiersDropRates = {};
    goodsDropRates.clear();
    nameText->SetText(Localization::Translate(skirmish->name));
    skirmishDescriptionText->SetText(Localization::Translate(skirmish->description));
    if (!skirmish->panelBanner.empty()) {
        bannerImage->SetSprite(spriteAtlasService->GetSprite(skirmish->panelBanner));
    }
    // The walk begins at the root table with certainty, a probability of 1, and at depth 0.
    GetGuaranteedLootPercentages(skirmish->lootId, 1, 0);
    scDropRates->SetText(Percent(softCurrencyDropRate));
    hcDropRates->SetText(Percent(hardCurrencyDropRate));
    reputationDropRates->SetText(Percent(reputationDropRate));
    // A prize that no win can bring is no chance of the loot: "0%" beside it read as a prize that might still come.
    scRate->SetActive(softCurrencyDropRate > 0);
    hcRate->SetActive(hardCurrencyDropRate > 0);
    reputationRate->SetActive(reputationDropRate > 0);
    // Gathers whether any prize at all can be won: the currencies here, then the crew tiers and
    // last the goods. Only then is the reward container's state settled.
    bool anyChance = softCurrencyDropRate > 0 || hardCurrencyDropRate > 0 || reputationDropRate > 0;
    currencyRates->SetActive(anyChance);
    SetupEnemyTypes();
    // Stops at the shorter of the two lists, so a view with fewer rows than star tiers is fine.
    // Index 0 stands for one star.
    for (std::size_t index = 0; index < crewDropRates.size() && index < crewTiersDropRates.size(); ++index) {
        const float rate = crewTiersDropRates.at(index);
        // Crew chances are often small, so one decimal is kept, again truncated: 0.0567 becomes
        // 567 tenths of a hundredth, that is 56.7 tenths of a percent, cut to 56 and shown as 5.6.
        const float shown = std::trunc(std::min(rate, 1.0F) * 100 * 10) / 10;
        crewDropRates.at(index)->SetActive(rate > 0);
        crewDropRates.at(index)->Setup(shown, static_cast<int>(index) + 1);
        anyChance = anyChance || rate > 0;
    }
    ShowGoodsDropRates();
    anyChance = anyChance || !goodsDropRates.empty();
    // With none of them, the line on the chances would stand over nothing.
    skirmishRewardContainer->SetActive(anyChance);
    AnalyticTracker::TrackSkirmish(Click, skirmish->id);
}

// The goods stand in cells below the currencies, from the likeliest; the cells are the view's, so a table with
// more goods than cells shows its likeliest ones.
void SkirmishEnterViewPresenter::ShowGoodsDropRates() {
    // Being stable, the sort leaves goods of equal chance in the order in which the walk met them.
    std::ranges::stable_sort(goodsDropRates, std::ranges::greater{}, &std::pair<std::string, float>::second);
    // The cells are flattened row by row, so that one index runs through both the cells and the
    // sorted goods.
    std::vector<Handle<Node>> cells;
    for (const Handle<Node>& row : goodsRates->Children()) {
        for (const Handle<Node>& cell : row->Children()) {
            cells.push_back(cell);
        }
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Handle<Node>& cell = cells.at(index);
        const bool shown = index < goodsDropRates.size();
        // Cells beyond the last of the goods are hidden, as they may still show an earlier
        // battle's goods.
        cell->SetActive(shown);
        if (!shown) {
            continue;
        }
        const auto& [objectId, rate] = goodsDropRates.at(index);
        // The walk let in only keys that have grid object data, which is why the result is used
        // without a check.
        const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(objectId);
        if (const Handle<Image> icon = cell->FindDescendant("goodsIcon")->GetScript<Image>()) {
            icon->SetSprite(spriteAtlasService->GetSprite(object->icon));
        }
        if (const Handle<Text> label = cell->FindDescendant("goodsDropRate")->GetScript<Text>()) {
            label->SetText(Percent(rate));
        }
    }
    // A row is shown if at least one of its cells is. With two rows of three cells and four goods,
    // the second row stays for its single cell; with three goods it goes.
    for (const Handle<Node>& row : goodsRates->Children()) {
        row->SetActive(
            std::ranges::any_of(row->Children(), [](const Handle<Node>& cell) { return cell->ActiveSelf(); }));
    }
    goodsRates->SetActive(!goodsDropRates.empty());
}

void SkirmishEnterViewPresenter::SkirmishSetupFromMap(const Ref<SkirmishData>& skirmish, FloatVector3 position,
                                                      std::uint64_t unique) {
    SkirmishSetup(skirmish, unique);
    // Has to follow the setup, which clears the position on its way through CommonSetup.
    zonePosition = position;
}

// Adds to the running sums the probability with which each prize of this table is reached. Only
// whether a prize comes is counted, not its amount. Guaranteed tables are entered with the same
// probability, chance tables with their share of it, and a prize met on several branches collects
// the sum of them.
void SkirmishEnterViewPresenter::GetGuaranteedLootPercentages(const std::string& lootId, float probability, int depth) {
    const Ref<LootData> loot = dataProviderSystem->GetLootData(lootId);
    // The root has depth 0, so tables down to depth 16 are read and anything deeper adds nothing.
    // An unknown table id ends its branch in the same way.
    if (!loot || depth > MaxLootDepth) {
        return;
    }
    for (const auto& [key, amount] : loot->guaranteedObjectLoot) {
        if (key == Constants::TYPE_SC) {
            softCurrencyDropRate += probability;
        } else if (key == Constants::TYPE_HC) {
            hardCurrencyDropRate += probability;
        } else if (key == Constants::TYPE_REPUTATION) {
            reputationDropRate += probability;
        } else {
            // A key that is no currency is first tried as a crew tier; the first member found
            // speaks for the star level of the whole tier.
            const auto tier = dataProviderSystem->GetCrewMembersDataInTier(key);
            if (tier.empty() || !tier.front()) {
                // Goods: the spoils showed powder and rope that the chances never named.
                if (dataProviderSystem->GetGridObjectData(key)) {
                    // Goods already met on another branch are added to their entry, so each one
                    // takes a single cell.
                    const auto known = std::ranges::find(goodsDropRates, key, &std::pair<std::string, float>::first);
                    if (known == goodsDropRates.end()) {
                        goodsDropRates.emplace_back(key, probability);
                    } else {
                        known->second += probability;
                    }
                }
                // Skips the star count below, which needs a crew member. A key that is neither
                // crew nor goods is passed over here too.
                continue;
            }
            const int index = static_cast<int>(tier.front()->starLevel) - 1;
            // One star goes to index 0 and five stars to index 4; a level outside that range is
            // left out.
            if (index >= 0 && index < MAX_CREW_STARS) {
                crewTiersDropRates.at(static_cast<std::size_t>(index)) += probability;
            }
        }
    }
    for (const std::string& nested : loot->guaranteedLootId) {
        GetGuaranteedLootPercentages(nested, probability, depth + 1);
    }
    // The weights need not add up to 1 or 100, because each is divided by their total.
    float total = 0;
    for (const auto& entry : loot->chanceLootId) {
        total += static_cast<float>(entry.second);
    }
    // With no weight at all there is nothing to choose from, and the division below would be by
    // zero.
    if (total <= 0) {
        return;
    }
    for (const auto& [nested, weight] : loot->chanceLootId) {
        // With weights 1 and 3 under a table reached at 0.5, the branches get 0.125 and 0.375. If
        // both guarantee gold, its sum grows by 0.5.
        GetGuaranteedLootPercentages(nested, probability * static_cast<float>(weight) / total, depth + 1);
    }
}

// Sets the icons for the enemies' weapon and armour. The first zone object of the skirmish stands
// for them all; when it leads to no stats, the icons are left as they were.
void SkirmishEnterViewPresenter::SetupEnemyTypes() {
    if (skirmishData->zoneObjects.empty()) {
        return;
    }
    Ref<ZoneObjectData> enemy = dataProviderSystem->GetZoneObjectData(skirmishData->zoneObjects.front());
    // A group names one object that represents it, and the stats are taken from that object.
    if (enemy && !enemy->singleGroupObjectId.empty()) {
        enemy = dataProviderSystem->GetZoneObjectData(enemy->singleGroupObjectId);
    }
    const Ref<ZoneObjectStatsData> stats = enemy ? dataProviderSystem->GetZoneObjectStatsData(enemy->statsId) : nullptr;
    if (!stats) {
        return;
    }
    for (const auto& [equipmentId, count] : stats->equipmentList) {
        const Ref<EquipmentData> equipment = dataProviderSystem->GetEquipmentData(equipmentId);
        if (!equipment) {
            continue;
        }
        const Ref<Sprite> icon = spriteAtlasService->GetEquipmentRpsTypeIcon(*equipment);
        // A lone piece of equipment sets both icons. With more, weapons set the one and everything
        // else the other, and the last of a kind in the list wins.
        if (stats->equipmentList.size() == 1) {
            opponentsWeaponTypeImage->SetSprite(icon);
            opponentsArmorTypeImage->SetSprite(icon);
        } else if (equipment->type == EquipmentType::Weapon) {
            opponentsWeaponTypeImage->SetSprite(icon);
        } else {
            opponentsArmorTypeImage->SetSprite(icon);
        }
    }
}

void SkirmishEnterViewPresenter::InvasionSetup(const Ref<TribeData>& tribe, const Ref<SkirmishData>& skirmish,
                                               std::uint64_t unique, const std::string& targetIslandId) {
    CommonSetup(Kind::Invasion, tribe, skirmish, unique);
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // Without an attempt the countdown to the next one takes the place of the number left. The
    // screen still opens, and OnAttack does the refusing.
    if (player->tribeInvasionAttempts < 1) {
        attemptsText->SetActive(false);
        noAttemptsSceneObject->SetActive(true);
        attemptsRefreshTimer->SetText(TimeService::GetFormattedTime(player->tribeInvasionAttemptsRefillRemainingTime));
    } else {
        attemptsText->SetActive(true);
        attemptsText->SetText(Format(ScriptLocalization::General::InvasionAttempts(), player->tribeInvasionAttempts));
        noAttemptsSceneObject->SetActive(false);
    }
    nameText->SetText(ScriptLocalization::General::SkirmishTitleInvasion());
    if (!tribe->leaderIcon.empty()) {
        invasionLeaderIcon->SetSprite(spriteAtlasService->GetSprite(tribe->leaderIcon));
    }
    const Ref<LevelDetailsData> island = dataProviderSystem->GetLevelDetailsFromZoneObjectId(targetIslandId);
    // The tribe's text is a pattern that receives the faction's name first and the island's
    // second, both translated. For an unknown island the key is left with its prefix alone.
    invasionDescriptionText->SetText(Format(Localization::Translate(tribe->tribeInvasionDescription),
                                            Localization::Translate(tribe->tribeFactionText),
                                            Localization::Translate("Islands/" + (island ? island->id : ""))));
    SetupEnemyTypes();
    if (!skirmish->lootId.empty()) {
        SetupFortConvoyRewards(skirmish->lootId, invasionRewardContainer);
    }
    DropTutorialTriggers(tribe->convoyTutorialId);
    AnalyticTracker::TrackTribesBattle(Click, skirmish->id, tribe->id);
}

void SkirmishEnterViewPresenter::InvasionSetupFromMap(const Ref<TribeData>& tribe, const Ref<SkirmishData>& skirmish,
                                                      FloatVector3 position, std::uint64_t unique,
                                                      const std::string& targetIslandId) {
    InvasionSetup(tribe, skirmish, unique, targetIslandId);
    // Set last for the same reason as in SkirmishSetupFromMap.
    zonePosition = position;
}

void SkirmishEnterViewPresenter::FortSetup(const Ref<TribeData>& tribe, const Ref<SkirmishData>& skirmish,
                                           std::uint64_t unique, const std::string& invadedIslandId) {
    CommonSetup(Kind::Fort, tribe, skirmish, unique);
    // CommonSetup has just emptied this, so it can be filled only now. OnAttack hands it to the
    // win screen.
    invadedIsland = invadedIslandId;
    nameText->SetText(Localization::Translate(skirmish->name));
    SetupEnemyTypes();
    // Created before the loot cells in the same container, and kept so that OnClosePanel can put
    // it away.
    fortRewardItem = GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_FORT_REWARD_ITEM_COMPONENT,
                                                fortRewardContainer);
    if (!skirmish->lootId.empty()) {
        SetupFortConvoyRewards(skirmish->lootId, fortRewardContainer);
    }
    DropTutorialTriggers(tribe->fortTutorialId);
    AnalyticTracker::SendFortArenaEvent(Click, skirmish->id);
}

// Opening the battle's screen settles the tutorial trigger with this id. The notification icon
// goes out only when no other trigger is pending, so another tribe's trigger keeps it lit.
void SkirmishEnterViewPresenter::DropTutorialTriggers(const std::string& tutorialId) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    auto& pending = player->tribesConvoyInvasionTutorialsPendingTriggerData;
    std::erase_if(pending, [&](const auto& pair) { return pair.first == tutorialId; });
    if (pending.empty()) {
        player->showTribeConvoyInvasionNotificationIcon = false;
    }
}

// Builds the reward cells for an invasion or a fort: one for each guaranteed entry of this table,
// then at most one for a chance item. Unlike the walk for a skirmish, it does not itself enter the
// guaranteed tables nested in this one.
void SkirmishEnterViewPresenter::SetupFortConvoyRewards(const std::string& lootDataId, const Handle<Node>& parent) {
    const Ref<LootData> loot = dataProviderSystem->GetLootData(lootDataId);
    if (!loot) {
        return;
    }
    // Shown without a number, each cell is named instead.
    const auto addCell = [&](const std::string& icon, const std::string& name) {
        const Handle<Node> view =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_QUEST_REWARD_ITEM_COMPONENT, parent);
        const Handle<QuestRewardViewPresenter> cell = view ? view->GetScript<QuestRewardViewPresenter>() : nullptr;
        if (cell) {
            // Remembered even when the cell gets no icon, so that OnClosePanel hides it with the
            // rest.
            questRewardViewPresenters.push_back(cell);
            if (!icon.empty()) {
                cell->Setup(spriteAtlasService->GetSprite(icon), 0);
                cell->ShowName(name);
            }
        }
    };
    for (const auto& [key, amount] : loot->guaranteedObjectLoot) {
        if (key == Constants::TYPE_SC) {
            addCell(Constants::SPRITE_UI_ICON_SC, Localization::Translate("General/Gold"));
        } else if (key == Constants::TYPE_HC) {
            addCell(Constants::SPRITE_UI_ICON_HC, Localization::Translate("General/Gems"));
        } else if (key == Constants::TYPE_REPUTATION) {
            addCell(Constants::SPRITE_UI_ICON_REPUTATION, Localization::Translate("General/XPReward"));
        } else if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(key)) {
            // Guaranteed goods are pictured by their type: a type id "wood" asks for the sprite
            // "wood_type". The chance item below uses the object's own icon.
            addCell(object->typeId + "_type", Localization::Translate("GridObjects/" + key));
        } else {
            // An unsupported key is reported and still takes a cell, left without icon and name,
            // and the remaining rewards are built as usual.
            ErrorReporting::RecordException("Fort/Convoy reward type not supported",
                                            "Fort/Convoy is trying to reward " + key + " which is not supported.");
            addCell("", "");
        }
    }
    for (const auto& [key, amount] : rewardService->GetLootChancedItems(loot, false)) {
        if (const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(key)) {
            addCell(object->icon, Localization::Translate("GridObjects/" + key));
            // One example is enough for the chance items. Keys without a grid object are passed
            // over until the first that has one.
            break;
        }
    }
}

void SkirmishEnterViewPresenter::Update() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // Keeps the countdown moving while no attempt is left; InvasionSetup wrote it only once, when
    // the screen opened.
    if (player->tribeInvasionAttempts == 0) {
        attemptsRefreshTimer->SetText(TimeService::GetFormattedTime(player->tribeInvasionAttemptsRefillRemainingTime));
    }
}

void SkirmishEnterViewPresenter::OnAttack() {
    // OnClosePanel clears the skirmish, so a second tap after the attack ends here instead of
    // spending another attempt.
    if (!skirmishData) {
        return;
    }
    // An invasion needs an attempt; without one the screen shows when the next comes instead.
    const bool invasion = tribeData && !isFort;
    // Forts carry a tribe as well, but they cost no attempts.
    if (invasion && runtimePlayerDataService->GetRuntimePlayerData()->tribeInvasionAttempts < 1) {
        return;
    }
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // Noted before the battle can change the hit points.
    ship->PreviousHp = ship->CurrentHp;
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->currentSkirmishLevelId = skirmishData->id;
    player->currentSkirmishUniqueId = uniqueId;
    // Must run before OnClosePanel, which drops both the place on the chart and the ship.
    NoteBattleReturnPoint(*ship, zonePosition, playerShip);
    skirmishSystem->SetIsFort(isFort);
    // The win screen frees the island that was attacked, and needs no save for it.
    if (const auto win = guiService->GetPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL)) {
        // For anything but a fort the empty id overwrites the island of an earlier attack, which a
        // win would otherwise free.
        win->SetAttackedIsland(isFort ? invadedIsland : "");
    }
    if (tribeData) {
        skirmishSystem->SetTribeData(tribeData);
        if (isFort) {
            AnalyticTracker::SendFortArenaEvent(Enter, skirmishData->id);
        } else {
            // The check at the top let an invasion through only with at least one attempt, so the
            // count does not fall below zero.
            player->tribeInvasionAttempts -= 1;
            AnalyticTracker::TrackTribesBattle(Enter, skirmishData->id, tribeData->id);
        }
    } else {
        AnalyticTracker::TrackSkirmish(Enter, skirmishData->id);
    }
    levelLoaderSystem->LoadLevelWithLoadingScreen(skirmishData->tiledId, true);
    // Comes last, since the steps above still read the skirmish and the tribe that closing sets to
    // null.
    OnClosePanel();
}

// Serves both the close button and the end of an attack. It forgets the battle and hides the
// reward cells made for it, so that the next setup does not add its own beside them.
void SkirmishEnterViewPresenter::OnClosePanel() {
    playerShip = nullptr;
    zonePosition.reset();
    skirmishData = nullptr;
    tribeData = nullptr;
    // The exchange empties the member before the loop, so no cell is kept for the next closing. A
    // handle whose cell is gone is skipped.
    for (const Handle<QuestRewardViewPresenter>& cell : std::exchange(questRewardViewPresenters, {})) {
        if (cell) {
            cell->SetActive(false);
        }
    }
    if (const Handle<Node> item = std::exchange(fortRewardItem, {})) {
        item->SetActive(false);
    }
    guiService->ClosePanelView(Constants::PANEL_SKIRMISH_ENTER_PANEL, false);
}

}  // namespace brinehold
