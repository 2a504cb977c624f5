#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class SpriteAtlasService;
struct PvpLeagueData;

/// One division of a league: its badge, its name, the trophies where it begins and how far the captain has come
/// through it.
class PvpSubLeagueCardViewPresenter : public Script {
public:
    /// `pctAchieved` runs from 0 to 1.
    void Setup(const Ref<PvpLeagueData>& leagueData, float pctAchieved);

private:
    Child<Image> iconImage{this, "iconImage"};
    Child<Text> nameText{this, "nameText"};
    Child<Text> trophyText{this, "trophyText"};
    Child<Slider> achievedSlider{this, "achievedSlider"};
    Injected<SpriteAtlasService> spriteAtlasService;
};

/// A league on the PvP panel's leagues tab, with a row for each of its divisions.
class PvpLeagueCardViewPresenter : public Script {
public:
    void Setup(const std::vector<Ref<PvpLeagueData>>& subLeagues, const std::string& leagueName, int trophies);
    void Clean();

    /// How far `trophies` have come through a division: its share between the bounds, or all or nothing outside them.
    /// A division without an upper bound is full from its first trophy on.
    static float Achieved(const PvpLeagueData& subLeague, int trophies);

private:
    void Awake() override;

    Child<Button> infoButton{this, "infoButton"};
    Child<Text> leagueNameText{this, "leagueNameText"};
    Child<Node> subLeagueContainer{this, "subLeagueContainer"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GUIService> guiService;
    PooledRows subLeagueCards;
};

}  // namespace brinehold
