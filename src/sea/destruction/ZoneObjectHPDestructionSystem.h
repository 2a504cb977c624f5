#pragma once

#include "platform/inject/Injected.h"
#include "sea/destruction/ObjectHPDestructionSystem.h"

namespace brinehold {

class CrewXPTierSystem;

/// Sinking in an open sea zone: every ship or fort that the player sinks counts for the zone's tasks and gives the
/// crew its battle experience.
class ZoneObjectHPDestructionSystem : public ObjectHPDestructionSystem {
protected:
    void HandleDestruction(const Ref<GameEntity>& entity) override;

private:
    void GiveCrewExperience(const Ref<GameEntity>& entity);

    Injected<CrewXPTierSystem> crewXPTierSystem;
};

}  // namespace brinehold
