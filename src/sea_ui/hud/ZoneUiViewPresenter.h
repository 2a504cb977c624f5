#pragma once

#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class FactoryGUI;
class GUIService;
class HUD_Service;
class LevelLoaderSystem;
class RuntimePlayerDataService;
class SceneSystem;

/// The buttons of the HUD that stays on screen while the ship sails a zone: the chart of the zone, the anchor that
/// sails back to the moored ship, the tasks and the equipment guide. An enemy ship in a fight with ours keeps the
/// first three shut.
class ZoneUiViewPresenter : public Script {
public:
    /// The id that the tutorial puts in the player's enabled interface to reveal the equipment guide.
    static constexpr char EquipmentInfoUiId[] = "zone_hud.open_equipment_info";
    /// How long the loading screen of the chart shows before the chart, on the engine's scaled clock.
    static constexpr float MapOpeningDelay = 0.05f;
    /// How long after the deck is loaded the ship says that nothing aboard is for her, once it is in view.
    static constexpr float DeckWordsDelay = 1;

    void OnMapButtonClicked();
    void OnAnchorButtonClicked();
    void OnOpenChapterPanel();
    void OnInfoButtonClicked();

    Child<Button> mapButton{this, "mapButton"};
    Child<Button> anchorButton{this, "anchorButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Button> questButton{this, "questButton"};

private:
    void Awake() override;
    void OnEnable() override;
    void RefreshInfoButton();
    /// Shows the notice and answers true while the ship is being attacked.
    bool RefusedUnderAttack();
    /// Moored from the sea, a deck with nothing on it that her upgrades take showed nothing to do: she says so, and
    /// where to see what she wants.
    void SayWhenNothingAboardIsForHer();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<HUD_Service> hudService;
    Injected<FactoryGUI> factoryGui;
};

}  // namespace brinehold
