/*
 * Works out the old, new and added value of a statistic when a part reaches a level. The three
 * derived constructors take the current value from a record, add the difference between two part
 * rows and pass both to the base, which keeps them as plain numbers. A line is therefore a
 * snapshot: it holds no reference to the records and doesn't follow later changes.
 */
#include "data/ship/UpgradeStatInfo.h"

#include <algorithm>
#include <utility>

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeShipData.h"
#include "platform/core/Format.h"
#include "platform/widgets/Localization.h"

namespace brinehold {
namespace {

/// A row holds the part's whole bonus at that level, so what the level adds is the difference from the row below.
template <class Number>
float Step(DataProviderSystem& dataProvider, const std::string& typeId, int level, Number OffGridObjectData::*bonus) {
    // A missing row counts as 0, so the first level gains its whole bonus. With bonuses of 50 at
    // level 1 and 80 at level 2, the steps are 50 and 30.
    const auto bonusAt = [&](int rowLevel) {
        const Ref<OffGridObjectData> row = dataProvider.GetOffGridObject(typeId, rowLevel);
        return row ? (*row).*bonus : 0;
    };
    return static_cast<float>(bonusAt(level) - bonusAt(level - 1));
}

}  // namespace

// `AddedValue` is taken from the two values passed in, so any limit a derived class puts on the
// new value also shows in the gain.
UpgradeStatInfo::UpgradeStatInfo(ShipStatSettings settings, float oldValue, float newValue)
    : shipStatSettings(std::move(settings)), oldValue(oldValue), newValue(newValue), AddedValue(newValue - oldValue) {}

std::string UpgradeStatInfo::StatName() const {
    return Localization::Translate(shipStatSettings.name);
}

std::string UpgradeStatInfo::GetFormattedOldValue() const {
    return Formatted(oldValue);
}

std::string UpgradeStatInfo::GetFormattedNewValue() const {
    return Formatted(newValue);
}

std::string UpgradeStatInfo::GetFormattedAddedValue() const {
    return Format("+{0}", AddedValue);
}

std::string UpgradeStatInfo::Formatted(float value) const {
    return Format(shipStatSettings.isPercentage ? "{0}%" : "{0}", value);
}

HpUpgradeStatInfo::HpUpgradeStatInfo(DataProviderSystem& dataProvider, const RuntimeShipData& shipData,
                                     const std::string& typeId, int level)
    : UpgradeStatInfo(dataProvider.GetShipStatSettings(ShipStatType::Hp), shipData.MaxHp,
                      shipData.MaxHp + Step(dataProvider, typeId, level, &OffGridObjectData::addedBaseHP)) {}

SpeedUpgradeStatInfo::SpeedUpgradeStatInfo(DataProviderSystem& dataProvider, const RuntimeShipData& shipData,
                                           const std::string& typeId, int level)
    : UpgradeStatInfo(dataProvider.GetShipStatSettings(ShipStatType::Speed), shipData.MaxSpeed,
                      shipData.MaxSpeed + Step(dataProvider, typeId, level, &OffGridObjectData::addedBaseSpeed)) {}

// Keeps one decimal, because speed steps can be fractions and a float difference may carry stray
// digits. The sign of the base version is left out.
std::string SpeedUpgradeStatInfo::GetFormattedAddedValue() const {
    return Format("{0:F1}", AddedValue);
}

// The limit applies to the new size before the base takes the difference: with 9 berths, a step of
// 3 and a maximum of 10, the line shows 10 as new and 1 as added.
CrewUpgradeStatInfo::CrewUpgradeStatInfo(DataProviderSystem& dataProvider, const RuntimeCrewData& crewData,
                                         const GameConfig& gameConfig, const std::string& typeId, int level)
    : UpgradeStatInfo(dataProvider.GetShipStatSettings(ShipStatType::CrewSlot),
                      static_cast<float>(crewData.shipCrewSize),
                      std::min(static_cast<float>(crewData.shipCrewSize) +
                                   Step(dataProvider, typeId, level, &OffGridObjectData::addedCrewSize),
                               static_cast<float>(gameConfig.shipMaxCrewSize))) {}

}  // namespace brinehold
