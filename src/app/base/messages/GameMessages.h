#pragma once

#include <cstdint>
#include <string>

#include "app/base/messages/IMessage.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct StrongholdData;

/// A crew member came aboard or left the ship.
struct CrewMemberAmountChangedEvent : IMessage {
    int NewAmount = 0;
    int TotalSlots = 0;
};

/// Items were put into an order.
struct OrderFilledEvent : IMessage {
    std::uint64_t OrderId = 0;
    bool IsCompleted = false;
};

/// The player tapped a seed.
struct SeedTapEvent : IMessage {};

/// The player enters a stronghold that was not discovered before.
struct StrongholdUnlockedEvent : IMessage {
    Ref<StrongholdData> StrongHoldData;
    std::uint64_t StrongHoldUniqueId = 0;
};

/// The player enters a discovered stronghold.
struct StrongholdEnterEvent : IMessage {
    Ref<StrongholdData> StrongHoldData;
    std::uint64_t StrongHoldUniqueId = 0;
};

/// An area of a sea zone was opened.
struct ZoneAreaUnlockedEvent : IMessage {
    std::string ZoneId;
    std::string AreaId;
};

}  // namespace brinehold
