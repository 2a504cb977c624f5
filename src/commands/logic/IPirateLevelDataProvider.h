#pragma once

namespace brinehold {

struct PirateLevelInfo {
    float EnemyDamageScale = 1;
    float EnemyHPScale = 1;
    float EnemyResistScale = 1;
};

/// What each pirate level means.
// TODO(commands): everything.
class IPirateLevelDataProvider {
public:
    virtual ~IPirateLevelDataProvider() = default;

    virtual PirateLevelInfo GetPirateLevelInfo(int /*pirateLevel*/) { return {}; }
};

}  // namespace brinehold
