#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class Image;
class Slider;
class SpriteAtlasService;
class Text;
struct Sprite;

/// What the crew collection's panel holds for its system.
class CrewCollectionPanelView : public Script {
public:
    Child<Node> Loading{this, "Loading"};
    Child<Node> LoadingCompleted{this, "LoadingCompleted"};
    Child<Button> Close1{this, "Close1"};
    Child<Button> Close2{this, "Close2"};
    Child<Button> GetCrewButton{this, "GetCrewButton"};
    Child<Node> ScrollViewContent{this, "ScrollViewContent"};
    Child<Text> CollectionAmount{this, "CollectionAmount"};
    Child<Slider> CollectionBar{this, "CollectionBar"};
};

/// One kind of pirate in the collection: a portrait in colour with name and stars once hired, a dark shape before.
class CrewCollectionCard : public Script {
public:
    void Setup(const std::string& crewName, float starLevel, const Ref<Sprite>& sprite, bool unlocked,
               Action<> callback);

private:
    OptionalChild<Text> nameText{this, "name"};
    ChildList<Node> starSceneObjects{this, "starSceneObjects"};
    Child<Image> rarityFrame{this, "rarityFrame"};
    Child<Image> crewImage{this, "crewImage"};
    OptionalChild<Button> crewSelect{this, "crewSelect"};
    Injected<DataProviderSystem> dataProvider;
    Lifetime selection;
};

/// A pirate's large card: portrait, name, story, age, stars, and what it merges or whether it harvests. The
/// collection and the depots open it.
class CrewCardExpanded : public Script {
public:
    void Open(const std::string& id, std::uint64_t uniqueId, const std::string& desc, const std::string& name, int age);
    void Close();

private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Child<Image> icon{this, "icon"};
    Child<Text> displayName{this, "displayName"};
    Child<Text> description{this, "description"};
    Child<Text> age{this, "age"};
    Child<Image> starLevel{this, "starLevel"};
    Child<Node> CanEvolveContainer{this, "CanEvolveContainer"};
    Child<Node> CanEvolveParent{this, "CanEvolveParent"};
    Child<Node> WorkerIconContainer{this, "WorkerIconContainer"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<GUIService> guiService;

    std::string memberId;
    std::uint64_t uniqueId = 0;
    std::string desc;
    std::string name;
    int ageValue = 0;
};

}  // namespace brinehold
