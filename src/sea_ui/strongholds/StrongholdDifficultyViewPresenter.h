#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class Image;
class SpriteAtlasService;
class Text;
struct StrongholdDifficultyData;

/// One difficulty of a stronghold on its entry screen: locked until the pirate level that opens it, marked new until
/// it has been attacked once, and lit while it is the chosen one.
class StrongholdDifficultyViewPresenter : public Script {
public:
    using OnSelect = std::function<void(const Ref<StrongholdDifficultyData>&)>;

    void Setup(const Ref<StrongholdDifficultyData>& data, OnSelect onSelect, bool newDifficulty);
    void OnClickObject();
    void SetAsLocked();
    void SetUnlocked();
    void SetSelected();
    const Ref<StrongholdDifficultyData>& GetData() const { return cachedData; }

private:
    void Awake() override;
    void Show(bool locked, bool unlocked, bool selected);

    Child<Text> lockedText{this, "lockedText"};
    Child<Node> lockedState{this, "lockedState"};
    Child<Node> unlockedState{this, "unlockedState"};
    Child<Node> selectedState{this, "selectedState"};
    Child<Node> notificationIcon{this, "notificationIcon"};
    Child<Text> nameText{this, "nameText"};
    Child<Image> icon{this, "icon"};
    OptionalChild<Button> button{this, "button"};

    Injected<SpriteAtlasService> spriteAtlasService;

    Ref<StrongholdDifficultyData> cachedData;
    OnSelect cachedAction;
};

}  // namespace brinehold
