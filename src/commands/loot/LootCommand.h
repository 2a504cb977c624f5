#pragma once

#include <string>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class ItemTypeViewHelper;
class RewardService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
struct CrewMemberData;

/// What the commands that hand out loot have in common.
class LootCommand : public BaseCommand {
protected:
    /// Bounces the object that gives the loot, and plays the effect and the sound.
    void ExecuteFX(const CommandArguments& run);
    /// False for an id that is not experience, gold or gems. `source` is what analytics is told.
    bool TryRewardCurrency(const CommandArguments& run, const std::string& id, int amount, const std::string& source);
    /// None unless the id is that of a pirate.
    Ref<CrewMemberData> FindCrewReward(const std::string& id);
    /// Enters a new weapon or piece of armour in the ship's record. Does nothing for any other object.
    void BookEquipment(const Ref<GameEntity>& spawned, const std::string& source);
    std::string CurrentLevelId();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<ItemTypeViewHelper> itemTypeViewHelper;
    Injected<RewardService> rewardService;
};

}  // namespace brinehold
