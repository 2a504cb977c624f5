#pragma once

#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class UpgradeStatInfo;
struct ArmorData;
struct EquipmentData;
struct GridObjectData;
struct WeaponData;

/// The panel that tells what an upgrade has changed.
// TODO(island_hud): everything but the continue button.
class UpgradeViewPresenter : public Script {
public:
    using Name = const std::string&;
    using Stats = const std::vector<Ref<UpgradeStatInfo>>&;
    using Building = const Ref<GridObjectData>&;

    void SetupShipUpgrade(Name, Name /*oldLevel*/, Name /*newLevel*/, Stats,
                          const std::vector<std::string>& /*bonusList*/, Action<> done) {
        completionHandler = done;
    }
    void SetupShipPart(Name, int, int, Stats, Action<> done) { completionHandler = done; }
    void SetupWeapon(Name, const Ref<WeaponData>&, int, int, Action<> done) { completionHandler = done; }
    void SetupArmour(Name, const Ref<ArmorData>&, int, int, Action<> done) { completionHandler = done; }
    void SetupEquipment(Name, const Ref<EquipmentData>&, const Ref<EquipmentData>&, int, Action<> done) {
        completionHandler = done;
    }
    void SetupWonder(Name, int, int, Building, Building, Action<> done) { completionHandler = done; }
    void SetupIslandResourceGenerator(Name, int, int, Building, Building, Action<> done) { completionHandler = done; }

private:
    void Awake() override;

    Child<Button> continueButton{this, "continueButton"};
    Action<> completionHandler;
};

}  // namespace brinehold
