/*
 * Shows a figure's old and new value side by side, for a crew member's skill or for a ship part.
 * Both Setup overloads first bring back the arrow and the old value through Init, then write the
 * texts and let ShowNew pick the block for a changed or an unchanged figure. DisplayOnlyNewValues
 * therefore has to come after Setup, or its effect is undone.
 */
#include "management_ui/stats/UpgradedStatComponentViewPresenter.h"

#include <string>

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "island/crew/CrewService.h"
#include "management_ui/crew/CrewSkillTexts.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(UpgradedStatComponentViewPresenter);

void UpgradedStatComponentViewPresenter::AddSkillRows(DataProviderSystem& dataProviderSystem,
                                                      const Ref<RuntimePlayerCrewMemberData>& member,
                                                      const Handle<Node>& container,
                                                      std::vector<Handle<UpgradedStatComponentViewPresenter>>& rows) {
    for (const std::string& skillId : member->skills) {
        // A skill id without data gets no row, so there can be fewer rows than skills. Rows are
        // appended and what the vector already holds stays.
        if (const Ref<CrewSkillData> skill = dataProviderSystem.GetCrewSkill(skillId)) {
            const auto row =
                GameUtils::CreateComponent(dataProviderSystem, Constants::TEMPLATE_UPGRADED_STAT_COMPONENT, container)
                    ->GetScript<UpgradedStatComponentViewPresenter>();
            row->Setup(skill, member);
            rows.push_back(row);
        }
    }
}

void UpgradedStatComponentViewPresenter::Init() {
    arrowSceneObject->SetActive(true);
    statValueOldText->SetActive(true);
}

void UpgradedStatComponentViewPresenter::DisplayOnlyNewValues() {
    arrowSceneObject->SetActive(false);
    statValueOldText->SetActive(false);
}

void UpgradedStatComponentViewPresenter::Setup(const Ref<CrewSkillData>& crewSkillData,
                                               const Ref<RuntimePlayerCrewMemberData>& playerCrewMember) {
    Init();
    // The preview compares the current fusion level with the next one: a member at level 2 shows
    // the values for 2 and 3. Nothing in the member is changed.
    const int level = playerCrewMember->fusionLevel;
    const float before = CrewSkillTexts::BuffedValue(*dataProviderSystem, crewSkillData, *playerCrewMember, level);
    const float after = CrewSkillTexts::BuffedValue(*dataProviderSystem, crewSkillData, *playerCrewMember, level + 1);
    statValueOldText->SetText(CrewSkillTexts::ValueText(*crewSkillData, before));
    const std::string afterText = CrewSkillTexts::ValueText(*crewSkillData, after);
    // The numbers are compared, not their texts. A value that stays equal or falls goes to the
    // unchanged text, and ShowNew below must get the same condition, or the visible block would be
    // the one not written.
    if (before < after) {
        statValueNewText->SetText(afterText);
    } else {
        statValueUnchangedText->SetText(afterText);
    }
    ShowNew(before < after);
    statIcon->SetSprite(
        spriteAtlasService->GetSprite(dataProviderSystem->GetCrewSkillSettings(crewSkillData->type).icon));
}

void UpgradedStatComponentViewPresenter::Setup(const Ref<OffGridObjectData>& data) {
    Init();
    // The part passed in is already the new level, so the old value comes from the level below:
    // for level 3 it is that of level 2. When the tables have no such level, PartValue turns the
    // null into "0".
    statValueOldText->SetText(PartValue(dataProviderSystem->GetOffGridObject(data->typeId, data->level - 1)));
    statValueNewText->SetText(PartValue(data));
    ShowNew(true);
    for (const auto& [typeId, spriteId] : dataProviderSystem->GetGameConfig()->shipPartIconMapping) {
        // The first entry for the type decides. Without a match the icon keeps the sprite it had.
        if (typeId == data->typeId) {
            statIcon->SetSprite(spriteAtlasService->GetSprite(spriteId));
            break;
        }
    }
}

std::string UpgradedStatComponentViewPresenter::PartValue(const Ref<OffGridObjectData>& data) const {
    if (!data) {
        return "0";
    }
    // Each part type raises one figure of the ship: "back" the crew size, "bowsprit" the hit
    // points, "sails" the speed. A back that adds 3 reads "+3", and any other type reads "0".
    if (data->typeId == "back") {
        return Format("+{0}", data->addedCrewSize);
    }
    if (data->typeId == "bowsprit") {
        return Format("+{0}", data->addedBaseHP);
    }
    if (data->typeId == "sails") {
        return Format("+{0}", data->addedBaseSpeed);
    }
    return "0";
}

void UpgradedStatComponentViewPresenter::ShowNew(bool grows) {
    newTextSceneObject->SetActive(grows);
    unchangedTextSceneObject->SetActive(!grows);
}

}  // namespace brinehold
