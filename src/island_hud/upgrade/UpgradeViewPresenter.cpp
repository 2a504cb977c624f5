/*
 * Fills the popup that compares something before and after an upgrade. Each specific set-up first
 * calls the common Setup, which stores the completion callback and clears what the last upgrade
 * left, and then adds its own stat rows. That order matters, because Setup hides every row already
 * under the stat container. Continue runs the stored callback, while Skip only speeds the
 * animation up.
 */
#include "island_hud/upgrade/UpgradeViewPresenter.h"

#include <string>

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/rewards/RewardService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/ship/CombatFigures.h"
#include "data/ship/UpgradeStatInfo.h"
#include "island_hud/converters/IslandResourceGeneratorHudHelper.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Node.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(UpgradeViewPresenter);
REGISTER_SCRIPT(UpgradeComponentViewPresenter);

using CombatFigures::ShownDamage;
using CombatFigures::ShownRam;
using CombatFigures::ShownResistance;

// An empty icon id hides the icon. The node is switched on again for a non-empty one, so a row
// that was used without an icon can carry one later.
void UpgradeComponentViewPresenter::Setup(const std::string& upgradeName, const std::string& oldValue,
                                          const std::string& newValue, const std::string& iconId) {
    upgradeLabel->SetText(upgradeName);
    oldValueLabel->SetText(oldValue);
    newValueLabel->SetText(newValue);
    upgradeIcon->GetNode().SetActive(!iconId.empty());
    if (!iconId.empty()) {
        upgradeIcon->SetSprite(spriteAtlasService->GetSprite(iconId));
    }
}

void UpgradeViewPresenter::Awake() {
    continueButton->onClick.Add(this, [this] { ContinueHandler(); });
    // Keeps the labels' starting colours, because SetupEquipment paints them by rarity and Setup
    // has to put them back for the next upgrade.
    oldLevelColour = oldLevelLabel->color;
    newLevelColour = newLevelLabel->color;
    skipButton->onClick.Add(this, [this] { SkipHandler(); });
    // Beside Continue, a Skip over a board that no longer moves left the player asking which of the two goes on.
    upgradeAnimator->OnEvent("revealed", this, [this] { skipButton->GetNode().SetActive(false); });
}

void UpgradeViewPresenter::ContinueHandler() {
    // The completion closes the popup, so that it may open the next one.
    Invoke(completionHandler);
}

// The animation still plays to its "revealed" event, only faster, and that event hides the Skip
// button. The speed lasts until the next Setup resets it.
void UpgradeViewPresenter::SkipHandler() {
    upgradeAnimator->speed = ANIMATION_FAST_SPEED;
}

// Undoes what an earlier upgrade changed: the fast animation, the hidden Skip button, the rarity
// colours and the old rows. Calling it after adding rows would hide them.
void UpgradeViewPresenter::Setup(Name name, Name oldLevel, Name newLevel, Action<> done) {
    completionHandler = std::move(done);
    upgradeAnimator->speed = ANIMATION_NORMAL_SPEED;
    skipButton->GetNode().SetActive(true);
    newNameLabel->SetText(name);
    oldLevelLabel->SetText(oldLevel);
    newLevelLabel->SetText(newLevel);
    oldLevelLabel->color = oldLevelColour;
    newLevelLabel->color = newLevelColour;
    for (const Handle<Node>& row : statComponentParent->Children()) {
        row->SetActive(false);
    }
}

void UpgradeViewPresenter::CreateStatComponent(const std::string& title, const std::string& oldValue,
                                               const std::string& newValue, const std::string& iconId) {
    const auto row =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_UPGRADED_EQUIPMENT_STAT_COMPONENT,
                                   statComponentParent)
            ->GetScript<UpgradeComponentViewPresenter>();
    // Keeps the rows in the order they were added, wherever CreateComponent puts the node among
    // its siblings.
    row->GetNode().SetAsLastSibling();
    row->Setup(title, oldValue, newValue, iconId);
}

void UpgradeViewPresenter::AddShipStats(Stats stats) {
    for (const Ref<UpgradeStatInfo>& stat : stats) {
        // Null entries are skipped, so a list may have gaps.
        if (stat) {
            CreateStatComponent(stat->StatName(), stat->GetFormattedOldValue(), stat->GetFormattedNewValue(),
                                stat->IconSpriteId());
        }
    }
}

