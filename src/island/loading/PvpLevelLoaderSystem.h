#pragma once

#include <string>

#include "island/loading/LevelLoaderBase.h"

namespace brinehold {

/// Loads the level of a PvP battle, without a grid and without spawning anything.
class PvpLevelLoaderSystem : public LevelLoaderBase {
public:
    void LoadLevel(std::string levelId) override;
    void UnloadAndSaveLevel(bool save) override;
};

}  // namespace brinehold
