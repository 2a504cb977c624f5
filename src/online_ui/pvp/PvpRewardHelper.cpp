/*
 * Turns a captain's win count into a chest bar, a league row into a badge with a name, and a
 * league's prize into a mail. The forms without a count or league argument read the local
 * captain's saved data and pass it on to the others. Missing data leads to an empty bar, the
 * unranked badge or no mail, depending on the method.
 */
#include "online_ui/pvp/PvpRewardHelper.h"

#include <algorithm>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island/mail/MailBoxSystem.h"
#include "online/pvp/PvpService.h"
#include "platform/core/Format.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

PvpRewardHelper::Progress PvpRewardHelper::GetProgress(int pvpWinsCount, bool showFullBar) {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // A missing config counts as zero ticks and so takes the empty-chest branch below.
    const int ticks = config ? config->pvpRewardMaxTicks : 0;
    // A table without ticks would divide by nothing; such a chest is shown empty.
    if (ticks < 1) {
        return {0.0F, Format("{0}/{1}", 0, ticks)};
    }
    // A caller may pass the count before a win, which is -1 when the count is 0; that is raised to
    // 0 here.
    const int wins = std::max(pvpWinsCount, 0);
    // With 5 ticks the plain bar shows 3 wins as 3/5 and both 5 and 7 wins as 4/5. The full form
    // shows 3 as 3/5, 7 as 5/5, and 0 as 5/5.
    const int shown = showFullBar ? (wins == 0 ? ticks : std::min(wins, ticks)) : std::min(wins, ticks - 1);
    return {(1.0F / static_cast<float>(ticks)) * static_cast<float>(shown), Format("{0}/{1}", shown, ticks)};
}

PvpRewardHelper::Progress PvpRewardHelper::GetCurrentProgress(bool showFullBar) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    return GetProgress(player ? player->pvpWinsCount : 0, showFullBar);
}

PvpRewardHelper::LeagueIcon PvpRewardHelper::GetLeagueIcon(const Ref<PvpLeagueData>& leagueData) {
    const Ref<RuntimeProfileData> profile = pvpService->currentProfileData;
    // The trophies tested here are the local captain's, not those of the league's holder; use the
    // overload with a count for someone else's card.
    if (!leagueData || !profile || profile->trophyCount == 0) {
        return GetUnrankedLeagueIcon();
    }
    return {spriteAtlasService->GetSprite(leagueData->LeagueIcon),
            Localization::Translate("General/" + leagueData->SubLeagueId)};
}

PvpRewardHelper::LeagueIcon PvpRewardHelper::GetLeagueIcon(const Ref<PvpLeagueData>& leagueData, int trophyCount) {
    if (!leagueData || trophyCount == 0) {
        return GetUnrankedLeagueIcon();
    }
    return {spriteAtlasService->GetSprite(leagueData->LeagueIcon),
            Localization::Translate("General/" + leagueData->SubLeagueId)};
}

PvpRewardHelper::LeagueIcon PvpRewardHelper::GetCurrentLeagueIcon() {
    const Ref<RuntimeProfileData> profile = pvpService->currentProfileData;
    if (!profile) {
        return GetUnrankedLeagueIcon();
    }
    // The overload reads the same profile again, so a captain with no trophies gets the unranked
    // badge even if a league row begins at zero.
    return GetLeagueIcon(dataProviderSystem->GetLeagueDataForTrophyCount(profile->trophyCount));
}

PvpRewardHelper::LeagueIcon PvpRewardHelper::GetUnrankedLeagueIcon() {
    return {spriteAtlasService->GetSprite(Constants::LEAGUE_UNRANKED_ICON), ""};
}

void PvpRewardHelper::SendRewardToMailbox(const Ref<PvpLeagueData>& league) {
    if (!league) {
        return;
    }
    // The league holds only the prize's id; the mail needs the object row for its id and icon.
    const Ref<GridObjectData> reward = dataProviderSystem->GetGridObjectData(league->RewardId);
    if (!reward) {
        return;
    }
    mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_PVP_REWARD,
                               {{.gridObjectId = reward->objectId, .icon = reward->icon, .quantity = 1}});
}

}  // namespace brinehold
