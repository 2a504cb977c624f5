#pragma once

#include "sea/destruction/ObjectHPDestructionSystem.h"

namespace brinehold {

/// A skirmish's sinking that holds back the tasks of every sunk ship until the last one goes down, and then tells them
/// all at once. The battle sets use the plain form.
class SkirmishHPDestructionSystem : public ObjectHPDestructionSystem {
public:
    void Initialize() override;

    bool IsOver() const { return isOver; }

protected:
    void HandleDestruction(const Ref<GameEntity>& entity) override;

private:
    bool isOver = false;
    std::optional<MissionEvents> skirmishEvents;
};

}  // namespace brinehold
