#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/animation/Tween.h"
#include "ui/gui/PanelPresenter.h"

namespace brinehold {

class Button;
class CrewCardViewPresenter;
class CrewService;
class DataProviderSystem;
class FactoryGUI;
class GUIService;
class Image;
class RuntimeCrewDataService;
class ShopItemPanelSystem;
class Slider;
class SpriteAtlasService;
class Text;
class UpgradedStatComponentViewPresenter;
struct RuntimePlayerCrewMemberData;

/// The training hall's screen, where one pirate grows a fusion level at the price of others. The player first picks
/// the one to fuse, then the crew to use up, whose stars fill a meter up to what the next level takes; the fuse button
/// opens the confirmation.
class FusionPanelViewPresenter : public PanelPresenter {
public:
    using Card = Handle<CrewCardViewPresenter>;
    using Member = Ref<RuntimePlayerCrewMemberData>;

    /// Set before the panel shows to open it on that pirate; empty for the plain choice.
    void SetTargetCrewFusionMember(const Member& member) { targetCrewFusionMember = member; }

    /// The opening without a target, with that pirate's card lit when one is given.
    void SetData(const Member& highlight);
    void SetTargetData(const Member& member);
    /// After a fusion: the choice again, with the fused pirate lit.
    void SetTargetSelectionData(const Member& member) { SetData(member); }

    void OnAppear() override;
    void OnTearDown() override;

    void OnFuseCrew(const Card& card);
    void OnSelectCrewFuseMember(const Card& card);
    void OnDeselectCrewFuseMember(const Card& card);
    void OnFuseButton();
    void OnCloseButton();
    void OnBackButton();
    void OnInfoButton();
    void OnShopButton();
    void OnManagementPanelButton();

    const std::vector<Card>& TargetCards() const { return activeCrewCardViewPresenters; }
    const std::vector<Card>& MaterialCards() const { return fusionCrewCardViewPresenters; }

private:
    void Awake() override;

    Routine OpenUnfocused(Member highlight);
    Routine OpenFocused(Member member);
    void SetupCrewSelectionPanel(const Member& highlight);
    void SetupMainFusionCrewMember(const Member& member);
    void SetupFusionCrewPanel(const Member& target);
    void UpdateFusionMeter(const std::optional<std::string>& starText);
    void AnimateFusionMeter(float progress, const std::optional<std::string>& starText);
    void CleanUp(bool full);
    int StarsOf(const Member& member);
    Card CreateCard(const Handle<Node>& container, int index);

    Child<Node> crewSelectionPanel{this, "crewSelectionPanel"};
    Child<Node> crewFusionPanel{this, "crewFusionPanel"};
    Child<Node> activeCrewSelectionContainerTransform{this, "activeCrewSelectionContainerTransform"};
    Child<Node> fusionCrewSelectionContainerTransform{this, "fusionCrewSelectionContainerTransform"};
    Child<Node> fusionCrewSelectionEmptyState{this, "fusionCrewSelectionEmptyState"};
    Child<Text> crewName{this, "crewName"};
    Child<Image> crewImage{this, "crewImage"};
    ChildList<Node> starSceneObjects{this, "starSceneObjects"};
    Child<Node> evolverIconSceneObject{this, "evolverIconSceneObject"};
    Child<Node> harvesterIconSceneObject{this, "harvesterIconSceneObject"};
    Child<Node> harvesterStatIncreaseSceneObject{this, "harvesterStatIncreaseSceneObject"};
    Child<Node> crewStatsContainerTransform{this, "crewStatsContainerTransform"};
    Child<Text> fusionLevelText{this, "fusionLevelText"};
    Child<Text> fusionMaxLevelText{this, "fusionMaxLevelText"};
    Child<Text> fusionMeterText{this, "fusionMeterText"};
    Child<Slider> lerpSlider{this, "lerpSlider"};
    Child<Slider> fillSlider{this, "fillSlider"};
    Child<Node> starFXHolder{this, "starFXHolder"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Button> backButton{this, "backButton"};
    Child<Button> fuseButton{this, "fuseButton"};
    Child<Button> fuseInvalidButton{this, "fuseInvalidButton"};
    Child<Button> managementButton{this, "managementButton"};
    Child<Button> shopButton{this, "shopButton"};
    Child<Button> noCrewToFuseButton{this, "noCrewToFuseButton"};

    Injected<GUIService> guiService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CrewService> crewService;
    Injected<ShopItemPanelSystem> shopItemPanelSystem;
    Injected<FactoryGUI> factoryGUI;

    std::vector<Card> activeCrewCardViewPresenters;
    std::vector<Card> fusionCrewCardViewPresenters;
    std::vector<Handle<UpgradedStatComponentViewPresenter>> crewUpgradedStatViewPresenters;
    int fusionMeterCurrent = 0;
    int fusionMeterMax = 0;
    Member targetCrewFusionMember;
    Tween fill;
};

}  // namespace brinehold
