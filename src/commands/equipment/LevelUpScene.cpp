/*
 * Frames a piece of equipment with the highlight camera, clears the other HUDs and panels away,
 * and then opens the upgrade panel for it. Play sets up the view at once and leaves the HUD
 * removal, the arrival flash and the panel to timed callbacks. Finish reverses the setup and
 * belongs in the completion callback, which the panel receives.
 */
#include "commands/equipment/LevelUpScene.h"

#include <algorithm>
#include <string>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/enums/EquipmentType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/presentation/HighlightCameraSettingsData.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/upgrade/UpgradeViewPresenter.h"
#include "platform/core/Vector2.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void LevelUpScene::Play(const HighlightCameraSettingsData& timing, const Action<>& completion) {
    constexpr float HudRemovalDelay = 0.15f;
    const float size = OrthographicSize(timing.equipmentPadding);
    ChangeShipLayers(nullptr, Constants::SORTING_LAYER_DEFAULT);
    ShowRaysBehind(equipment);
    Highlight(equipment);
    // The start here and the target in FocusOnEquipment both have y at 0, so only x and z differ
    // between them.
    cameraService->SetHighlightCamera({cameraOrigin.x, 0, cameraOrigin.z}, size,
                                      Constants::UPGRADE_PANEL_CAMERA_SETTINGS_ID);
    FocusOnEquipment(timing.zoomTime);

    objectSelectorHUDSystem->ResetHUDForAllEntities(/*includeTouched=*/false);
    hudService->LockHuds();
    guiService->CloseAllPanels(/*closeAllGlobal=*/true);
    After(HudRemovalDelay, [huds = hudService, piece = equipment] { huds->RemoveHUD(piece); });
    // This step captures the bare `this`, so it relies on the copied completion to keep the scene
    // alive until the delay is over.
    After(timing.panelShowDelay, [this, seconds = timing.positionTime, completion] { ShowPanel(completion, seconds); });
}

// The command's error path calls this as well, so it can run when Play stopped halfway or never
// started. The scale is reset only while the piece still has a view.
void LevelUpScene::Finish() {
    hudService->UnlockHuds();
    TakeRaysAway(equipment);
    Unhighlight(equipment);
    End();
    if (equipment->hasView()) {
        Tweens::Scale(equipment->viewObject(), Vector3::One, 1);
    }
}

// A picture 2 wide and 4 high at an aspect of 0.5 has room for a width of 1, so the half height of
// 2 is doubled to 4; a padding of 0.5 then makes it 8. A picture that fits the room keeps its half
// height, because the ratio never drops below 1. Padding is a divisor and must be above zero.
float LevelUpScene::OrthographicSize(float padding) {
    const Vector2 picture = equipment->viewObject()->GetScriptInChildren<SpriteRenderer>()->sprite->WorldSize();
    const float roomBesidePanel = picture.y * cameraService->HighlightCamera->Aspect() * 0.5f;
    return picture.y * 0.5f * std::max(picture.x / roomBesidePanel, 1.0f) / padding;
}

void LevelUpScene::FocusOnEquipment(float duration) {
    const Vector3 pivot = equipment->HUDPivot();
    cameraService->LerpPosition({pivot.x, 0, pivot.z}, duration);
    cameraService->isTweening = true;
    // Captures the camera service and the piece instead of the scene, so it does not depend on the
    // scene's lifetime. The view is checked on arrival because it may have gone during the move.
    const auto arrive = [camera = cameraService, piece = equipment] {
        camera->isTweening = false;
        if (piece->hasView()) {
            GameUtils::Flash2D(piece, 0.5f);
        }
    };
    After(duration, arrive, /*ignoreTimeScale=*/true);
}

void LevelUpScene::ShowPanel(const Action<>& completion, float seconds) {
    // The component may have been removed during the delay. Completing at once still unlocks the
    // HUDs, though no panel opens.
    if (!equipment->hasGridEquipment()) {
        completion();
        return;
    }
    const GridEquipment piece = equipment->gridEquipment();
    const Ref<EquipmentData> record = dataProviderSystem->GetEquipmentData(piece.EquipmentId);
    const std::string name = Localization::Translate("Equipment/" + record->id);
    const Handle<UpgradeViewPresenter> panel = OpenUpgradePanel(/*force=*/true);
    if (record->type == EquipmentType::Weapon) {
        // The level was raised before the scene began, so a piece now at 5 is shown as going from
        // 4 to 5.
        panel->SetupWeapon(name, dataProviderSystem->GetWeaponData(record->id), piece.Level - 1, piece.Level,
                           completion);
    } else {
        panel->SetupArmour(name, dataProviderSystem->GetArmorData(record->id), piece.Level - 1, piece.Level,
                           completion);
    }
    StandOnStage({equipment}, *panel, seconds);
}

}  // namespace brinehold
