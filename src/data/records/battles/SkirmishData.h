/*
 * Describes one staged battle as a table row that refers to its level, map, enemies and loot by
 * id. Stronghold battles and fleet invasions name such rows, so an id changed here must change
 * there too.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/BattleType.h"
#include "data/records/enums/SkirmishType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A staged battle: its map, its enemies and its prize.
struct SkirmishData {
    std::string id;
    SkirmishType skirmishType = SkirmishType::Skirmish;
    std::string levelDetailsId;
    /// The object at sea that leads to it.
    std::string zoneObjectId;
    /// The map.
    std::string tiledId;
    /// The enemies.
    std::vector<std::string> zoneObjects;
    BattleType battleType = BattleType::Boss;
    // The three multipliers start at 0, not at a neutral 1, so a record built in code has to set
    // them.
    float weaponsDifficultyMultiplier = 0;
    float armorsDifficultyMultiplier = 0;
    float hpDifficultyMultiplier = 0;
    std::string lootId;
    std::string hudIcon;
    std::string panelBanner;
    std::string tutorialDialogTriggerId;
    std::string tutorialWinTriggerId;
    std::string tutorialLoseTriggerId;
    /// Term.
    std::string description;
    /// Term.
    std::string name;
    std::string mapIcon;

    JSON_RECORD(SkirmishData, id, skirmishType, levelDetailsId, zoneObjectId, tiledId, zoneObjects, battleType,
                weaponsDifficultyMultiplier, armorsDifficultyMultiplier, hpDifficultyMultiplier, lootId, hudIcon,
                panelBanner, tutorialDialogTriggerId, tutorialWinTriggerId, tutorialLoseTriggerId, description, name,
                mapIcon);
};

// Declares the root type through which the table is read, with its records as rows.
TABLE_ROOT(SkirmishesDataRoot, SkirmishData);

}  // namespace brinehold
