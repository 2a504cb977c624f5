/*
 * Declares a page with two ways in: Setup for a chest entity and SetupBlackMarketItem for an
 * offer. Either one replaces what the other showed, and both share the premium layout, the rarity
 * frames and the card lists. The members at the end describe the current chest and are null for an
 * offer, which is how the handlers and Update know that there is nothing to act on.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/enums/RarityType.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

// Declared only, to keep the header light; code that uses one of these objects has to include its
// full type.
class Button;
class CommandSystem;
class CrewLockedObjectContentViewPresenter;
class DataProviderSystem;
class EquipmentLockedObjectContentViewPresenter;
class GUIService;
class GameEntity;
class Image;
class LockedObjectContentViewPresenter;
class RewardService;
class RuntimeCurrencyDataService;
class Slider;
class SpeedUpTypeDetails;
class SpeedUpTypeDetailsFactory;
class SpriteAtlasService;
class Text;
struct GridObjectData;
struct LockedGridObjectData;
struct EquipmentData;
struct LootData;
struct Sprite;

/// The full page of a locked chest: its name, picture, rarity, description, everything that may come out of it, and
/// its controls. The black market shows the same page for an offer, without controls.
class LockedObjectPanelViewPresenter : public Script {
public:
    // Passed on when the gems do not cover a speed-up; the premium one goes with the check before
    // an unlock.
    static constexpr char TIMED_ORIGIN_SCREEN[] = "timed_locked_chest_panel";
    static constexpr char PREMIUM_ORIGIN_SCREEN[] = "premium_locked_chest_panel";
    /// A halving that would leave less than this ends the timer.
    static constexpr float SHORTEST_HALVED_TIME = 31;

    // Closes the loading screen in every case, even for a null or disabled chest, so whoever
    // opened that screen need not do it.
    void Setup(const Ref<GameEntity>& chest);
    // Rarity, picture and loot come from the caller; only the name and the description are looked
    // up by the id.
    void SetupBlackMarketItem(const std::string& blackMarketObjectId, const Ref<Sprite>& sprite, RarityType rarity,
                              const Ref<LootData>& lootData);

    void OnCloseButton();
    // The three handlers below act only on an enabled chest, so a press does nothing once the
    // chest is disabled or the page is wiped.
    void OnTimedIdleStateButton();
    void OnTimedInProgressStateButton();
    void OnPremiumStateButton();

private:
    void Awake() override;
    void Update() override;

    // Adds cards without removing old ones, so CleanUp must have run since the last call.
    void Draw();
    void CleanUp();
    void ShowRarity(RarityType rarity);
    std::string Description(const Ref<GridObjectData>& data) const;
    void ShowPremiumState();
    void ShowTimedState();
    void ShowContents();
    // Returns the pieces sorted from the highest rarity down; with reportOthers, ids that are not
    // equipment are reported as well as left out.
    std::vector<Ref<EquipmentData>> EquipmentByRarity(const std::vector<std::string>& ids, bool reportOthers);
    void AddEquipmentCard(const EquipmentData& equipment);
    void AddCrewCards(const std::string& tierId);
    void AddPlainCard(const std::string& objectId, const Handle<Node>& parent);
    // Has to be true before TimerFill is called, since that reads the timer unchecked.
    bool HasRunningTimer() const;
    float TimerFill() const;

    Child<Button> closeButton{this, "closeButton"};
    // Indexed by the rarity's number, so the order of the nodes has to match the enum.
    ChildList<Node> raritySceneObjects{this, "raritySceneObjects"};
    Child<Node> timedStateSceneObject{this, "timedStateSceneObject"};
    Child<Text> timedStateNameText{this, "timedStateNameText"};
    Child<Image> timedStateObjectImage{this, "timedStateObjectImage"};
    // Takes the plain cards of Timed chests; other cards, and all those of an offer, go to the
    // premium container.
    Child<Node> timedStateItemsContainerTransform{this, "timedStateItemsContainerTransform"};
    Child<Node> timedIdleStateSceneObject{this, "timedIdleStateSceneObject"};
    Child<Text> timedIdleStateDescriptionText{this, "timedIdleStateDescriptionText"};
    Child<Button> timedIdleStateButton{this, "timedIdleStateButton"};
    Child<Node> timedInProgressStateSceneObject{this, "timedInProgressStateSceneObject"};
    Child<Slider> timedInProgressStateProgressSlider{this, "timedInProgressStateProgressSlider"};
    Child<Text> timedInProgressStateTimerText{this, "timedInProgressStateTimerText"};
    Child<Text> timedInProgressStateCostText{this, "timedInProgressStateCostText"};
    Child<Button> timedInProgressStateButton{this, "timedInProgressStateButton"};
    // This text and the next exclude each other: halving shows this one, other speed-ups the next.
    Child<Node> timedHalveTimeText{this, "timedHalveTimeText"};
    Child<Node> timedUnlockText{this, "timedUnlockText"};
    Child<Node> premiumStateSceneObject{this, "premiumStateSceneObject"};
    Child<Text> premiumStateNameText{this, "premiumStateNameText"};
    Child<Image> premiumStateObjectImage{this, "premiumStateObjectImage"};
    Child<Text> premiumStateDescriptionText{this, "premiumStateDescriptionText"};
    Child<Node> premiumStateItemsContainerTransform{this, "premiumStateItemsContainerTransform"};
    Child<Text> premiumStateCostText{this, "premiumStateCostText"};
    // Hidden for an offer and shown again when a premium chest is drawn.
    Child<Button> premiumStateButton{this, "premiumStateButton"};

    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<SpeedUpTypeDetailsFactory> speedUpTypeDetailsFactory;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RewardService> rewardService;
    Injected<CommandSystem> commandSystem;
    Injected<GUIService> guiService;

    // Set by Setup and nulled by CleanUp. OnTimedIdleStateButton is the one place that carries the
    // chest and its records across a CleanUp.
    Ref<GameEntity> entity;
    Ref<GridObjectData> gridObjectData;
    Ref<LockedGridObjectData> lockedGridObjectData;
    Ref<SpeedUpTypeDetails> speedUpTypeDetails;
    // One list for each card type, together holding the cards now on the page. They exist so that
    // CleanUp can release them.
    std::vector<Handle<EquipmentLockedObjectContentViewPresenter>> equipmentChestContentViewPresenters;
    std::vector<Handle<CrewLockedObjectContentViewPresenter>> crewChestContentViewPresenters;
    std::vector<Handle<LockedObjectContentViewPresenter>> chestContentViewPresenters;
};

}  // namespace brinehold
