#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/values/FloatVector3.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class GameEntity;
class Image;
class LevelLoaderSystem;
class QuestRewardViewPresenter;
class RewardService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class SkirmishCrewDropRateViewPresenter;
class SkirmishSystem;
class SpriteAtlasService;
class Text;
struct SkirmishData;
struct TribeData;

/// The screen before a battle. A plain skirmish shows its banner, what its loot may bring and how likely, and what its
/// enemies shoot with and resist; a tribe's invasion shows the tribe's leader, the attempts left and the convoy's
/// loot; a tribe's fort shows the fort and its loot. Attacking notes the way back and the ship's hit points, arms the
/// referee and sails into the battle.
class SkirmishEnterViewPresenter : public Script {
public:
    static constexpr int MAX_CREW_STARS = 5;

    void SkirmishSetup(const Ref<SkirmishData>& skirmishData, std::uint64_t uniqueId);
    void SkirmishSetupFromMap(const Ref<SkirmishData>& skirmishData, FloatVector3 zonePosition,
                              std::uint64_t skirmishUniqueId);
    void InvasionSetup(const Ref<TribeData>& tribeData, const Ref<SkirmishData>& skirmishData, std::uint64_t uniqueId,
                       const std::string& targetIslandId);
    void InvasionSetupFromMap(const Ref<TribeData>& tribeData, const Ref<SkirmishData>& skirmishData,
                              FloatVector3 zonePosition, std::uint64_t uniqueId, const std::string& targetIslandId);
    /// `invadedIslandId` is the island whose fort this is; a win frees that island.
    void FortSetup(const Ref<TribeData>& tribeData, const Ref<SkirmishData>& skirmishData, std::uint64_t uniqueId,
                   const std::string& invadedIslandId = "");

    void OnAttack();
    void OnClosePanel();
    /// The note on how the chances of the loot are reckoned.
    void OnOpenTooltip();
    void OnCloseTooltip();
    /// The legend of what each kind of gun and armour is strong against.
    void OnOpponentsInfoButton();

    float SoftCurrencyDropRate() const { return softCurrencyDropRate; }
    float HardCurrencyDropRate() const { return hardCurrencyDropRate; }
    float ReputationDropRate() const { return reputationDropRate; }
    const std::array<float, MAX_CREW_STARS>& CrewTiersDropRates() const { return crewTiersDropRates; }
    /// The goods a win may bring, with their chances, from the likeliest.
    const std::vector<std::pair<std::string, float>>& GoodsDropRates() const { return goodsDropRates; }

private:
    enum class Kind { Skirmish, Invasion, Fort };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CommonSetup(Kind kind, const Ref<TribeData>& tribe, const Ref<SkirmishData>& skirmish, std::uint64_t unique);
    void GetGuaranteedLootPercentages(const std::string& lootId, float probability, int depth);
    void SetupEnemyTypes();
    void ShowGoodsDropRates();
    void SetupFortConvoyRewards(const std::string& lootDataId, const Handle<Node>& parent);
    void DropTutorialTriggers(const std::string& tutorialId);
    static std::string Percent(float rate);

    Child<Button> attackButton{this, "attackButton"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> tooltipOpenButton{this, "tooltipOpenButton"};
    Child<Node> tooltipOpenImage{this, "tooltipOpenImage"};
    Child<Button> tooltipCloseButton{this, "tooltipCloseButton"};
    Child<Node> tooltipPanel{this, "tooltipPanel"};
    Child<Button> opponentsInfoButton{this, "opponentsInfoButton"};
    Child<Text> nameText{this, "nameText"};
    Child<Node> invasionContainer{this, "invasionContainer"};
    Child<Text> invasionDescriptionText{this, "invasionDescriptionText"};
    Child<Image> invasionLeaderIcon{this, "invasionLeaderIcon"};
    Child<Node> invasionRewardContainer{this, "invasionRewardContainer"};
    Child<Node> fortContainer{this, "fortContainer"};
    Child<Node> fortDecorations{this, "fortDecorations"};
    Child<Node> fortRewardContainer{this, "fortRewardContainer"};
    Child<Node> skirmishContainer{this, "skirmishContainer"};
    Child<Node> skirmishRewardContainer{this, "skirmishRewardContainer"};
    Child<Text> skirmishDescriptionText{this, "skirmishDescriptionText"};
    Child<Image> bannerImage{this, "bannerImage"};
    Child<Text> attemptsText{this, "attemptsText"};
    Child<Node> noAttemptsSceneObject{this, "noAttemptsSceneObject"};
    Child<Text> attemptsRefreshTimer{this, "attemptsRefreshTimer"};
    Child<Node> currencyRates{this, "currencyRates"};
    Child<Node> scRate{this, "scRate"};
    Child<Node> hcRate{this, "hcRate"};
    Child<Node> reputationRate{this, "reputationRate"};
    Child<Text> scDropRates{this, "scDropRates"};
    Child<Text> hcDropRates{this, "hcDropRates"};
    Child<Text> reputationDropRates{this, "reputationDropRates"};
    ChildList<SkirmishCrewDropRateViewPresenter> crewDropRates{this, "crewDropRates"};
    Child<Node> goodsRates{this, "goodsRates"};
    Child<Image> opponentsWeaponTypeImage{this, "opponentsWeaponTypeImage"};
    Child<Image> opponentsArmorTypeImage{this, "opponentsArmorTypeImage"};

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<SkirmishSystem> skirmishSystem;
    Injected<RewardService> rewardService;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;

    Ref<SkirmishData> skirmishData;
    Ref<TribeData> tribeData;
    std::uint64_t uniqueId = 0;
    bool isFort = false;
    std::string invadedIsland;
    std::optional<FloatVector3> zonePosition;
    Ref<GameEntity> playerShip;
    float softCurrencyDropRate = 0;
    float hardCurrencyDropRate = 0;
    float reputationDropRate = 0;
    std::array<float, MAX_CREW_STARS> crewTiersDropRates{};
    std::vector<std::pair<std::string, float>> goodsDropRates;
    std::vector<Handle<QuestRewardViewPresenter>> questRewardViewPresenters;
    Handle<Node> fortRewardItem;
};

}  // namespace brinehold
