#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class GUIService;
class LevelLoaderSystem;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class Text;
struct RuntimePlayerData;
struct SkirmishData;

/// The screen of a won chapter battle. The battle's prize is the chapter's progress, which the quest has already
/// taken, so the screen only names the battle and sails the player back to the island they set out from. As after
/// any battle, the ship gets back the hit points it had when the battle began; the game clock stands still meanwhile.
class ChapterSkirmishVictoryViewPresenter : public Script {
public:
    /// Call it right after opening the panel.
    void Setup(const Ref<SkirmishData>& skirmishData);
    void OnSailButton();

    /// Where a chapter's battle sends the player back to: the island they came from, or the camp without one.
    static std::string ReturnLevel(const RuntimePlayerData& player);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Text> skirmishNameText{this, "skirmishNameText"};
    Child<Button> sailButton{this, "sailButton"};

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<GUIService> guiService;

    Ref<SkirmishData> skirmishData;
};

}  // namespace brinehold
