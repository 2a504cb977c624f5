#pragma once

#include "commands/logic/levels/IFortArenaLogic.h"

namespace brinehold {

class IGameLogic;

/// Sums up a fort's defenders for the screen before the fight.
class FortArenaLogic : public IFortArenaLogic {
public:
    explicit FortArenaLogic(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    FortArenaInfo GetFortArenaInfo(const std::string& fortArenaId) override;

private:
    IGameLogic& gameLogic;
};

}  // namespace brinehold
