/*
 * Shows the captain's current league and chest progress on a button. While enabled it listens for
 * updates of the server profile, and each one runs Setup again to read the league and progress
 * afresh.
 */
#include "online_ui/pvp/PvpButtonViewPresenter.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/pvp/PvpRewardHelper.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(PvpButtonViewPresenter);

void PvpButtonViewPresenter::OnEnable() {
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_SERVER_PROFILE_UPDATED);
}

void PvpButtonViewPresenter::OnDisable() {
    EventDispatcherService<>::Unsubscribe(this);
}

// Repeats the unsubscription of OnDisable, so that the dispatcher holds no destroyed listener.
void PvpButtonViewPresenter::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
}

void PvpButtonViewPresenter::Setup() {
    // Without a profile there is no league to read; the button keeps what it shows until an update
    // arrives.
    if (!pvpService->currentProfileData) {
        return;
    }
    const PvpRewardHelper::LeagueIcon league = pvpRewardHelper->GetCurrentLeagueIcon();
    leagueIcon->SetSprite(league.sprite);
    leagueText->SetText(league.name);
    const PvpRewardHelper::Progress progress = pvpRewardHelper->GetCurrentProgress(false);
    chestProgressSlider->SetValue(progress.fraction);
    chestProgressText->SetText(progress.text);
}

void PvpButtonViewPresenter::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_ON_SERVER_PROFILE_UPDATED) {
        Setup();
    }
}

}  // namespace brinehold
