/*
 * Declares the two scripts behind the upgrade popup: one fills a single stat row, the other the
 * popup that holds the rows. The popup has a public setup method for each sort of thing that can
 * be upgraded, and each of them takes the state before and after together with an action to run
 * when done. Ships and ship parts come with a ready list of stats, while the other setups take
 * data records or, for all but equipment, a pair of levels as well.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Animator;
class Button;
class DataProviderSystem;
class Image;
class IslandResourceGeneratorHudHelper;
class RewardService;
class SpriteAtlasService;
class Text;
class UpgradeStatInfo;
struct ArmorData;
struct EquipmentData;
struct GridObjectData;
struct WeaponData;

/// One stat of an upgrade's result: its name, its value before and after, and its icon.
class UpgradeComponentViewPresenter : public Script {
public:
    // A caller that leaves out iconId passes an empty string, so an empty id has to be accepted as
    // a stat without an icon of its own.
    void Setup(const std::string& upgradeName, const std::string& oldValue, const std::string& newValue,
               const std::string& iconId = {});

private:
    // The binding is given the quoted name, not the C++ identifier, so renaming a member must
    // leave the string alone unless the scene's node is renamed too.
    Child<Text> upgradeLabel{this, "upgradeLabel"};
    Child<Text> oldValueLabel{this, "oldValueLabel"};
    Child<Text> newValueLabel{this, "newValueLabel"};
    Child<Image> upgradeIcon{this, "upgradeIcon"};
    Injected<SpriteAtlasService> spriteAtlasService;
};

/// The popup that shows what an upgrade or an evolution has changed: the thing's name, its level or rarity before and
/// after, and a row for each stat. Continue runs whatever the upgrade does next.
class UpgradeViewPresenter : public Script {
public:
    using Name = const std::string&;
    using Stats = const std::vector<Ref<UpgradeStatInfo>>&;
    using Building = const Ref<GridObjectData>&;

    // As playback factors these differ tenfold: a stretch of animation that takes 2 seconds at 1.0
    // takes 0.2 seconds at 10.0.
    static constexpr float ANIMATION_NORMAL_SPEED = 1.0f;
    static constexpr float ANIMATION_FAST_SPEED = 10.0f;

    // Ship levels arrive as text, whereas the other setups take integers, so the caller decides
    // how a ship's level reads.
    void SetupShipUpgrade(Name shipName, Name oldLevel, Name newLevel, Stats stats,
                          const std::vector<std::string>& bonusList, Action<> done);
    void SetupShipPart(Name partName, int oldLevel, int newLevel, Stats stats, Action<> done);
    void SetupWeapon(Name weaponName, const Ref<WeaponData>& weapon, int oldLevel, int newLevel, Action<> done);
    void SetupArmour(Name armourName, const Ref<ArmorData>& armour, int oldLevel, int newLevel, Action<> done);
    // Here the before and after are two records with a single level, the reverse of the weapon and
    // armour setups, which take one record and two levels.
    void SetupEquipment(Name equipmentName, const Ref<EquipmentData>& oldEquipment,
                        const Ref<EquipmentData>& newEquipment, int level, Action<> done);
    // The old record comes before the new one. Both have the same type, as do the two levels, so
    // the compiler accepts a swapped pair.
    void SetupWonder(Name wonderName, int oldLevel, int newLevel, Building oldData, Building newData, Action<> done);
    void SetupIslandResourceGenerator(Name name, int oldLevel, int newLevel, Building oldData, Building newData,
                                      Action<> done);

    void ContinueHandler();
    void SkipHandler();

private:
    void Awake() override;

    // Levels are text at this point, so integer levels have to be converted before they are handed
    // over.
    void Setup(Name name, Name oldLevel, Name newLevel, Action<> done);
    void CreateStatComponent(const std::string& title, const std::string& oldValue, const std::string& newValue,
                             const std::string& iconId = {});
    void AddShipStats(Stats stats);
    void ShowBonus(std::size_t count);
    int WonderAmount(const Ref<GridObjectData>& data, bool emptyWithoutTimeout);

    Child<Text> newNameLabel{this, "newNameLabel"};
    Child<Text> oldLevelLabel{this, "oldLevelLabel"};
    Child<Text> newLevelLabel{this, "newLevelLabel"};
    Child<Button> continueButton{this, "continueButton"};
    Child<Button> skipButton{this, "skipButton"};
    Child<Node> statComponentParent{this, "statComponentParent"};
    Child<Node> bonusHolder{this, "bonusHolder"};
    ChildList<Node> chestObjects{this, "chestObjects"};
    Child<Animator> upgradeAnimator{this, "upgradeAnimator"};
    Injected<IslandResourceGeneratorHudHelper> islandResourceGeneratorHudHelper;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RewardService> rewardService;

    // Held by value, so the caller's own action may go away after setup; whatever it captures must
    // still exist when it runs.
    Action<> completionHandler;
    /// The labels' own colours, which an evolution replaces with those of the rarities.
    Color oldLevelColour;
    Color newLevelColour;
};

}  // namespace brinehold
