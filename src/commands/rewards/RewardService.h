#pragma once

#include <string>
#include <vector>

#include "commands/dispatch/CommandCallback.h"
#include "data/records/save/Loot.h"
#include "platform/core/Lifetime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class CrewService;
class CurrencyPanelSystem;
class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class GameEntity;
class Routine;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class RuntimeProgressionDataService;
class SpriteAtlasService;
struct CrewMemberData;
struct GridObjectData;
struct LootData;
struct RuntimePlayerCrewMemberData;

/// Rolls loot tables, tells screens what a table can give, and hands out the basic rewards.
///
/// A missing table gives nothing, and neither does an unknown one that a table names. Tables must not contain
/// themselves. Positions are in the world, and an empty analytics id sends no event.
class RewardService : public virtual LifetimeOwner {
public:
    /// Item ids and their summed amounts, in the order in which they were met.
    using Items = OrderedMap<std::string, int>;

    // Granting.

    void RewardExperience(int amount, const Ref<GameEntity>& originEntity);
    void RewardSC(int amount, Vector3 position, const std::string& analyticsEventId = {},
                  const std::string& originObjectId = {});
    void RewardHC(int amount, Vector3 position, const std::string& analyticsEventId = {},
                  const std::string& originObjectId = {});
    Ref<RuntimePlayerCrewMemberData> RewardCrew(const Ref<CrewMemberData>& crewMemberData, Vector3 position,
                                                const std::string& analyticsEventId = {},
                                                const std::string& originObjectId = {});
    void RewardGridObject(const Ref<GridObjectData>& gridObjectData, Vector3 position, const Ref<GameEntity>& cell,
                          const Ref<GameEntity>& trigger, const CommandAction& callback = {});
    /// Shows one to ten of the effect, by the size of the amount. It grants nothing, and the caller starts it.
    Routine SpawnFloatingCurrency(Ref<EntityFactory> entityFactory, std::string vfx, int amount, Vector3 position);

    // Rolling.

    /// The three lists below in turn, when the player's level is within the table's range.
    std::vector<Loot> BuildLootFromData(const Ref<LootData>& lootData, float amountMultiplier = 1);
    /// A crew tier's id stands for that many pirates of the tier, whatever the multiplier.
    std::vector<Loot> BuildLootFromGuaranteedList(const Ref<LootData>& lootData, float amountMultiplier = 1);
    std::vector<Loot> BuildLootFromGuaranteedLootIds(const Ref<LootData>& lootData, float amountMultiplier = 1);
    /// Draws one of the tables that are open at the player's level, by weight.
    std::vector<Loot> BuildLootFromChanceList(const Ref<LootData>& lootData, float amountMultiplier = 1);
    bool IsUserBetweenLootMinMaxLevelRequired(const Ref<LootData>& lootData);

    // Previews. They look at the level ranges of the tables named, but never at that of the table itself.

    Items GetLootGuaranteedItems(const Ref<LootData>& lootData, bool ignoreLevelCheck = false);
    /// Also lists the items of every guaranteed table, open or not.
    Items GetLootChancedItems(const Ref<LootData>& lootData, bool ignoreLevelCheck = false);
    std::vector<std::string> GetUniqueLootDataItemIds(const Ref<LootData>& lootData);
    /// The chanced and the guaranteed items together.
    Items GetLootDataItems(const Ref<LootData>& lootData);
    bool DoesLootContainGuaranteedRewards(const Ref<LootData>& lootData);
    bool DoesLootContainChanceRewards(const Ref<LootData>& lootData);

    /// The position of the weight on which a draw from 0 to their total falls. The weights are positive.
    static std::size_t IndexOfDraw(const std::vector<int>& weights, float draw);

private:
    void ShowHired(const CrewMemberData& crewMemberData, Vector3 position);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<CurrencyPanelSystem> currencyPanelSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CommandSystem> commandSystem;
    Injected<EntityFactory> entityFactory;
    Injected<CrewService> crewService;
    Injected<FactoryGUI> factoryGUI;
    Injected<SpriteAtlasService> atlasService;
};

}  // namespace brinehold
