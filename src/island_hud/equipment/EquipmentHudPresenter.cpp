/*
 * Fills the upgrade part of an equipment card, comparing the piece as it is with what it becomes.
 * RefreshView picks one of three views: level-up, evolution or maximum level. The first two add
 * comparison rows through AddStatRows and AddRow, which collect them in
 * equipmentUpgradeStatViewPresenters; ReleaseRows gives them back on the next refresh or clean-up.
 * Levels are stored from zero and shown from one, so the texts add 1 to the stored value.
 */
#include "island_hud/equipment/EquipmentHudPresenter.h"

#include <string>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/Utils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/ship/CombatFigures.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island_hud/equipment/EquipmentUpgradeStatViewPresenter.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/management_panel.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentHudPresenter);

namespace {

// Expects the level as the player sees it, with the 1 already added by the caller.
std::string LevelText(int shownLevel) {
    return Utils::FormatWith(Localization::Translate("General/Level"), std::to_string(shownLevel));
}

/// A stat at a level as the rows show it, and 0 for a piece without its row.
template <class Row>
std::string Shown(int (*figure)(const Row&, int), const Ref<Row>& row, int level) {
    return std::to_string(row ? figure(*row, level) : 0);
}

}  // namespace

// The maximum-level text is set once; afterwards the views only switch its visibility.
void EquipmentHudPresenter::Awake() {
    OrderListExpandHUD::Awake();
    middleText->SetText(Localization::Translate("General/MaxLevel"));
    equipmentUpgradeStatViewPresenters.clear();
}

void EquipmentHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    // Assigned before the base Setup so that the value is in place while the base runs.
    defaultVerticalDynamicContentCount = EVOLUTION_VERTICAL_SIZE;
    OrderListExpandHUD::Setup(hudId, owner);
    // Without an equipment record the method stops here, before any sprite is looked up and before
    // RefreshView.
    const Ref<EquipmentData> equipment = dataProvider->GetEquipmentData(entity->objectId());
    if (!equipment) {
        return;
    }
    // Sprite names are built from lower-cased enumerator names: a rarity named Rare would ask for
    // "ui_panel_rare". Renaming an enumerator therefore changes which sprite is requested.
    backgroundImage->SetSprite(
        spriteAtlasService->GetSprite("ui_panel_" + Strings::ToLower(EnumName(equipment->rarity))));
    flavorTypeImage->SetSprite(spriteAtlasService->GetSprite("ui_icon_" +
                                                             Strings::ToLower(EnumName(equipment->specialty)) + "_" +
                                                             Strings::ToLower(EnumName(equipment->type))));
    // The card's title already names the piece: its chip says what the icon beside it stands for.
    specialtyText->SetText(Localization::Translate("General/Boost" + EnumName(equipment->specialty) +
                                                   (equipment->type == EquipmentType::Weapon ? "Damage" : "Resist")));
    RefreshView();
}

void EquipmentHudPresenter::CleanUp() {
    OrderListExpandHUD::CleanUp();
    ReleaseRows();
}

// Runs at the start of each refresh as well as on clean-up; otherwise the new rows would be added
// beneath the old ones.
void EquipmentHudPresenter::ReleaseRows() {
    GameUtils::ReleaseComponents(equipmentUpgradeStatViewPresenters);
}

void EquipmentHudPresenter::RebuildLayout() {
    containerRectTransform->RebuildLayout();
}

// Does nothing during a tutorial, so the player is not taken off to the management panel in the
// middle of a step.
void EquipmentHudPresenter::InfoButtonHandler() {
    if (tutorialService->IsTutorialActive() || !entity || !entity->hasGridEquipment()) {
        return;
    }
    // The state is changed before the panel is fetched, and a panel that cannot be found is
    // skipped.
    guiService->ChangeState(Constants::GUI_STATE_ID_MANAGEMENT_PANEL_STATE);
    if (const auto management =
            guiService->GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)) {
        management->ShowEquipmentInfo(entity);
    }
}

// Uses the icon named by the grid object's record, or the equipment id itself as the sprite name
// when there is no record.
Ref<Sprite> EquipmentHudPresenter::IconOf(const std::string& equipmentId) const {
    const Ref<GridObjectData> data = dataProvider->GetGridObjectData(equipmentId);
    return spriteAtlasService->GetSprite(data ? data->icon : equipmentId);
}

void EquipmentHudPresenter::ShowRarity(const Handle<Text>& label, const EquipmentData& equipment) const {
    // In the card's ink: the pale colours of the lower rarities would not read on its parchment.
    label->SetText(GameUtils::RarityName(equipment.rarity));
}

