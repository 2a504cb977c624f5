#pragma once

#include <string>

#include "data/records/enums/CurrencyType.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct RuntimePlayerCrewMemberData;

/// A crew member as the depot screens show them.
struct CrewInfo {
    std::string Name;
    std::string Icon;
    float StarLevel = 0;
    float MaxStars = 0;
    int HireCost = 0;
    CurrencyType HireCurrency = CurrencyType::Soft;
    bool IsHired = false;
    int HireXpReward = 0;
    bool CanHarvest = false;
};

class ICrewDataProvider {
public:
    virtual ~ICrewDataProvider() = default;

    virtual CrewInfo GetInfo(const Ref<RuntimePlayerCrewMemberData>& crewMember) = 0;
};

/// Hires crew members and posts them to depots.
class ICrewLogic : public ICrewDataProvider {
public:
    /// False, with an error in the log, for someone who is hired already or was never met.
    virtual bool Hire(Ref<RuntimePlayerCrewMemberData> crewMember) = 0;
    /// The caller sees to it that a slot is free.
    virtual void ActivateCrew(const Ref<GameEntity>& depot, Ref<RuntimePlayerCrewMemberData> crewMember) = 0;
    virtual void DeactivateCrew(const Ref<GameEntity>& depot, Ref<RuntimePlayerCrewMemberData> crewMember) = 0;
};

}  // namespace brinehold
