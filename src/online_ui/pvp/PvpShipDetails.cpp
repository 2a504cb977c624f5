/*
 * Lays out another captain's ship as pooled cards and rows in four containers. Show first hides
 * the previous ship, then fills equipment, crew, statistics and specialties; each step adds its
 * views to a list of its own. Those lists are what Hide works from, so a view left out of them
 * would stay on screen. Equipment and crew cards come straight from the profile, the statistics
 * from the ship's boosts, and the specialty totals from both together with the weapon and armor
 * tables.
 */
#include "online_ui/pvp/PvpShipDetails.h"

#include <utility>

#include "app/base/constants/TemplateIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/enums/CrewSkillType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "entities/components/OpponentComponent.h"
#include "management_ui/stats/RpsStatViewPresenter.h"
#include "management_ui/stats/ShipStatistics.h"
#include "management_ui/stats/StatViewPresenter.h"
#include "online_ui/pvp/PvpCrewCardViewPresenter.h"
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/inject/Injected.h"

namespace brinehold {
namespace {

// The template must carry a script of type T: callers use the returned handle at once, without
// testing it.
template <class T>
Handle<T> Create(const std::string& templateId, const Handle<Node>& container) {
    return GameUtils::CreateComponent(*Injected<DataProviderSystem>(), templateId, container)->GetScript<T>();
}

template <class T>
void HideAll(std::vector<Handle<T>>& views) {
    // The list is swapped for an empty one before the loop, so it no longer holds these views
    // while they are being switched off. Empty handles are skipped.
    for (const Handle<T>& view : std::exchange(views, {})) {
        if (view) {
            view->SetActive(false);
        }
    }
}

}  // namespace

void PvpShipDetails::Show(const RuntimeProfileData& profile, const OpponentComponent& ship,
                          const Containers& containers, const std::string& screenName) {
    // The steps below only append to the lists, so without this the last captain's cards would
    // stay beside the new ones.
    Hide();
    ShowEquipment(profile, containers.equipment, screenName);
    ShowCrew(profile, containers.crew, screenName);
    ShowStatistics(ship, containers.statistics);
    ShowSpecialties(profile, ship, containers.specialties);
}

// Calling this twice in a row does no harm to the views, as the first call leaves all four lists
// empty.
void PvpShipDetails::Hide() {
    HideAll(pvpEquipmentCardViewPresenters);
    HideAll(pvpCrewCardViewPresenters);
    HideAll(rpsStatViewPresenters);
    HideAll(statViewPresenters);
}

void PvpShipDetails::ShowEquipment(const RuntimeProfileData& profile, const Handle<Node>& container,
                                   const std::string& screenName) {
    std::vector<Handle<PvpEquipmentCardViewPresenter>>& cards = pvpEquipmentCardViewPresenters;
    for (const Ref<RuntimeShipEquipmentData>& equipment : profile.equipments) {
        const auto card =
            Create<PvpEquipmentCardViewPresenter>(Constants::TEMPLATE_PVP_EQUIPMENT_CARD_COMPONENT, container);
        // The card is listed before it is filled, so Hide can reach it even if the setup does not
        // finish.
        cards.push_back(card);
        card->SetupFront(equipment);
        if (!screenName.empty()) {
            card->SetupAnalyticsScreenName(screenName);
        }
    }
}

void PvpShipDetails::ShowCrew(const RuntimeProfileData& profile, const Handle<Node>& container,
                              const std::string& screenName) {
    std::vector<Handle<PvpCrewCardViewPresenter>>& cards = pvpCrewCardViewPresenters;
    // One card is made per crew entry, in the profile's order, and listed before setup as in
    // ShowEquipment.
    for (const Ref<RuntimePlayerCrewMemberData>& member : profile.crewMembers) {
        const auto card = Create<PvpCrewCardViewPresenter>(Constants::TEMPLATE_PVP_CREW_CARD_COMPONENT, container);
        cards.push_back(card);
        card->SetupFront(member);
        if (!screenName.empty()) {
            card->SetupAnalyticsScreenName(screenName);
        }
    }
}

void PvpShipDetails::ShowStatistics(const OpponentComponent& ship, const Handle<Node>& container) {
    // The order of this array is the order of the rows and of statViewPresenters. Hit points are a
    // whole number with the fraction cut off, so 1250.9 reads 1250; the other five are boosts
    // written as percentages.
    const std::pair<CrewSkillType, std::string> figures[] = {
        {CrewSkillType::Hp, ToText(Numbers::TruncateToInt(ship.GetShipMaxBoostedHp()))},
        {CrewSkillType::MovementSpeed, ShipStatistics::PercentageText(ship.SpeedPercentageBoost)},
        {CrewSkillType::LifeSteal, ShipStatistics::PercentageText(ship.LifeStealPercentageBoost)},
        {CrewSkillType::Damage, ShipStatistics::PercentageText(ship.WeaponPercentageBoost)},
        {CrewSkillType::Resist, ShipStatistics::PercentageText(ship.ArmorPercentageBoost)},
        {CrewSkillType::Reload, ShipStatistics::PercentageText(ship.ReloadTimePercentageBoost)},
    };
    DataProviderSystem& data = *Injected<DataProviderSystem>();
    for (const auto& [type, value] : figures) {
        const auto row = Create<StatViewPresenter>(Constants::TEMPLATE_STAT_COMPONENT, container);
        statViewPresenters.push_back(row);
        row->Setup(data.GetCrewSkillSettings(type), value);
    }
}

void PvpShipDetails::ShowSpecialties(const RuntimeProfileData& profile, const OpponentComponent& ship,
                                     const Handle<Node>& container) {
    // Both maps start with the same three specialties at zero. Each therefore gets a row even when
    // no piece adds to it, and every key met in `damage` below also exists in `resistance`.
    OrderedMap<EquipmentSpecialtyType, float> damage{
        {EquipmentSpecialtyType::Blast, 0}, {EquipmentSpecialtyType::Impact, 0}, {EquipmentSpecialtyType::Pierce, 0}};
    OrderedMap<EquipmentSpecialtyType, float> resistance = damage;
    DataProviderSystem& data = *Injected<DataProviderSystem>();
    for (const Ref<RuntimeShipEquipmentData>& equipment : profile.equipments) {
        // An empty entry, or an id without an equipment row, adds nothing to the totals, though
        // ShowEquipment still makes a card for it.
        const Ref<EquipmentData> piece = equipment ? data.GetEquipmentData(equipment->Id) : nullptr;
        if (!piece) {
            continue;
        }
        // Weapons add to damage; every other type is looked up as armor and adds to resistance if
        // it has a row there. A weapon without a weapon row is left out and is not tried as armor.
        if (piece->type == EquipmentType::Weapon) {
            if (const Ref<WeaponData> weapon = data.GetWeaponData(equipment->Id)) {
                damage.at(piece->specialty) +=
                    ShipStatistics::GetWeaponDamage(ship, piece->specialty, *weapon, equipment->Level);
            }
        } else if (const Ref<ArmorData> armor = data.GetArmorData(equipment->Id)) {
            resistance.at(piece->specialty) +=
                ShipStatistics::GetArmorDamage(ship, piece->specialty, *armor, equipment->Level);
        }
    }
    for (const auto& [specialty, value] : damage) {
        const auto row = Create<RpsStatViewPresenter>(Constants::TEMPLATE_RPS_STAT_COMPONENT, container);
        rpsStatViewPresenters.push_back(row);
        // Fractions are cut only after summing: two Blast weapons of 120.6 and 80.7 give 201.3 and
        // show 201, where cutting each first would give 200.
        row->Setup(specialty, Format("{0}", Numbers::TruncateToInt(value)),
                   Format("{0}", Numbers::TruncateToInt(resistance.at(specialty))));
    }
}

}  // namespace brinehold