// Shows as many chests as there are bonuses, and hides the whole holder for none. The set-ups that
// pass 0 clear the chests a ship upgrade may have left.
void UpgradeViewPresenter::ShowBonus(std::size_t count) {
    bonusHolder->SetActive(count > 0);
    ExtensionMethods::ShowFirst(chestObjects, static_cast<int>(count));
}

void UpgradeViewPresenter::SetupShipUpgrade(Name shipName, Name oldLevel, Name newLevel, Stats stats,
                                            const std::vector<std::string>& bonusList, Action<> done) {
    Setup(shipName, oldLevel, newLevel, std::move(done));
    // Only the number of bonuses matters here; their ids are not shown.
    ShowBonus(bonusList.size());
    AddShipStats(stats);
}

void UpgradeViewPresenter::SetupShipPart(Name partName, int oldLevel, int newLevel, Stats stats, Action<> done) {
    // Part levels are printed as given, unlike the weapon and armour levels below, which count
    // from 0.
    Setup(partName, std::to_string(oldLevel), std::to_string(newLevel), std::move(done));
    ShowBonus(0);
    AddShipStats(stats);
}

void UpgradeViewPresenter::SetupWeapon(Name weaponName, const Ref<WeaponData>& weapon, int oldLevel, int newLevel,
                                       Action<> done) {
    // Levels count from 0 but are shown from 1: going from 0 to 1 reads 1 and 2. The damage
    // figures below take the uncounted-up level, so the 1 must not be added before they are
    // computed.
    Setup(weaponName, std::to_string(oldLevel + 1), std::to_string(newLevel + 1), std::move(done));
    ShowBonus(0);
    // Without a weapon record the popup still shows its name and levels and can be continued, just
    // without a damage row.
    if (weapon) {
        CreateStatComponent(Localization::Translate("General/Damage"), std::to_string(ShownDamage(*weapon, oldLevel)),
                            std::to_string(ShownDamage(*weapon, newLevel)));
    }
}

void UpgradeViewPresenter::SetupArmour(Name armourName, const Ref<ArmorData>& armour, int oldLevel, int newLevel,
                                       Action<> done) {
    Setup(armourName, std::to_string(oldLevel + 1), std::to_string(newLevel + 1), std::move(done));
    ShowBonus(0);
    if (!armour) {
        return;
    }
    CreateStatComponent(Localization::Translate("General/Resist"), std::to_string(ShownResistance(*armour, oldLevel)),
                        std::to_string(ShownResistance(*armour, newLevel)));
    // Armour with no ram damage gets no ram row, rather than one that compares two zeros.
    if (armour->ramBaseDamage > 0) {
        CreateStatComponent(Localization::Translate("General/Ram"), std::to_string(ShownRam(*armour, oldLevel)),
                            std::to_string(ShownRam(*armour, newLevel)));
    }
}

