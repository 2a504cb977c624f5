#include "online_ui/pvp/PvpPlayerInfoPanelViewPresenter.h"

#include <utility>

#include "app/base/Constants.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/enums/CrewSkillType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/ShipStrengthData.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "management_ui/stats/RpsStatViewPresenter.h"
#include "management_ui/stats/ShipStatistics.h"
#include "management_ui/stats/StatViewPresenter.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetKickPanelViewPresenter.h"
#include "online_ui/pvp/PvpCrewCardViewPresenter.h"
#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"
#include "online_ui/pvp/PvpFigureheadCardViewPresenter.h"
#include "online_ui/pvp/PvpPlayerCardViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "sea/combat/OpponentComponentFactory.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(PvpPlayerInfoPanelViewPresenter);

namespace {

constexpr char SCREEN_NAME[] = "pvp_player_info_panel";

template <class T>
void HideAll(std::vector<Handle<T>>& cards) {
    for (const Handle<T>& card : std::exchange(cards, {})) {
        if (card) {
            card->SetActive(false);
        }
    }
}

}  // namespace

void PvpPlayerInfoPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] {
        Clean();
        guiService->ClosePanelView(Constants::PANEL_PVP_PLAYER_INFO_PANEL);
    });
    kickButton->onClick.Add(this, [this] {
        const Handle<Node> container = kickContainer;
        guiService->OpenPanelView<FleetKickPanelViewPresenter>(Constants::PANEL_ID_FLEET_KICK_PANEL)
            ->Setup(runtimeProfileData, [container] {
                if (container) {
                    container->SetActive(false);
                }
            });
    });
}

void PvpPlayerInfoPanelViewPresenter::Clean() {
    if (pvpFigureheadCardViewPresenter) {
        pvpFigureheadCardViewPresenter->SetActive(false);
    }
    pvpFigureheadCardViewPresenter = nullptr;
    HideAll(pvpEquipmentCardViewPresenters);
    HideAll(pvpCrewCardViewPresenters);
    HideAll(rpsStatViewPresenters);
    HideAll(statViewPresenters);
    runtimeProfileData = nullptr;
    opponentComponent.reset();
}

bool PvpPlayerInfoPanelViewPresenter::CanKick() const {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    return fleet && !fleet->leaderId.empty() && fleetService->GetUserIdFromSession() == fleet->leaderId &&
           !runtimeProfileData->fleetId.empty() && runtimeProfileData->fleetId == fleet->fleetId;
}

void PvpPlayerInfoPanelViewPresenter::Setup(const Ref<RuntimeProfileData>& profile) {
    Clean();
    if (!profile) {
        return;
    }
    runtimeProfileData = profile;
    opponentComponent = opponentComponentFactory->Create(profile);
    kickContainer->SetActive(CanKick());
    const int strength = runtimeShipStrengthDataService->CalculateShipStrength(*opponentComponent).ShipStrength;
    playerCard->Setup(profile->playerName, ToText(profile->pirateLevel), strength, profile->trophyCount,
                      !profile->isAvailable);
    if (profile->shipFigurehead) {
        pvpFigureheadCardViewPresenter =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_FIGUREHEAD_CARD_COMPONENT,
                                       equipmentContainer)
                ->GetScript<PvpFigureheadCardViewPresenter>();
        pvpFigureheadCardViewPresenter->SetupFront(profile->shipFigurehead);
    }
    for (const Ref<RuntimeShipEquipmentData>& equipment : profile->equipments) {
        const Handle<PvpEquipmentCardViewPresenter> card =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_EQUIPMENT_CARD_COMPONENT,
                                       equipmentContainer)
                ->GetScript<PvpEquipmentCardViewPresenter>();
        pvpEquipmentCardViewPresenters.push_back(card);
        card->SetupFront(equipment);
        card->SetupAnalyticsScreenName(SCREEN_NAME);
    }
    for (const Ref<RuntimePlayerCrewMemberData>& member : profile->crewMembers) {
        const Handle<PvpCrewCardViewPresenter> card =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_PVP_CREW_CARD_COMPONENT, crewContainer)
                ->GetScript<PvpCrewCardViewPresenter>();
        pvpCrewCardViewPresenters.push_back(card);
        card->SetupFront(member);
        card->SetupAnalyticsScreenName(SCREEN_NAME);
    }
    ShowStatistics();
    ShowSpecialties();
}

void PvpPlayerInfoPanelViewPresenter::ShowStatistics() {
    const OpponentComponent& ship = *opponentComponent;
    const std::pair<CrewSkillType, std::string> rows[] = {
        {CrewSkillType::Hp, ToText(Numbers::TruncateToInt(ship.GetShipMaxBoostedHp()))},
        {CrewSkillType::MovementSpeed, ShipStatistics::PercentageText(ship.SpeedPercentageBoost)},
        {CrewSkillType::LifeSteal, ShipStatistics::PercentageText(ship.LifeStealPercentageBoost)},
        {CrewSkillType::Damage, ShipStatistics::PercentageText(ship.WeaponPercentageBoost)},
        {CrewSkillType::Resist, ShipStatistics::PercentageText(ship.ArmorPercentageBoost)},
        {CrewSkillType::Reload, ShipStatistics::PercentageText(ship.ReloadTimePercentageBoost)},
    };
    for (const auto& [type, value] : rows) {
        const Handle<StatViewPresenter> row =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_STAT_COMPONENT, statContainer)
                ->GetScript<StatViewPresenter>();
        statViewPresenters.push_back(row);
        row->Setup(dataProviderSystem->GetCrewSkillSettings(type), value);
    }
}

void PvpPlayerInfoPanelViewPresenter::ShowSpecialties() {
    OrderedMap<EquipmentSpecialtyType, float> damage{
        {EquipmentSpecialtyType::Blast, 0}, {EquipmentSpecialtyType::Impact, 0}, {EquipmentSpecialtyType::Pierce, 0}};
    OrderedMap<EquipmentSpecialtyType, float> resistance = damage;
    for (const Ref<RuntimeShipEquipmentData>& equipment : runtimeProfileData->equipments) {
        const Ref<EquipmentData> data = equipment ? dataProviderSystem->GetEquipmentData(equipment->Id) : nullptr;
        if (!data) {
            continue;
        }
        if (data->type == EquipmentType::Weapon) {
            if (const Ref<WeaponData> weapon = dataProviderSystem->GetWeaponData(equipment->Id)) {
                damage.at(data->specialty) +=
                    ShipStatistics::GetWeaponDamage(*opponentComponent, data->specialty, *weapon, equipment->Level);
            }
        } else if (const Ref<ArmorData> armor = dataProviderSystem->GetArmorData(equipment->Id)) {
            resistance.at(data->specialty) +=
                ShipStatistics::GetArmorDamage(*opponentComponent, data->specialty, *armor, equipment->Level);
        }
    }
    for (const auto& [specialty, value] : damage) {
        const Handle<RpsStatViewPresenter> row =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_RPS_STAT_COMPONENT, specialtyContainer)
                ->GetScript<RpsStatViewPresenter>();
        rpsStatViewPresenters.push_back(row);
        row->Setup(specialty, Format("{0}", Numbers::TruncateToInt(value)),
                   Format("{0}", Numbers::TruncateToInt(resistance.at(specialty))));
    }
}

}  // namespace brinehold
