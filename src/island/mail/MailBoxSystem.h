#pragma once

#include <string>
#include <vector>

#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/core/Action.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class FactoryGUI;
class GameEntity;
class GridService;
class RewardService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;

/// The player's letters. Rewards that are not placed at once wait here as enclosures, which come out of the mailbox on
/// the home island when the player collects them. Letters are part of the player's record and are saved with it.
class MailBoxSystem {
public:
    using Payload = std::vector<RuntimePlayerMessagePayloadData>;

    /// The level that analytics is told for a weapon from a letter.
    static constexpr int MIN_WEAPON_LEVEL = 1;

    void SendMessage(const std::string& templateID, Payload payloadData);
    /// Sends nothing when there is no such template.
    void TrySendNewVersionMessage(const std::string& templateID, Payload payloadData);
    void DeleteMessage(std::string messageId);
    void DebugClearAll();

    const std::vector<Ref<RuntimePlayerMessageData>>& GetMessageData();
    // Both are false until the player's level opens the mailbox.
    bool HasUnreadMessages();
    bool HasMessages();

    /// None away from the home island.
    Ref<GameEntity> GetMailboxEntity() const;
    bool HasSpaceForPayload(const std::string& objectId);
    /// Rolls the table once, and keeps what is a grid object.
    Payload CreatePayloadDataForLootId(const std::string& lootId);
    /// One object comes out as it is, and anything more in a crate. Without a mailbox or without room the letter stays
    /// as it was, and `completion` is not called.
    void TrySpawnMessagePayload(const Ref<RuntimePlayerMessageData>& messageData, Action<> completion);

private:
    bool IsOpen();
    /// The letter's own enclosures, then its template's.
    Payload FullPayloadOf(const RuntimePlayerMessageData& message);
    void TrackChest(const GameEntity& spawned);
    void AddShipRecords(const Ref<GameEntity>& spawned);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CommandSystem> commandSystem;
    Injected<RewardService> rewardService;
    Injected<GridService> gridService;
    Injected<FactoryGUI> factoryGUI;
};

}  // namespace brinehold
