/*
 * Reports what the player spends, earns, trades and uses. The spending methods meet in Spend and
 * the earning ones in Earn, and both add their common fields through AddEconEventData, so a change
 * there reaches every "econ_spend" and "econ_earn" event. A currency is told by a short code in
 * the event, not by the event's name. The remaining events are built where they are sent, with
 * maps of items turned into JSON text.
 */
#include "analytics/tracker/TrackerContext.h"
#include "data/runtime/InventoryService.h"

namespace brinehold {
namespace {

using String = AnalyticTracker::String;
using tracker::JsonText;
using tracker::Records;

// Adds to the event it is given, after the fields that are already there. The level is looked up
// here, so the callers of the spend and gain methods do not pass it.
void AddEconEventData(AnalyticsParameters& eventData, String type, int amount, String targetId) {
    tracker::Append(eventData, {{"type", type},
                                {"amount", ToText(amount)},
                                {"target_id", targetId},
                                {"level_id", AnalyticTracker::GetLevelId()}});
}

// Takes the event by value, as it adds fields to it; callers pass just what differs, which is the
// currency and, where there is one, the item.
void Spend(AnalyticsParameters eventData, String type, int amount, String targetId) {
    AddEconEventData(eventData, type, amount, targetId);
    AnalyticTracker::SendEvent("econ_spend", eventData);
}

// Has no item field, unlike most spending: a gain is described by its type and target alone.
void Earn(String currency, String type, int amount, String targetId) {
    AnalyticsParameters eventData{{"currency", currency}};
    AddEconEventData(eventData, type, amount, targetId);
    AnalyticTracker::SendEvent("econ_earn", eventData);
}

// Turns a map of ids to amounts into numbered pairs. Gold 50 and rope 3 become reward_id_1 "gold",
// amount_1 "50", reward_id_2 "rope" and amount_2 "3". The numbers follow the order of the map and
// keep the keys distinct.
std::string NumberedRewards(const AnalyticTracker::Amounts& rewards) {
    OrderedMap<std::string, std::string> numbered;
    int number = 0;
    for (const auto& [id, amount] : rewards) {
        // Raised before it is used, so that numbering starts at 1.
        ++number;
        numbered.Add(Format("reward_id_{0}", number), id);
        numbered.Add(Format("amount_{0}", number), ToText(amount));
    }
    return JsonText(numbered);
}

}  // namespace

void AnalyticTracker::TrackSpendSC(String type, int amount, String item, String targetId) {
    TrackSpendCurrency(CurrencyType::Soft, type, amount, item, targetId);
}

void AnalyticTracker::TrackSpendHC(String type, int amount, String item, String targetId) {
    TrackSpendCurrency(CurrencyType::Hard, type, amount, item, targetId);
}

void AnalyticTracker::TrackSpendCurrency(CurrencyType currencyType, String type, int amount, String item,
                                         String targetId) {
    // Anything but Hard is sent as "sc", so a further currency type needs a case of its own here
    // or a method of its own, as plans and tokens have.
    Spend({{"currency", currencyType == CurrencyType::Hard ? "hc" : "sc"}, {"item", item}}, type, amount, targetId);
}

void AnalyticTracker::TrackSpendPlans(String type, int amount, String item, String targetId) {
    Spend({{"currency", "plans"}, {"item", item}}, type, amount, targetId);
}

// Battle tokens and invasion tickets are spent without an item, so the field is left out instead
// of being sent empty.
void AnalyticTracker::TrackSpendBattleToken(String type, int amount, String targetId) {
    Spend({{"currency", "b_token"}}, type, amount, targetId);
}

void AnalyticTracker::TrackSpendInvasionTicket(String type, int amount, String targetId) {
    Spend({{"currency", "i_token"}}, type, amount, targetId);
}

// Treats goods handed over for an order as a spent currency: five ropes are sent as currency
// "order_item", item "rope", type "fill_order" and amount 5.
void AnalyticTracker::FillOrder(String itemType, int amount, String targetId) {
    Spend({{"currency", "order_item"}, {"item", itemType}}, "fill_order", amount, targetId);
}

// The gain methods use the same currency codes as the spend methods; keep each pair alike, or
// earnings and spending can no longer be set against each other.
void AnalyticTracker::TrackGainSC(String type, int amount, String targetId) {
    Earn("sc", type, amount, targetId);
}

void AnalyticTracker::TrackGainHC(String type, int amount, String targetId) {
    Earn("hc", type, amount, targetId);
}

void AnalyticTracker::TrackGainPlans(String type, int amount, String targetId) {
    Earn("plans", type, amount, targetId);
}

void AnalyticTracker::TrackGainBattleToken(String type, int amount, String targetId) {
    Earn("b_token", type, amount, targetId);
}

void AnalyticTracker::TrackGainInvasionTicket(String type, int amount, String targetId) {
    Earn("i_token", type, amount, targetId);
}

// Carries no goods or amounts. Those go out with FillOrder, and the two can be joined by the
// target id if the caller passes the same one.
void AnalyticTracker::CompleteOrder(String targetId) {
    SendEvent("order_complete", {{"target_id", targetId}, {"level_id", GetLevelId()}});
}

// Rewards are written as a plain map of id to amount here, not in the numbered form that TrackUse
// sends.
void AnalyticTracker::TrackTradeFleet(String type, const Amounts& slotsRequired, int slotsCompleted,
                                      float remainingTime, String loadedItemId, const Amounts& rewards) {
    SendEvent("trade_fleet", {{"type", type},
                              {"slots_requested", JsonText(slotsRequired)},
                              {"slots_completed", ToText(slotsCompleted)},
                              {"remaining_time", ToText(remainingTime)},
                              {"loaded_item_id", loadedItemId},
                              {"rewards", JsonText(rewards)}});
}

void AnalyticTracker::TrackInventory(const Amounts& amountChangedByItemTypes, String type, String targetId) {
    // The wallet is read during this call, so it includes the change only if the caller has
    // already applied it to the inventory.
    tracker::Attempt([&] {
        SendEvent("inventory", {{"level_id", Records().player->currentLevelId},
                                {"payload_change", JsonText(amountChangedByItemTypes)},
                                {"payload_wallet", JsonText(Injected<InventoryService>()->GetAllItemQuantities())},
                                {"target_id", targetId},
                                {"type", type}});
    });
}

void AnalyticTracker::TrackUse(String itemId, String levelId, const std::optional<Amounts>& rewards) {
    tracker::Attempt([&] {
        AnalyticsParameters event{{"item_id", itemId}, {"level_id", levelId}};
        // No value leaves the field out, while an empty map still sends it, so "rewards do not
        // apply" and "no rewards came" stay distinct.
        if (rewards) {
            event.Add("rewards", NumberedRewards(*rewards));
        }
        SendEvent("use", event);
    });
}

// The generator's figures are the caller's; just the level id is taken from the records.
void AnalyticTracker::TrackResourceGenerator(String type, int level, int production, int capacity, int collected) {
    tracker::Attempt([&] {
        SendEvent("resource_generator", {{"generator_type", type},
                                         {"generator_level", ToText(level)},
                                         {"level_id", Records().player->currentLevelId},
                                         {"production", ToText(production)},
                                         {"capacity", ToText(capacity)},
                                         {"resources_collected", ToText(collected)}});
    });
}

}  // namespace brinehold
