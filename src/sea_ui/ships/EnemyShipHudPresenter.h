#pragma once

#include <string>
#include <vector>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class HpBarView;
class Image;
class ReloadSlotHUD;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class Text;
class SpriteAtlasService;

/// The bar over an AI ship: red for a foe and green for a friend, with the armour that it resists with, the gauge of
/// its first gun, and the loot that sinking it gives.
class EnemyShipHudPresenter : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    bool KeepsOffHulls() const override { return true; }

private:
    Child<HpBarView> barView{this, "barView"};
    Child<Image> resistanceIcon{this, "resistanceIcon"};
    Child<Image> rewardIcon{this, "rewardIcon"};
    Child<Node> rewardContainer{this, "rewardContainer"};
    Child<ReloadSlotHUD> reloadSlotHud{this, "reloadSlotHud"};
    Child<Image> hpBar{this, "hpBar"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
};

/// The bar over a fort or a stronghold: its name, health, resistance and first gun.
class FortHudPresenter : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    bool KeepsOffHulls() const override { return true; }

private:
    Child<Image> resistanceIcon{this, "resistanceIcon"};
    Child<HpBarView> barView{this, "barView"};
    Child<Text> nameText{this, "nameText"};
    Child<ReloadSlotHUD> reloadSlotHud{this, "reloadSlotHud"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

/// The bar over another player's ship in a PvP battle: their name, health and guns.
class OpponentShipHudPresenter : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    bool KeepsOffHulls() const override { return true; }

    void BuildReloadSlots();
    void DestroyWeaponSlots();

private:
    /// Health over the ship's boosted maximum, which is what its hit points are measured against.
    float HpFraction() const;

    Child<Text> opponentName{this, "opponentName"};
    Child<Node> reloadSlotParent{this, "reloadSlotParent"};
    Child<HpBarView> hpBarView{this, "hpBarView"};

    Injected<DataProviderSystem> dataProviderSystem;

    std::vector<Handle<ReloadSlotHUD>> weaponReloadSlots;
};

/// The label of an island that mends the ship while it lies close: how many hit points a second.
/// How fast the island mends the moored ship, shown only while its hull is below full: over a whole hull the rate
/// would promise repairs that nothing needs.
class HPRegenHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;

private:
    Child<Text> text{this, "text"};
    Injected<RuntimeShipDataService> runtimeShipDataService;
};

}  // namespace brinehold
