/*
 * Confirms the upgrade first and then plays the level-up scene for the same piece, with the timing
 * taken from the upgrade panel's camera settings.
 */
#include "commands/equipment/ConfirmEquipmentUpgradeCommand.h"

#include "app/base/constants/ScreenIds.h"
#include "commands/equipment/LevelUpScene.h"
#include "commands/logic/IGameLogic.h"
#include "commands/logic/upgrades/EquipmentLogic.h"
#include "commands/logic/upgrades/IEquipmentLogic.h"
#include "data/queries/DataProviderSystem.h"

namespace brinehold {

void ConfirmEquipmentUpgradeCommand::Execute(IGameLogic& gameLogic) const {
    IEquipmentLogic& logic = gameLogic.EquipmentLogic();
    logic.ConfirmUpgrade(WeaponEntity, UseHc);
    const auto timing =
        gameLogic.DataProviderSystem().GetHighlightCameraSettingsForId(Constants::UPGRADE_PANEL_CAMERA_SETTINGS_ID);
    const auto scene = MakeRef<LevelUpScene>(WeaponEntity);
    // The callback holds a reference to the scene, which keeps it alive for as long as the
    // callback is kept.
    scene->Play(*timing, [scene] { scene->Finish(); });
}

}  // namespace brinehold
