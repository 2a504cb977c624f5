/*
 * Brings the HUD's figures up to date by comparing the player's records with the values last seen.
 * Each step reads its records, passes the watched values through `HasChanged`, and writes to the
 * binding tree only if one differs. `shown` holds those values, so emptying it makes the next
 * `Update` write everything. A new figure in a text also needs a field there, or a change in it
 * alone would go unnoticed.
 */
#include "ui/hud/HudFigures.h"

#include <string>
#include <utility>

#include "app/base/constants/BindingPaths.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/trade/BlackMarketSystem.h"
#include "platform/core/Format.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {

namespace {

/// Remembers the value.
template <class T>
bool HasChanged(std::optional<T>& last, const std::type_identity_t<T>& now) {
    // An empty `last` differs from any value, so the first call reports a change. `T` is deduced
    // from the optional alone, and `now` converts to it.
    return std::exchange(last, now) != now;
}

/// Takes the results of `HasChanged`, which all run before it is called, so that no value is left unremembered
/// behind the first that changed.
template <class... Changes>
bool AnyChanged(Changes... changes) {
    return (changes || ...);
}

// Gives 0 for a maximum of 0 or less instead of dividing by it; 30 of 120 gives 0.25. The result
// is not clamped, so a part above the whole goes past 1.
float Fraction(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace

void HudFigures::Update() {
    UpdateLevel();
    UpdateCrew();
    UpdateShipHp();
    UpdateReputation();
    UpdateManagementDot();
}

void HudFigures::UpdateLevel() {
    const int level = progressionService->GetRuntimeProgressionData()->pirateLevel;
    if (HasChanged(shown.shipLevel, level)) {
        dataBinding->AddData(Constants::DATABINDING_SHIP_LEVEL, std::to_string(level));
        // Follows from the level, so it is written along with it and needs no memory of its own.
        dataBinding->AddData(Constants::DATABINDING_REPUTATION_UNLOCKED, blackMarket->UnlockLevelReached(level));
    }
}

void HudFigures::UpdateCrew() {
    const Ref<RuntimeCrewData> crew = crewService->GetRuntimeCrewData();
    const std::size_t onBoard = crew->activeCrewMembers.size();
    // The room on board is part of the text, so it counts as a change too.
    if (AnyChanged(HasChanged(shown.activeCrewMemberCount, onBoard),
                   HasChanged(shown.availableCrewMemberCount, crew->availableCrewMembers.size()),
                   HasChanged(shown.shipCrewSize, crew->shipCrewSize))) {
        dataBinding->AddData(Constants::DATABINDING_CREW_SIZE, Format("{0}/{1}", onBoard, crew->shipCrewSize));
    }
}

void HudFigures::UpdateShipHp() {
    const float current = shipService->GetRuntimeShipData()->CurrentHp;
    const float maximum = shipService->GetShipMaxBoostedHp();
    // So is the maximum, which boosts raise and lower.
    if (AnyChanged(HasChanged(shown.currentShipHp, current), HasChanged(shown.maxShipHp, maximum))) {
        // The text is rounded and the gauge is not: 87.6 of 120 reads 88/120 and fills 0.73.
        dataBinding->AddData(Constants::DATABINDING_SHIP_HP_CURRENT, Format("{0:F0}/{1:F0}", current, maximum));
        dataBinding->AddData(Constants::DATABINDING_SHIP_HP_PERCENTAGE, Fraction(current, maximum));
    }
}

void HudFigures::UpdateReputation() {
    const int points = progressionService->GetRuntimeProgressionData()->reputationPoints;
    if (HasChanged(shown.currentReputation, points)) {
        // The maximum is not watched: it is read anew only when the points change or after a
        // reset.
        const auto maximum = static_cast<float>(dataProvider->GetGameConfig()->maxReputation);
        dataBinding->AddData(Constants::DATABINDING_REPUTATION_CURRENT, Format("{0:F0}", points));
        dataBinding->AddData(Constants::DATABINDING_REPUTATION_PERCENTAGE,
                             Fraction(static_cast<float>(points), maximum));
    }
}

void HudFigures::UpdateManagementDot() {
    const Ref<RuntimeShipData> ship = shipService->GetRuntimeShipData();
    const std::size_t crew = crewService->GetRuntimeCrewData()->newCrewMembers.size();
    const std::size_t equipment = ship->NewEquipments.size();
    const std::size_t figureheads = ship->NewFigureheads.size();
    if (AnyChanged(HasChanged(shown.newCrewMemberCount, crew), HasChanged(shown.newEquipmentCount, equipment),
                   HasChanged(shown.newFigureheadCount, figureheads))) {
        // One new item of any kind is enough: 0 + 2 + 0 lights the dot, which goes out when all
        // three counts are 0.
        dataBinding->AddData(Constants::DATABINDING_MANAGEMENT_PANEL_HAS_NEW, crew + equipment + figureheads > 0);
    }
}

}  // namespace brinehold
