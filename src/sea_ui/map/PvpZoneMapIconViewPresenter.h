/*
 * Declares a chart icon that is filled through Setup and answers taps on its button from what
 * Setup stored.
 */
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class GUIService;
class SpriteAtlasService;
class TutorialService;
struct RuntimeProfileData;

/// A rival captain's ship on the chart, with the rival's name, level and trophies; a tap offers the fight.
class PvpZoneMapIconViewPresenter : public Script {
public:
    // The profile must not be null, because its name, level and trophies are read at once. A
    // second call replaces the first one's rival.
    void Setup(const Ref<RuntimeProfileData>& runtimeProfileData, const std::string& zoneObjectId);

    Child<Text> playerNameText{this, "playerNameText"};
    OptionalChild<Image> leagueIcon{this, "leagueIcon"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Text> trophyCountText{this, "trophyCountText"};
    Child<Button> button{this, "button"};

    // Null until Setup has run; OnTap checks it before opening anything.
    Ref<RuntimeProfileData> runtimeProfileData;
    // Kept only to be handed to the fight's panel together with the profile's id.
    std::string zoneObjectId;

private:
    void Awake() override;
    void OnTap();

    Injected<TutorialService> tutorialService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
