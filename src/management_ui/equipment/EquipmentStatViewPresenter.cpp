/*
 * Builds the rows of figures that describe a piece of equipment. AddRows picks the record by the
 * piece's type, armour or weapon, and sends each figure that applies through AddRow, which creates
 * a row from the template, keeps it in the caller's list and fills in its two texts. That list is
 * the link between the static methods: what AddRow puts in, Clear releases.
 */
#include "management_ui/equipment/EquipmentStatViewPresenter.h"

#include "app/base/constants/TemplateIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/ship/CombatFigures.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(EquipmentStatViewPresenter);

void EquipmentStatViewPresenter::Setup(const std::string& description, const std::string& value) {
    statDescription->SetText(description);
    statValue->SetText(value);
}

// The term is a localization key and is translated here, while the value is shown as it comes, so
// callers must format it first.
void EquipmentStatViewPresenter::AddRow(Rows& rows, const Handle<Node>& container, DataProviderSystem& dataProvider,
                                        const std::string& term, const std::string& value) {
    const Handle<EquipmentStatViewPresenter> row =
        GameUtils::CreateComponent(dataProvider, Constants::TEMPLATE_EQUIPMENT_STAT_COMPONENT, container)
            ->GetScript<EquipmentStatViewPresenter>();
    rows.push_back(row);
    row->Setup(Localization::Translate(term), value);
}

// Rows are appended, so the caller clears the list before showing another piece or level. When no
// armour or weapon record is found for the id, nothing is added.
void EquipmentStatViewPresenter::AddRows(Rows& rows, const Handle<Node>& container, DataProviderSystem& dataProvider,
                                         const EquipmentData& equipmentData, int level, bool withBulletSpeed) {
    if (equipmentData.type == EquipmentType::Armor) {
        const Ref<ArmorData> armor = dataProvider.GetArmorData(equipmentData.id);
        if (!armor) {
            return;
        }
        AddRow(rows, container, dataProvider, "General/Resist", ToText(CombatFigures::ShownResistance(*armor, level)));
        if (armor->reflectDamage > 0) {
            // The share is stored as a fraction, so 0.25 is turned into 25 before the percent
            // sign.
            AddRow(rows, container, dataProvider, "General/Reflect", ToText(armor->reflectDamage * 100.0f) + "%");
        }
        if (armor->ramBaseDamage > 0) {
            AddRow(rows, container, dataProvider, "General/Ram", ToText(CombatFigures::ShownRam(*armor, level)));
        }
        // Armour ends here; the id of any other type is looked up among the weapons.
        return;
    }
    const Ref<WeaponData> weapon = dataProvider.GetWeaponData(equipmentData.id);
    if (!weapon) {
        return;
    }
    AddRow(rows, container, dataProvider, "General/Damage", ToText(CombatFigures::ShownDamage(*weapon, level)));
    AddRow(rows, container, dataProvider, "General/Range", ToText(weapon->MaxRange));
    AddRow(rows, container, dataProvider, "General/Reload", ToText(weapon->reloadTime));
    if (weapon->criticalChance > 0) {
        AddRow(rows, container, dataProvider, "General/Crit", ToText(weapon->criticalChance * 100.0f) + "%");
    }
    if (withBulletSpeed && weapon->bulletSpeed > 0) {
        AddRow(rows, container, dataProvider, "General/BulletSpeed", ToText(weapon->bulletSpeed));
    }
}

void EquipmentStatViewPresenter::Clear(Rows& rows) {
    GameUtils::ReleaseComponents(rows);
}

}  // namespace brinehold
