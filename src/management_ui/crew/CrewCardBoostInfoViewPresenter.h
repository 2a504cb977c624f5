#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class DataProviderSystem;
class Image;
class SpriteAtlasService;
class Text;
struct CrewSkillData;
struct RuntimePlayerCrewMemberData;
struct Sprite;

/// One skill on the back of a crew card: its icon and what it gives at the pirate's fusion level.
class CrewCardBoostInfoViewPresenter : public Script {
public:
    void Setup(const Ref<CrewSkillData>& skill, const Ref<RuntimePlayerCrewMemberData>& member);

private:
    Child<Image> icon{this, "icon"};
    Child<Text> valueText{this, "valueText"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
};

/// One skill on the front of a crew card, as its icon alone.
class CrewCardBoostInfoIconViewPresenter : public Script {
public:
    void Setup(const Ref<CrewSkillData>& skill);

private:
    Child<Image> icon{this, "icon"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
};

/// One skill in the crew member's detail view: icon, name and value with the fusion bonus.
class CrewBoostInfoViewPresenter : public Script {
public:
    void Setup(const Ref<CrewSkillData>& skill, const Ref<RuntimePlayerCrewMemberData>& member);

private:
    Child<Image> icon{this, "icon"};
    Child<Text> nameText{this, "nameText"};
    Child<Text> valueText{this, "valueText"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
};

/// An island item that the crew member carries off to merge.
class CrewEvolvableItemViewPresenter : public Script {
public:
    void Setup(const Ref<Sprite>& sprite);

private:
    Child<Image> icon{this, "icon"};
};

}  // namespace brinehold
