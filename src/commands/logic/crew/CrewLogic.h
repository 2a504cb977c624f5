#pragma once

#include <string>

#include "commands/logic/crew/ICrewLogic.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class IGameLogic;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class TimeService;

/// The rules behind the crew cards of a depot. A change of a depot's crew is published as a
/// `CrewMemberAmountChangedEvent`.
class CrewLogic : public ICrewLogic {
public:
    explicit CrewLogic(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    bool Hire(Ref<RuntimePlayerCrewMemberData> crewMember) override;
    void ActivateCrew(const Ref<GameEntity>& depot, Ref<RuntimePlayerCrewMemberData> crewMember) override;
    void DeactivateCrew(const Ref<GameEntity>& depot, Ref<RuntimePlayerCrewMemberData> crewMember) override;
    CrewInfo GetInfo(const Ref<RuntimePlayerCrewMemberData>& crewMember) override;

private:
    void PayFor(const Ref<RuntimePlayerCrewMemberData>& crewMember);
    void AnnounceCrewOf(const Ref<GameEntity>& depot, const std::string& analyticsType);

    IGameLogic& gameLogic;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<TimeService> timeService;
};

}  // namespace brinehold
