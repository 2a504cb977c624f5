#pragma once

#include "platform/inject/Injected.h"
#include "sea/destruction/ObjectHPDestructionSystem.h"

namespace brinehold {

class GUIService;
class RuntimeShipDataService;
class TutorialService;

/// Sinking in a fort arena, which ends when every defender is down or the player's ship is. A lost arena costs the
/// ship no hit points.
class FortArenaHPDestructionSystem : public ObjectHPDestructionSystem {
public:
    void Initialize() override;
    void Execute() override;

protected:
    void HandleDestruction(const Ref<GameEntity>& entity) override;

private:
    void CheckWin();

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<GUIService> guiService;
    Injected<TutorialService> tutorialService;
    bool isOver = false;
};

}  // namespace brinehold
