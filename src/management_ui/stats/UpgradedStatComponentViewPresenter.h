#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class CrewService;
class DataProviderSystem;
class Image;
class SpriteAtlasService;
class Text;
struct CrewSkillData;
struct OffGridObjectData;
struct RuntimePlayerCrewMemberData;

/// A figure as it is and as it will be: a crew skill before and after the next fusion, or a ship part at its last
/// level and at this one.
class UpgradedStatComponentViewPresenter : public Script {
public:
    /// Adds to `rows` a row under `container` for each of the member's skills that the tables know.
    static void AddSkillRows(DataProviderSystem& dataProviderSystem, const Ref<RuntimePlayerCrewMemberData>& member,
                             const Handle<Node>& container,
                             std::vector<Handle<UpgradedStatComponentViewPresenter>>& rows);

    void Setup(const Ref<CrewSkillData>& crewSkillData, const Ref<RuntimePlayerCrewMemberData>& playerCrewMember);
    void Setup(const Ref<OffGridObjectData>& data);
    void Init();
    void DisplayOnlyNewValues();

private:
    std::string PartValue(const Ref<OffGridObjectData>& data) const;
    void ShowNew(bool grows);

    Child<Image> statIcon{this, "statIcon"};
    Child<Text> statValueOldText{this, "statValueOldText"};
    Child<Text> statValueNewText{this, "statValueNewText"};
    Child<Text> statValueUnchangedText{this, "statValueUnchangedText"};
    Child<Node> arrowSceneObject{this, "arrowSceneObject"};
    Child<Node> newTextSceneObject{this, "newTextSceneObject"};
    Child<Node> unchangedTextSceneObject{this, "unchangedTextSceneObject"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CrewService> crewService;
};

}  // namespace brinehold
