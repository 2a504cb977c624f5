#pragma once

#include <string>
#include <vector>

#include "management_ui/shell/CardHandlers.h"
#include "management_ui/shell/HandlerSet.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CrewCardBoostInfoIconViewPresenter;
class CrewCardBoostInfoViewPresenter;
class CrewService;
class DataProviderSystem;
class Image;
class RuntimeCrewDataService;
class SpriteAtlasService;
class Text;
struct CrewMemberData;
struct RuntimePlayerCrewMemberData;

/// One pirate's card, of which every crew list is made. Its front shows the portrait, the name, the stars and the
/// skills, its back their values and the buttons that the list offers. The card changes nothing of the crew but its
/// mark as new: the list that owns it hears its buttons.
class CrewCardViewPresenter : public Script,
                              public MountHandlers<CrewCardViewPresenter>,
                              public InfoHandlers<CrewCardViewPresenter> {
public:
    using Member = Ref<RuntimePlayerCrewMemberData>;

    void SetupHiredFront(const Member& member, Ref<CrewMemberData> data = {});
    void SetupHiredBack(const Member& member, Ref<CrewMemberData> data = {});
    void SetupNotHiredFront(const Member& member, Ref<CrewMemberData> data = {});
    void SetupNotHiredBack(const Member& member, Ref<CrewMemberData> data = {});
    /// The fusion screen's choice of whom to fuse.
    void SetupFusionCrewSelectionFront(const Member& member, Ref<CrewMemberData> data = {});
    void SetupFusionCrewSelectionBack(const Member& member, Ref<CrewMemberData> data = {});
    /// The fusion screen's choice of whom to use up.
    void SetupFusionSelectionFront(const Member& member, Ref<CrewMemberData> data = {});
    void SetupFusionSelectionBack(const Member& member, Ref<CrewMemberData> data = {});

    void TriggerHireFX();
    void TriggerHighlight(bool isOn);

    const Member& GetPlayerCrewMember() const { return playerCrewMember; }
    Handle<Node> GetCrewCardContainer() const { return crewCardContainerTransform; }

    void AddFuseHandler(const void* owner, std::string name, Handler handler) {
        onFuse.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveFuseHandler(const void* owner, const std::string& name) { onFuse.Remove(owner, name); }

    /// The short name that the card shows: the first display name of the lads, or else of the lasses, that occurs in
    /// the stored name; empty when none does.
    static std::string DisplayName(const std::vector<std::string>& lads, const std::vector<std::string>& lasses,
                                   const std::string& name);

private:
    using Setup = void (CrewCardViewPresenter::*)(const Member&, Ref<CrewMemberData>);

    void Awake() override;
    void CommonSetup(const Member& member, Ref<CrewMemberData> data);
    void CleanUp();
    void ShowFront(bool hired);
    void ShowBack(bool hired);
    /// Taps on the face flip the card within its mode; a tap on a front also takes the mark as new away.
    void WireFlip(const Handle<Button>& button, Setup setup, bool consumesNew);

    Child<Node> crewCardContainerTransform{this, "crewCardContainerTransform"};
    Child<Node> newCrewStateSceneObject{this, "newCrewStateSceneObject"};
    Child<Node> hireFXSceneObject{this, "hireFXSceneObject"};
    Child<Text> hireFXText{this, "hireFXText"};
    Child<Text> fusionLevelText{this, "fusionLevelText"};
    Child<Node> onShipSceneObject{this, "onShipSceneObject"};
    Child<Node> cardHighlightSceneObject{this, "cardHighlightSceneObject"};

    Child<Node> hiredStateSceneObject{this, "hiredStateSceneObject"};
    Child<Node> hiredFrontStateSceneObject{this, "hiredFrontStateSceneObject"};
    Child<Node> hiredEvolverIconSceneObject{this, "hiredEvolverIconSceneObject"};
    Child<Image> hiredEvolverIcon{this, "hiredEvolverIcon"};
    Child<Node> hiredHarvesterIconSceneObject{this, "hiredHarvesterIconSceneObject"};
    Child<Image> hiredCrewImage{this, "hiredCrewImage"};
    Child<Text> hiredCrewNameText{this, "hiredCrewNameText"};
    Child<Node> hiredCrewBoostIconsTransform{this, "hiredCrewBoostIconsTransform"};
    ChildList<Node> hiredStarSceneObjects{this, "hiredStarSceneObjects"};
    Child<Image> hiredRarityFrame{this, "hiredRarityFrame"};
    Child<Button> hiredFrontButton{this, "hiredFrontButton"};
    Child<Node> hiredBackStateSceneObject{this, "hiredBackStateSceneObject"};
    Child<Node> hiredStatsContainerTransform{this, "hiredStatsContainerTransform"};
    Child<Button> hiredInfoButton{this, "hiredInfoButton"};
    Child<Button> hiredUnequipButton{this, "hiredUnequipButton"};
    Child<Button> hiredEquipButton{this, "hiredEquipButton"};
    Child<Button> hiredBackButton{this, "hiredBackButton"};
    Child<Button> hiredFusionButton{this, "hiredFusionButton"};
    Child<Button> hiredFusionMaxButton{this, "hiredFusionMaxButton"};
    Child<Node> hiredFusionTextObject{this, "hiredFusionTextObject"};
    Child<Node> hiredFusionIconObject{this, "hiredFusionIconObject"};

    Child<Node> notHiredStateSceneObject{this, "notHiredStateSceneObject"};
    Child<Node> notHiredFrontStateSceneObject{this, "notHiredFrontStateSceneObject"};
    Child<Node> notHiredEvolverIconSceneObject{this, "notHiredEvolverIconSceneObject"};
    Child<Image> notHiredEvolverIcon{this, "notHiredEvolverIcon"};
    Child<Node> notHiredHarvesterIconSceneObject{this, "notHiredHarvesterIconSceneObject"};
    Child<Image> notHiredCrewImage{this, "notHiredCrewImage"};
    Child<Text> notHiredCrewNameText{this, "notHiredCrewNameText"};
    Child<Node> notHiredCrewBoostIconsTransform{this, "notHiredCrewBoostIconsTransform"};
    ChildList<Node> notHiredStarSceneObjects{this, "notHiredStarSceneObjects"};
    Child<Image> notHiredRarityFrame{this, "notHiredRarityFrame"};
    Child<Button> notHiredFrontButton{this, "notHiredFrontButton"};
    Child<Node> notHiredBackStateSceneObject{this, "notHiredBackStateSceneObject"};
    Child<Node> notHiredStatsContainerTransform{this, "notHiredStatsContainerTransform"};
    Child<Button> notHiredHireButton{this, "notHiredHireButton"};
    Child<Node> notHiredSoftCurrencyHireSceneObject{this, "notHiredSoftCurrencyHireSceneObject"};
    Child<Node> notHiredHardCurrencyHireSceneObject{this, "notHiredHardCurrencyHireSceneObject"};
    Child<Button> notHiredBackButton{this, "notHiredBackButton"};

    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CrewService> crewService;

    Member playerCrewMember;
    Ref<CrewMemberData> crewMemberData;
    std::vector<Handle<CrewCardBoostInfoIconViewPresenter>> crewCardBoostInfoIconViewPresenters;
    std::vector<Handle<CrewCardBoostInfoViewPresenter>> hiredFrontCrewCardBoostInfoViewPresenters;
    std::vector<Handle<CrewCardBoostInfoViewPresenter>> notHiredFrontCrewCardBoostInfoViewPresenters;
    /// Owns the flips that the present set-up wired.
    Lifetime flips;
    HandlerSet<Handle<CrewCardViewPresenter>> onFuse;
};

}  // namespace brinehold
