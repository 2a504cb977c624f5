#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class GridService;
class MailBoxSystem;
class RuntimeShipDataService;
struct Loot;

/// Sees that an object for which the grid has no room is not lost: it goes to the player's mailbox.
class LostProperty {
public:
    /// Sets a detached object down on the cell, or as near as it fits. When it fits nowhere, it is mailed.
    void PutBack(const Ref<GameEntity>& entity, const Ref<GameEntity>& cell) const;
    /// One letter holds them all. Ids that name no grid object are left out.
    void Mail(const std::vector<std::string>& objectIds) const;
    /// One letter holds them all, each with its amount.
    void Mail(const std::vector<Loot>& items) const;

private:
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<MailBoxSystem> mailBoxSystem;
    Injected<GridService> gridService;
};

}  // namespace brinehold
