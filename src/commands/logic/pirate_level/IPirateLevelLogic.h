#pragma once

#include <string>
#include <vector>

namespace brinehold {

/// One pirate level, and how strong it makes the enemies.
struct PirateLevelInfo {
    int Level = 0;
    /// The number of levels, so one more than the highest.
    int MaxLevel = 0;
    /// What fills this level's bar.
    int RequiredXp = 0;
    std::vector<std::string> HintIds;
    float EnemyDamageScale = 0;
    float EnemyHPScale = 0;
    float EnemyResistScale = 0;
    float BaseGroupSpawnerTime = 0;
};

class IPirateLevelDataProvider {
public:
    virtual ~IPirateLevelDataProvider() = default;

    virtual PirateLevelInfo CurrentPirateLevelInfo() = 0;
    virtual int CurrentPirateXp() = 0;
    /// A level beyond the table is described as the highest.
    virtual PirateLevelInfo GetPirateLevelInfo(int pirateLevel) = 0;
};

class IPirateLevelLogic : public IPirateLevelDataProvider {
public:
    /// Shows nothing; `AddPirateXPCommand` does.
    virtual void AddPirateXp(int xp) = 0;
};

}  // namespace brinehold