void EquipmentHudPresenter::RefreshView() {
    ReleaseRows();
    // Hidden up front because the level-up and evolution views do not touch it; without this, the
    // maximum-level text would remain after a change of view.
    middleText->GetNode().SetActive(false);
    if (!entity || !entity->hasGridEquipment()) {
        return;
    }
    const GridEquipment& piece = entity->gridEquipment();
    const Ref<EquipmentData> equipment = dataProvider->GetEquipmentData(piece.EquipmentId);
    if (!equipment) {
        return;
    }
    // Evolution is tested before the level, so an evolving piece that has reached its top level
    // gets the evolution view and not the maximum-level one. If the record of its evolved form is
    // missing, the maximum-level view takes its place.
    if (piece.IsEvolving) {
        if (const Ref<EquipmentData> evolved = dataProvider->GetEquipmentData(equipment->evolutionOutput)) {
            ShowEvolutionView(*equipment, *evolved, piece.Level);
        } else {
            ShowMaxLevelView();
        }
        // Repeated on each refresh of an evolving piece until the tutorial is recorded as
        // complete.
        if (!dataProvider->IsTutorialComplete(Constants::EVOLUTION_TUTORIAL_ID)) {
            tutorialService->Notify(Constants::EVOLUTION_TUTORIAL_ID);
        }
        return;
    }
    // The record's maxLevel is the highest stored level. With 9, a stored level of 8 still has an
    // upgrade and shows 9 and 10; a stored level of 9 falls through to the maximum-level view, and
    // the player knows it as level 10.
    if (piece.Level < equipment->maxLevel) {
        ShowLevelUpView(*equipment, piece.Level);
        return;
    }
    ShowMaxLevelView();
}

void EquipmentHudPresenter::ShowMaxLevelView() {
    middleText->GetNode().SetActive(true);
    equipmentUpgradeParent->SetActive(false);
}

// Needs a level below the maximum, which RefreshView has checked, since the figures for level + 1
// are looked up. The piece stays the same, so icon and rarity are equal on both sides.
void EquipmentHudPresenter::ShowLevelUpView(const EquipmentData& equipment, int level) {
    equipmentUpgradeParent->SetActive(true);
    currentLevelText->SetText(LevelText(level + 1));
    nextLevelText->SetText(LevelText(level + 2));
    upgradeTitleText->SetText(Localization::Translate("General/UpgradeEquipment"));
    currentEquipmentImage->SetSprite(IconOf(equipment.id));
    nextEquipmentImage->SetSprite(IconOf(equipment.id));
    ShowRarity(currentRarityText, equipment);
    ShowRarity(nextRarityText, equipment);
    // Has to be switched off here because an earlier evolution view may have left it on.
    evolutionStateImage->GetNode().SetActive(false);
    AddStatRows(equipment, level, equipment, level + 1);
    ++verticalDynamicContentCount;
}

// Evolution changes the piece and keeps its level, so both level texts are the same while icon,
// rarity and stats come from two different records.
void EquipmentHudPresenter::ShowEvolutionView(const EquipmentData& equipment, const EquipmentData& evolved, int level) {
    equipmentUpgradeParent->SetActive(true);
    currentLevelText->SetText(LevelText(level + 1));
    nextLevelText->SetText(LevelText(level + 1));
    upgradeTitleText->SetText(Localization::Translate("General/ReadyEvolve"));
    currentEquipmentImage->SetSprite(IconOf(equipment.id));
    nextEquipmentImage->SetSprite(IconOf(evolved.id));
    ShowRarity(currentRarityText, equipment);
    ShowRarity(nextRarityText, evolved);
    evolutionStateImage->color = GameUtils::GetColourForRarity(dataProvider->GetGameConfig(), evolved.rarity);
    evolutionStateImage->GetNode().SetActive(true);
    // The higher level cap comes first among the rows. Stored caps of 9 and 19 are shown as 10 and
    // 20.
    AddRow("General/MaxLevel", std::to_string(equipment.maxLevel + 1), std::to_string(evolved.maxLevel + 1));
    AddStatRows(equipment, level, evolved, level);
}

// Compares two pairs of piece and level, which lets one method serve both views: the same piece at
// two levels, or two pieces at one level. A weapon gets one row and anything else gets two. The
// kind is taken from the first piece alone, so both must be of the same kind; a missing combat
// record shows as 0.
void EquipmentHudPresenter::AddStatRows(const EquipmentData& before, int beforeLevel, const EquipmentData& after,
                                        int afterLevel) {
    if (before.type == EquipmentType::Weapon) {
        AddRow("General/Damage", Shown(CombatFigures::ShownDamage, dataProvider->GetWeaponData(before.id), beforeLevel),
               Shown(CombatFigures::ShownDamage, dataProvider->GetWeaponData(after.id), afterLevel));
        return;
    }
    const Ref<ArmorData> was = dataProvider->GetArmorData(before.id);
    const Ref<ArmorData> will = dataProvider->GetArmorData(after.id);
    AddRow("General/Ram", Shown(CombatFigures::ShownRam, was, beforeLevel),
           Shown(CombatFigures::ShownRam, will, afterLevel));
    AddRow("General/Resist", Shown(CombatFigures::ShownResistance, was, beforeLevel),
           Shown(CombatFigures::ShownResistance, will, afterLevel));
}

// The term is a localization key, while the two values are finished text.
void EquipmentHudPresenter::AddRow(const std::string& term, const std::string& oldValue, const std::string& newValue) {
    const auto row =
        GameUtils::CreateComponent(*dataProvider, Constants::HUD_EQUIPMENT_UPGRADE_STAT, equipmentStatParent)
            ->GetScript<EquipmentUpgradeStatViewPresenter>();
    // Moves the row to the end of its parent, so rows appear in the order of the AddRow calls.
    row->GetNode().SetAsLastSibling();
    row->EnableMaxStatState(false);
    row->Setup(Localization::Translate(term), oldValue, newValue);
    // Remembered so that ReleaseRows can find it; a row left out of this list would outlive the
    // next refresh.
    equipmentUpgradeStatViewPresenters.push_back(row);
}

}  // namespace brinehold
