/*
 * Fills a captain's name card from plain values, so the same card serves the player and other
 * captains alike. Setup writes every widget on each call, which lets a card be reused without
 * clearing it first.
 */
#include "online_ui/pvp/PvpPlayerCardViewPresenter.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "online_ui/pvp/PvpRewardHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/player_level/PlayerName.h"
#include "ui/terms/Fleets.h"

namespace brinehold {

REGISTER_SCRIPT(PvpPlayerCardViewPresenter);

void PvpPlayerCardViewPresenter::Setup(const std::string& playerName, const std::string& piratePower, int shipStrength,
                                       int trophyAmount, bool isOnline) {
    playerNameText->SetText(ShownPlayerName(playerName));
    pirateLevelText->SetText(piratePower);
    // The translated term is itself the format text, so each language decides where the strength
    // number stands.
    shipStrengthText->SetText(Format(Localization::Translate(ScriptTerms::Fleets::PlayerStrength), shipStrength));
    trophyText->SetText(ToText(trophyAmount));
    // The badge follows the trophies on this card, not those of the captain who looks at it.
    const PvpRewardHelper::LeagueIcon league =
        pvpRewardHelper->GetLeagueIcon(dataProviderSystem->GetLeagueDataForTrophyCount(trophyAmount), trophyAmount);
    leagueIcon->SetSprite(league.sprite);
    leagueText->SetText(league.name);
    // Exactly one of the two containers is active after Setup, whatever an earlier captain left
    // behind.
    onlineContainer->SetActive(isOnline);
    offlineContainer->SetActive(!isOnline);
}

}  // namespace brinehold