// Compares two records of one item at the same `level`, so the rows show what the change of rarity
// alone brings. Rarity names take the place of the level numbers.
void UpgradeViewPresenter::SetupEquipment(Name equipmentName, const Ref<EquipmentData>& oldEquipment,
                                          const Ref<EquipmentData>& newEquipment, int level, Action<> done) {
    // With either record missing there is nothing to compare, but the callback is still stored so
    // that Continue works.
    if (!oldEquipment || !newEquipment) {
        Setup(equipmentName, "", "", std::move(done));
        return;
    }
    Setup(equipmentName, GameUtils::RarityName(oldEquipment->rarity), GameUtils::RarityName(newEquipment->rarity),
          std::move(done));
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // Goes through every entry without stopping early, since the old and new rarity usually match
    // different ones. A colour that can't be parsed is skipped, and that label keeps the default
    // Setup gave it.
    for (const auto& [rarity, colour] : config->rarityColor) {
        const auto parsed = Color::TryParse(colour);
        if (!parsed) {
            continue;
        }
        if (EnumName(rarity) == EnumName(oldEquipment->rarity)) {
            oldLevelLabel->color = *parsed;
        }
        if (EnumName(rarity) == EnumName(newEquipment->rarity)) {
            newLevelLabel->color = *parsed;
        }
    }
    // The maximum also counts from 0, so a stored 9 is shown as 10.
    CreateStatComponent(Localization::Translate("General/MaxLevel"), std::to_string(oldEquipment->maxLevel + 1),
                        std::to_string(newEquipment->maxLevel + 1));
    // Every type other than a weapon is looked up as armour.
    if (oldEquipment->type != EquipmentType::Weapon) {
        const Ref<ArmorData> was = dataProviderSystem->GetArmorData(oldEquipment->id);
        const Ref<ArmorData> will = dataProviderSystem->GetArmorData(newEquipment->id);
        if (!was || !will) {
            return;
        }
        CreateStatComponent(Localization::Translate("General/Resist"), std::to_string(ShownResistance(*was, level)),
                            std::to_string(ShownResistance(*will, level)));
        if (was->ramBaseDamage > 0) {
            CreateStatComponent(Localization::Translate("General/Ram"), std::to_string(ShownRam(*was, level)),
                                std::to_string(ShownRam(*will, level)));
        }
        return;
    }
    const Ref<WeaponData> was = dataProviderSystem->GetWeaponData(oldEquipment->id);
    const Ref<WeaponData> will = dataProviderSystem->GetWeaponData(newEquipment->id);
    if (was && will) {
        CreateStatComponent(Localization::Translate("General/Damage"), std::to_string(ShownDamage(*was, level)),
                            std::to_string(ShownDamage(*will, level)));
    }
}

// Adds up the guaranteed items a building gives when its timer ends, following its timeout command
// to that command's loot. Guaranteed counts of 5 and 3 give 8, whatever the items are. A missing
// building, command or output gives 0. With `emptyWithoutTimeout` set, a building without a
// timeout command gives 0 before any lookup.
int UpgradeViewPresenter::WonderAmount(const Ref<GridObjectData>& data, bool emptyWithoutTimeout) {
    if (!data || (emptyWithoutTimeout && data->onTimeoutCommand.empty())) {
        return 0;
    }
    const Ref<CommandData> gift = dataProviderSystem->GetCommandData(data->onTimeoutCommand);
    if (!gift || gift->output.empty()) {
        return 0;
    }
    int amount = 0;
    for (const auto& [objectId, count] :
         rewardService->GetLootGuaranteedItems(dataProviderSystem->GetLootData(gift->output), true)) {
        amount += count;
    }
    return amount;
}

void UpgradeViewPresenter::SetupWonder(Name wonderName, int oldLevel, int newLevel, Building oldData, Building newData,
                                       Action<> done) {
    Setup(wonderName, std::to_string(oldLevel), std::to_string(newLevel), std::move(done));
    ShowBonus(0);
    // The old building may have no timeout command, in which case its amount reads 0 without a
    // lookup. A null record on either side also reads 0, so this row is always there.
    CreateStatComponent(Localization::Translate("General/WonderStatAmount"),
                        std::to_string(WonderAmount(oldData, true)), std::to_string(WonderAmount(newData, false)));
    CreateStatComponent(Localization::Translate("General/WonderStatLevel"), std::to_string(oldLevel),
                        std::to_string(newLevel));
}

void UpgradeViewPresenter::SetupIslandResourceGenerator(Name name, int oldLevel, int newLevel, Building oldData,
                                                        Building newData, Action<> done) {
    Setup(name, std::to_string(oldLevel), std::to_string(newLevel), std::move(done));
    ShowBonus(0);
    // Both records are needed, because they are dereferenced below. Without them the popup shows
    // just the name and levels.
    if (!oldData || !newData) {
        return;
    }
    // Rate and capacity arrive ready for display, so they go into the rows without conversion.
    const auto [oldRate, oldCapacity] = islandResourceGeneratorHudHelper->GetProductionRateAndCapacity(*oldData);
    const auto [newRate, newCapacity] = islandResourceGeneratorHudHelper->GetProductionRateAndCapacity(*newData);
    CreateStatComponent(Localization::Translate("General/ProductionRate"), oldRate, newRate);
    CreateStatComponent(Localization::Translate("General/Capacity"), oldCapacity, newCapacity);
}

}  // namespace brinehold
