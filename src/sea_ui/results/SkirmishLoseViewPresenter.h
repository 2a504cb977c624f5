#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class GUIService;
class LevelLoaderSystem;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class ShopItemPanelSystem;
class SkirmishSystem;
class Text;
struct SkirmishData;

/// The screen of a lost battle. It offers two ways away from the battle map: home to the camp island to look at
/// better guns in the shop, or back to sea, which after a chapter battle means the island the player came from. The
/// ship gets back the hit points it had when the battle began, and the game clock stands still while it shows. Its
/// words say what makes the ship stronger; after a stronghold's stage they name the easier stages on the hold's card.
class SkirmishLoseViewPresenter : public Script {
public:
    /// Call it right after opening the panel.
    void Setup(const Ref<SkirmishData>& skirmishData, bool isInvasion);

    void OnCampButton();
    void OnZoneButton();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RestoreHp();
    std::string ScreenName() const;

    Child<Button> campButton{this, "campButton"};
    Child<Button> sailButton{this, "sailButton"};
    Child<Text> defeatText{this, "defeatText"};

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<ShopItemPanelSystem> shopItemPanelSystem;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<GUIService> guiService;
    Injected<SkirmishSystem> skirmishSystem;

    Ref<SkirmishData> skirmishData;
    bool isInvasion = false;
};

}  // namespace brinehold
