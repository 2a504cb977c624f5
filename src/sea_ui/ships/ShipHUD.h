#pragma once

#include <string>
#include <vector>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class DataProviderSystem;
class Image;
class ReloadSlotHUD;
class RuntimePlayerDataService;
class Slider;
class SpriteAtlasService;
class Text;

/// The bar over the player's ship: its name and level, its health with a pale strip that trails each hit, an arrow
/// that points where it is heading, and one reload gauge for each of its guns.
class ShipHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    bool KeepsOffHulls() const override { return true; }

    void BuildReloadSlots();
    void DestroyWeaponSlots();
    void UpdateWeaponReloadSlot();
    void OverrideName(const std::string& displayName);

private:
    Child<Slider> damageSlider{this, "damageSlider"};
    Child<Slider> hpSlider{this, "hpSlider"};
    Child<Text> level{this, "level"};
    Child<Text> name{this, "name"};
    Child<Node> directionContainer{this, "directionContainer"};
    Child<Image> helperIcon{this, "helperIcon"};
    Child<Node> reloadSlotParent{this, "reloadSlotParent"};

    void HangUnderTheKeel();

    Injected<CameraService> cameraService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<SpriteAtlasService> spriteAtlasService;

    std::vector<Handle<ReloadSlotHUD>> weaponReloadSlots;
};

}  // namespace brinehold
