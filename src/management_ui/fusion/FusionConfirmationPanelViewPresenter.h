#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Animator;
class Button;
class CrewService;
class DataProviderSystem;
class GUIService;
class Image;
class SpriteAtlasService;
class Text;
class UpgradedStatComponentViewPresenter;
struct RuntimeCrewData;
struct RuntimePlayerCrewMemberData;

/// The last word before a fusion: the pirate's skills now and after, and the two levels. Fusing plays the reveal,
/// which a tap skips; confirming goes back to the choice of whom to fuse.
class FusionConfirmationPanelViewPresenter : public Script {
public:
    using Member = Ref<RuntimePlayerCrewMemberData>;
    using Members = std::vector<Member>;

    /// The crew to use up are those chosen in the crew record, the list itself and not a copy.
    void SetData(const Member& target, const Ref<RuntimeCrewData>& crew);
    void SetupTargetFusionCrewMember(const Member& target);

    void FuseCrew();
    void CancelFusion();
    void SkipAnimation();
    void ReturnToCrewSelection();

private:
    void Awake() override;
    void ClearRows();

    Child<Node> confirmationStepOneSceneObject{this, "confirmationStepOneSceneObject"};
    Child<Text> crewName{this, "crewName"};
    Child<Image> crewImage{this, "crewImage"};
    ChildList<Node> starSceneObjects{this, "starSceneObjects"};
    Child<Node> crewStatsContainerTransform{this, "crewStatsContainerTransform"};
    Child<Text> fromFusionLevelText{this, "fromFusionLevelText"};
    Child<Text> upgradedFusionLevelText{this, "upgradedFusionLevelText"};
    Child<Node> harvesterStatIncreaseSceneObject{this, "harvesterStatIncreaseSceneObject"};
    Child<Node> confirmationAnimationSceneObject{this, "confirmationAnimationSceneObject"};
    Child<Image> animationCrewImage{this, "animationCrewImage"};
    Child<Image> animationCrewBackingImage{this, "animationCrewBackingImage"};
    Child<Text> animationFusionLevelText{this, "animationFusionLevelText"};
    Child<Text> animationCrewNameText{this, "animationCrewNameText"};
    Child<Node> animationCrewStatsContainerTransform{this, "animationCrewStatsContainerTransform"};
    Child<Node> animationHarvesterStatIncreaseSceneObject{this, "animationHarvesterStatIncreaseSceneObject"};
    Child<Animator> revealAnimator{this, "revealAnimator"};
    Child<Button> cancelButton{this, "cancelButton"};
    Child<Button> fuseButton{this, "fuseButton"};
    Child<Button> animationSkipButton{this, "animationSkipButton"};
    Child<Button> confirmButton{this, "confirmButton"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CrewService> crewService;
    Injected<GUIService> guiService;

    Member targetCrewMember;
    Ref<RuntimeCrewData> crewToFuse;
    std::vector<Handle<UpgradedStatComponentViewPresenter>> crewUpgradedStatViewPresenters;
};

/// The popup that explains fusion.
class FusionInfoPanelViewPresenter : public Script {
private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
