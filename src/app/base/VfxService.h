#pragma once

namespace brinehold {

class GameLogic;

/// The place of visual effects among the game logic's services. It has no operations: effects are entities, which the
/// entity factory makes.
class IVfxService {
public:
    virtual ~IVfxService() = default;
};

class VfxService : public IVfxService {
public:
    /// The game logic owns this service, and so outlives it.
    explicit VfxService(GameLogic& gameLogic) : gameLogic(gameLogic) {}

private:
    [[maybe_unused]] GameLogic& gameLogic;
};

}  // namespace brinehold
