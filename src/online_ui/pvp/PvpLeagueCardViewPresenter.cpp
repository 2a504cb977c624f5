/*
 * Builds a league card with one row per division and works out how full each division's slider is.
 * Setup clears the old rows, then hands each non-null division to a pooled row together with the
 * share from Achieved. The info button opens a separate panel and fills it at once.
 */
#include "online_ui/pvp/PvpLeagueCardViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "online_ui/pvp/PvpLeagueInfoCardViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_league_info_panel.h"
#include "ui/panel_ids/pvp_panel.h"

namespace brinehold {

REGISTER_SCRIPT(PvpLeagueCardViewPresenter);
REGISTER_SCRIPT(PvpSubLeagueCardViewPresenter);

void PvpSubLeagueCardViewPresenter::Setup(const Ref<PvpLeagueData>& leagueData, float pctAchieved) {
    if (!leagueData) {
        return;
    }
    iconImage->SetSprite(spriteAtlasService->GetSprite(leagueData->LeagueIcon));
    nameText->SetText(Localization::Translate("General/" + leagueData->SubLeagueId));
    // Names only the lower bound: a MinTrophies of 400 is shown as 400+.
    trophyText->SetText(Format("{0}+", leagueData->MinTrophies));
    achievedSlider->SetValue(pctAchieved);
}

float PvpLeagueCardViewPresenter::Achieved(const PvpLeagueData& subLeague, int trophies) {
    // Both bounds belong to the division. With bounds 100 and 200, 150 trophies give 50 / 100 =
    // 0.5, while 100 gives 0 and 200 gives 1.
    if (subLeague.MinTrophies <= trophies && trophies <= subLeague.MaxTrophies) {
        const int span = subLeague.MaxTrophies - subLeague.MinTrophies;
        // A division of a single trophy count is reached in full.
        return span > 0 ? static_cast<float>(trophies - subLeague.MinTrophies) / static_cast<float>(span) : 1.0F;
    }
    // Here the count lies outside the bounds, so a division with an upper one is either passed or
    // not yet reached.
    if (subLeague.MaxTrophies > 0) {
        return trophies > subLeague.MaxTrophies ? 1.0F : 0.0F;
    }
    // An upper bound of zero or less means none. With MinTrophies 2000 and MaxTrophies 0, 2100
    // trophies fail the first test but give 1 here, and 1999 give 0.
    return trophies >= subLeague.MinTrophies ? 1.0F : 0.0F;
}

void PvpLeagueCardViewPresenter::Awake() {
    infoButton->onClick.Add(this, [this] {
        // The panel shows its leagues only after Setup, so it is called on each opening that
        // returns a panel.
        if (const auto panel =
                guiService->OpenPanelView<PvpLeagueInfoCardViewPresenter>(Constants::PANEL_PVP_LEAGUE_INFO_PANEL)) {
            panel->Setup();
        }
        AnalyticTracker::SendUiEvent("open_league_info", Constants::PANEL_PVP_PANEL);
    });
}

void PvpLeagueCardViewPresenter::Setup(const std::vector<Ref<PvpLeagueData>>& subLeagues, const std::string& leagueName,
                                       int trophies) {
    // Rows from an earlier call must go first, or the new divisions would be added after them.
    Clean();
    leagueNameText->SetText(Localization::Translate("General/" + leagueName));
    for (const Ref<PvpLeagueData>& subLeague : subLeagues) {
        // Must precede the call to Achieved, which takes the division by reference.
        if (!subLeague) {
            continue;
        }
        subLeagueCards
            .Add<PvpSubLeagueCardViewPresenter>(Constants::TEMPLATE_PVP_SUB_LEAGUE_CARD_COMPONENT, subLeagueContainer)
            ->Setup(subLeague, Achieved(*subLeague, trophies));
    }
}

void PvpLeagueCardViewPresenter::Clean() {
    subLeagueCards.Clear();
}

}  // namespace brinehold
