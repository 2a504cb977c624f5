#pragma once

#include <string>
#include <vector>

#include "commands/dispatch/BaseCommand.h"
#include "data/records/config/ShipStatSettings.h"

namespace brinehold {

class FactoryGUI;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SceneSystem;
class ShipPartObjectLoader;
class ShipRefit;
class SpriteAtlasService;
class TILED_DataProvider;
class TutorialService;
class UpgradeStatInfo;

/// "UPDATE_SHIP": replaces the player's ship with that of the level named by the output. The first ships change in
/// place, under floating texts; from `minShipLevelShowUpgradePanel` on, the new one is presented with a panel.
class UpdateShipCommand : public BaseCommand {
public:
    /// A gain of the new ship, as a floating text tells it.
    struct UpgradeShipStat {
        UpgradeShipStat(ShipStatSettings settings, float oldValue, float newValue);

        /// A percentage of nothing is the plain difference.
        static float CalculateValue(float oldValue, float newValue, bool isPercentage);
        const std::string& IconSpriteId() const { return shipStatSettings.icon; }
        std::string GetFormattedValue() const;
        std::string GetUpgradeStatText() const;

        ShipStatSettings shipStatSettings;
        float value;
    };

private:
    static constexpr float SHIP_SCREEN_PADDING_FACTOR = 1.15f;

    struct OldShip;
    struct Launch;

    void ExecuteHeadCommand(const CommandArguments& run) override;
    void ExecuteBodyCommand(const CommandArguments& run) override;

    void BasicUpgrade(ShipRefit& refit, const OldShip& old, Vector3 executePos);
    void LogUpgradeStats(ShipRefit& refit, const OldShip& old, Vector3 executePos);
    std::vector<UpgradeShipStat> BasicStats(ShipRefit& refit);

    void AdvancedUpgrade(ShipRefit& refit, const OldShip& old);
    std::vector<Ref<UpgradeStatInfo>> PanelStats(ShipRefit& refit);
    void ShowFigurehead(const GameEntity& ship);
    void ShowPanel(const Ref<Launch>& launch);
    void Continue(Launch& launch);

    /// Whether the level's map can be read and puts a ship on its deck. Said why not, when not.
    bool IsShipLevel(const std::string& levelId);
    void RewardXp(const OldShip& old, const std::string& newLevelId);
    bool ShowsStats();

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<ShipPartObjectLoader> shipPartObjectLoader;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<TutorialService> tutorialService;
    Injected<SceneSystem> sceneSystem;
    Injected<FactoryGUI> factoryGUI;
};

}  // namespace brinehold
