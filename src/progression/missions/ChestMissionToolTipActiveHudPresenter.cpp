/*
 * Fills the tooltip of a running task with its translated title and description and, for tasks
 * bound to a damage kind, the matching weapon icon. Setup turns the task type into a specialty,
 * then looks up that specialty's icon in the weapon part of the equipment settings. It also stores
 * the closing callback that TooltipCloseOnCompleteHandler calls later.
 */
#include "progression/missions/ChestMissionToolTipActiveHudPresenter.h"

#include <optional>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/MissionSlotData.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

REGISTER_SCRIPT(ChestMissionToolTipActiveHudPresenter);

namespace {

// Task types with no set damage kind, such as DefeatFort or DestroyShipsAny, give no value, and
// Setup then hides the icon.
std::optional<EquipmentSpecialtyType> SpecialtyOf(TaskType type) {
    switch (type) {
        case TaskType::DefeatFortImpact:
        case TaskType::DoPvpDamageWithImpact:
        case TaskType::DestroyShipsImpact:
            return EquipmentSpecialtyType::Impact;
        case TaskType::DefeatFortPierce:
        case TaskType::DoPvpDamageWithPierce:
        case TaskType::DestroyShipsPierce:
            return EquipmentSpecialtyType::Pierce;
        case TaskType::DefeatFortBlast:
        case TaskType::DoPvpDamageWithBlast:
        case TaskType::DestroyShipsBlast:
            return EquipmentSpecialtyType::Blast;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The slot must already hold a task, so this is for slots that NewTask has filled.
void ChestMissionToolTipActiveHudPresenter::Setup(const Ref<MissionSlotData>& missionSlotData,
                                                  std::function<void()> closeTooltip) {
    closeTooltipCompletion = std::move(closeTooltip);
    const Ref<TaskData>& task = missionSlotData->taskData;
    toolTipTitle->SetText(Localization::Translate(task->title));
    toolTipDescription->SetText(Localization::Translate(task->tooltip));
    const std::optional<EquipmentSpecialtyType> specialty = SpecialtyOf(task->taskType);
    toolTipImage->SetActive(static_cast<bool>(specialty));
    if (!specialty) {
        return;
    }
    for (const EquipmentSetting& setting : dataProviderSystem->GetGameConfig()->equipmentSettings) {
        if (setting.type != EquipmentType::Weapon) {
            continue;
        }
        for (const EquipmentSpecialtySettings& each : setting.specialities) {
            // The search goes on after a match, so if two weapon entries share a specialty, the
            // later icon stays.
            if (each.speciality == *specialty) {
                toolTipImage->SetSprite(spriteAtlasService->GetSprite(each.iconPath));
            }
        }
    }
}

void ChestMissionToolTipActiveHudPresenter::TooltipCloseOnCompleteHandler() {
    if (closeTooltipCompletion) {
        closeTooltipCompletion();
    }
}

}  // namespace brinehold
