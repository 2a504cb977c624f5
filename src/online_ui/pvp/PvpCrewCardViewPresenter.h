#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class CrewCardBoostInfoViewPresenter;
class DataProviderSystem;
class SpriteAtlasService;
struct CrewMemberData;
struct RuntimePlayerCrewMemberData;

/// A pirate of another captain's crew: a front with the portrait, short name, fusion level and stars, and a back with
/// the skills that the pirate lends the ship.
class PvpCrewCardViewPresenter : public Script {
public:
    /// Without `crewMemberData` the card looks the pirate up by its id.
    void SetupFront(const Ref<RuntimePlayerCrewMemberData>& member, const Ref<CrewMemberData>& crewMemberData = {});
    void SetupBack(const Ref<RuntimePlayerCrewMemberData>& member, const Ref<CrewMemberData>& crewMemberData = {});
    void SetupAnalyticsScreenName(const std::string& screenName) { analyticsScreenName = screenName; }

private:
    void Awake() override;
    void Setup(const Ref<RuntimePlayerCrewMemberData>& member, const Ref<CrewMemberData>& data);

    Child<Node> frontFace{this, "frontFace"};
    Child<Button> frontButton{this, "frontButton"};
    Child<Image> crewImage{this, "crewImage"};
    Child<Image> rarityFrame{this, "rarityFrame"};
    ChildList<Node> starMarks{this, "starMark"};
    Child<Text> nameText{this, "nameText"};
    Child<Text> fusionLevelText{this, "fusionLevelText"};
    Child<Node> backFace{this, "backFace"};
    Child<Button> backButton{this, "backButton"};
    Child<Node> statsContainer{this, "statsContainer"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
    Ref<RuntimePlayerCrewMemberData> runtimePlayerCrewMemberData;
    Ref<CrewMemberData> crewMemberData;
    std::vector<Handle<CrewCardBoostInfoViewPresenter>> boostRows;
    std::string analyticsScreenName;
};

}  // namespace brinehold
