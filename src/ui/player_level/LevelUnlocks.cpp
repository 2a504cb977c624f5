/*
 * Works out what a pirate level opens and turns it into text for the level-up popup. TermsAt and
 * CountersAt gather localization terms by comparing the level with the data tables and the game
 * config; Sentence cuts the first list short, and Listed translates and joins both. Nothing is
 * cached, so each call scans the tables again. Matches are for the exact level: something that
 * opens at 4 is named at 4 and not at 5.
 */
#include "ui/player_level/LevelUnlocks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/DepotData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/sea/ZoneMapData.h"
#include "platform/core/Format.h"
#include "platform/widgets/Localization.h"

namespace brinehold {
namespace {

/// A popup reads at a glance: the rest waits for the player to come upon it.
constexpr std::size_t MostShown = 3;

// Keeps the first place of a repeated term, so a later duplicate can't change the order that
// Sentence cuts by.
void AddOnce(std::vector<std::string>& terms, const char* term) {
    if (std::find(terms.begin(), terms.end(), term) == terms.end()) {
        terms.emplace_back(term);
    }
}

bool OpensAHull(DataProviderSystem& data, int level) {
    return std::ranges::any_of(data.GetAllShipGridObjectData(), [&](const Ref<GridObjectData>& hull) {
        // The level stands on the hull's order list, not on the hull, so a hull without an order
        // list names no level and is passed over.
        const Ref<OrderListData> order = hull->orderListId.empty() ? nullptr : data.GetOrderListData(hull->orderListId);
        return order && order->minShipLevel == level;
    });
}

bool OpensWaters(DataProviderSystem& data, int level) {
    return std::ranges::any_of(data.GetAllZoneMapData(), [&](const Ref<ZoneMapData>& area) {
        // Debug zones and zones without a cloud id are left out, even when their level matches.
        return area->pirateLevel == level && !area->isDebug && !area->areaCloudId.empty();
    });
}

bool OpensAStage(DataProviderSystem& data, int level) {
    return std::ranges::any_of(data.GetAllStrongholdBattleData(), [&](const Ref<StrongholdBattleData>& stage) {
        return stage->unlockPirateLevel == level;
    });
}

}  // namespace

std::vector<std::string> LevelUnlocks::TermsAt(DataProviderSystem& data, int level) {
    std::vector<std::string> terms;
    // A table entry or setting left at zero would otherwise match level 0 and be announced.
    if (level <= 0) {
        return terms;
    }
    if (OpensAHull(data, level)) {
        AddOnce(terms, "PirateLevel/OpensShip");
    }
    if (OpensWaters(data, level)) {
        AddOnce(terms, "PirateLevel/OpensWaters");
    }
    if (OpensAStage(data, level)) {
        AddOnce(terms, "PirateLevel/OpensStrongholdStage");
    }
    const Ref<GameConfig> config = data.GetGameConfig();
    // Without a config the terms found in the tables are still returned.
    if (!config) {
        return terms;
    }
    // The order here matters, because Sentence keeps the first terms and drops the rest. The hold
    // setting is rounded up to the first whole level that reaches it, so 2.5 is announced at level
    // 3.
    const std::pair<int, const char*> features[] = {
        {static_cast<int>(std::ceil(config->holdSelectUnlockLevel)), "PirateLevel/OpensHoldDetail"},
        {config->mailboxMinLevel, "PirateLevel/OpensMailbox"},
        {config->mergeBonusMinLevel, "PirateLevel/OpensMergeBonus"},
        {config->pvpPirateLevelUnlock, "PirateLevel/OpensRaids"},
        {config->tradeFleetPirateLevelUnlock, "PirateLevel/OpensTradeFleet"},
        {config->tribesPirateLevelUnlock, "PirateLevel/OpensTribes"},
        {config->reputationPirateLevelUnlock, "PirateLevel/OpensReputation"},
    };
    for (const auto& [opensAt, term] : features) {
        if (opensAt == level) {
            AddOnce(terms, term);
        }
    }
    return terms;
}

std::vector<std::string> LevelUnlocks::CountersAt(DataProviderSystem& data, int level) {
    std::vector<std::string> terms;
    if (level <= 0) {
        return terms;
    }
    // As the top bar shows them: plans once the first ruin may be rebuilt, tokens once raids open.
    const Ref<DepotData> ruin = data.GetDepotData(0);
    // Depot 0 stands for the first ruin, and its unlock level decides when the plans counter is
    // announced.
    if (ruin && ruin->PirateLevelUnlock == level) {
        terms.emplace_back("PirateLevel/CounterPlans");
    }
    const Ref<GameConfig> config = data.GetGameConfig();
    if (config && config->pvpPirateLevelUnlock == level) {
        terms.emplace_back("PirateLevel/CounterBattleTokens");
    }
    return terms;
}

namespace {

// Needs at least one term, since it reads the first without checking. The text grows from the
// left: for A, B and C, "OpensNext" joins A and B, then "OpensLast" joins that result with C. Two
// terms use "OpensLast" alone.
std::string Listed(std::vector<std::string> terms) {
    std::string list = Localization::Translate(terms.front());
    for (std::size_t i = 1; i < terms.size(); ++i) {
        const char* joiner = i + 1 == terms.size() ? "PirateLevel/OpensLast" : "PirateLevel/OpensNext";
        list = Format(Localization::Translate(joiner), list, Localization::Translate(terms[i]));
    }
    return list;
}

}  // namespace

std::string LevelUnlocks::Sentence(DataProviderSystem& data, int level) {
    std::vector<std::string> terms = TermsAt(data, level);
    std::string said;
    if (!terms.empty()) {
        // Cutting before Listed runs puts the closing joiner on the last term shown. The minimum
        // keeps a shorter list from being padded with empty terms: five become three, two stay
        // two.
        terms.resize(std::min(terms.size(), MostShown));
        said = Format(Localization::Translate("PirateLevel/Opens"), Listed(terms));
    }
    // A counter that joins the top bar with this level is named with what it counts, whatever else the level opens:
    // a bare number beside the gold said nothing.
    const std::vector<std::string> counters = CountersAt(data, level);
    if (!counters.empty()) {
        // The space goes in just when an opening sentence stands before this one.
        said +=
            (said.empty() ? "" : " ") + Format(Localization::Translate("PirateLevel/NewCounters"), Listed(counters));
    }
    return said;
}

}  // namespace brinehold
