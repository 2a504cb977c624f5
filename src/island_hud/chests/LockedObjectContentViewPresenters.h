#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class DataProviderSystem;
class Image;
class SpriteAtlasService;
struct EquipmentData;

/// One thing that a chest may hold, as a small card on the chest's page.
class LockedObjectContentViewPresenter : public Script {
public:
    void Setup(const std::string& objectId);

protected:
    Child<Image> icon{this, "icon"};
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
};

/// A piece of equipment, on a backing in its rarity's colour; a legendary one shines instead.
class EquipmentLockedObjectContentViewPresenter : public LockedObjectContentViewPresenter {
public:
    void Setup(const EquipmentData& equipmentData);

private:
    Child<Image> backing{this, "backing"};
    Child<Node> gradientUiShader{this, "gradientUiShader"};
};

/// A pirate who may come out of the barrel, with their stars.
class CrewLockedObjectContentViewPresenter : public LockedObjectContentViewPresenter {
public:
    void Setup(const std::string& crewMemberObjectId);

private:
    ChildList<Node> stars{this, "stars"};
};

}  // namespace brinehold
