#pragma once

#include <string>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class Image;
class SpriteAtlasService;
class Text;

/// How many things a tap can still get out of a container; nothing while it is empty.
class TapContainerHUD : public HUD_Object {
public:
    void UpdateHUD() override;

private:
    Child<Node> badge{this, "badge"};
    Child<Text> amountText{this, "amountText"};
};

/// How many pieces of loot are left in a chest; nothing once it is empty.
class TapLootHUD : public HUD_Object {
public:
    void UpdateHUD() override;
    void CleanUp() override;

private:
    static constexpr int NothingShown = -1;

    Child<Node> plate{this, "plate"};
    Child<Text> amountText{this, "amountText"};
    int lastTotalLootCount = NothingShown;
};

/// What can be harvested from an object, and how much of it.
class ResourcesHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;

private:
    Child<Image> resource{this, "resource"};
    Child<Text> amount{this, "amount"};
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
};

/// What a container that refills itself holds, and how near the next piece is.
class ObjectContainerHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;

private:
    Child<Image> filler{this, "filler"};
    Child<Text> textAmount{this, "textAmount"};
    Child<Node> textMax{this, "textMax"};
    Child<Image> imageItem{this, "imageItem"};
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
