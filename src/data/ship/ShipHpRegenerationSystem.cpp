#include "data/ship/ShipHpRegenerationSystem.h"

#include <algorithm>
#include <string>

#include "app/base/constants/BindingPaths.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/GridComponents.h"
#include "platform/core/Format.h"
#include "ui/binding/DataBindingService.h"

namespace brinehold {
namespace {

constexpr float StepSeconds = 1;

}  // namespace

void ShipHpRegenerationSystem::Initialize() {
    // A reload or a download from the cloud replaces the record, so it is not enough to fetch it once.
    shipData = runtimeShipDataService->GetRuntimeShipData();
    currRegenState = RegenStates::Regen;
    UpdateHpRegen(true);
}

void ShipHpRegenerationSystem::Execute() {
    if (currRegenState == RegenStates::Regen) {
        UpdateHpRegen(false);
    } else if (shipData->CurrentHp != runtimeShipDataService->GetShipMaxBoostedHp()) {
        currRegenState = RegenStates::Regen;
        UpdateHpRegen(true);
    }
}

void ShipHpRegenerationSystem::UpdateHpRegen(bool ignoreTimer) {
    if (elapseTime > StepSeconds || ignoreTimer) {
        CalcHpRegen();
        elapseTime = 0;
    } else {
        elapseTime += GameTimeSystem::unscaledDeltaTime();
    }
    CheckIfFullHp();
}

void ShipHpRegenerationSystem::CalcHpRegen() {
    float totalRate = 0;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::HpRegeneration)) {
        const float rate = entity->hpRegeneration().hpPerSecond;
        shipData->CurrentHp += rate;
        totalRate += rate;
    }
    // The rate shows only while something mends a hull that is not yet whole: a rate left from the last island
    // would claim repairs at sea, and one over a whole hull repairs nothing.
    const bool mending = totalRate > 0 && shipData->CurrentHp < runtimeShipDataService->GetShipMaxBoostedHp();
    dataBinding->AddData<std::string>(Constants::DATABINDING_SHIP_HP_REGEN,
                                      mending ? Format("+{0:F1}/sec", totalRate) : std::string());
    // A bare rate beside a hull below full read as damage that stays: the bar says in words that she mends.
    dataBinding->AddData<bool>(Constants::DATABINDING_SHIP_HP_MENDING, mending);
}

void ShipHpRegenerationSystem::CheckIfFullHp() {
    const float maxHp = runtimeShipDataService->GetShipMaxBoostedHp();
    if (shipData->CurrentHp < maxHp) {
        shipData->CurrentHp = std::max(shipData->CurrentHp, 0.0f);
        return;
    }
    shipData->CurrentHp = maxHp;
    dataBinding->AddData<std::string>(Constants::DATABINDING_SHIP_HP_REGEN, "");
    dataBinding->AddData<bool>(Constants::DATABINDING_SHIP_HP_MENDING, false);
    currRegenState = RegenStates::NotRegen;
}

}  // namespace brinehold
