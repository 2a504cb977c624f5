/*
 * Fetches a captain's profile from the PvP service while a loading cloud is up and hands it to the
 * card that asked. The profile callback, the failure callback and the task's continuation share
 * one flag, so the first to run settles the request and the others do nothing. A failure leads to
 * the reconnect offer, which carries the card's own retry.
 */
#include "online_ui/pvp/PvpProfileLookup.h"

#include <memory>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "data/records/save/RuntimeProfileData.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/async/Task.h"
#include "platform/inject/Injected.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {

void PvpProfileLookup::Fetch(Lifetime& request, const std::string& playerId, const std::string& errorName,
                             const std::string& errorPrefix, Action<Ref<RuntimeProfileData>> shown, Action<> retry) {
    // The lifetime is renewed before the Owner is taken from it, so that `card` stands for this
    // request and not for an earlier one on the same card.
    request.Renew();
    const Owner card(request);
    Injected<GUIService>()->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    // Exactly one ending runs: the profile, the failure, or the task's own end without either. The cloud closes in
    // each, also when the card has meanwhile been reused; only what the card would show is dropped then.
    auto answered = std::make_shared<bool>(false);
    const auto fail = [answered, card, retry] {
        // The exchange returns the old value: the first ending reads false and goes on, a later
        // one reads true and leaves.
        if (std::exchange(*answered, true)) {
            return;
        }
        Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        if (card.IsAlive()) {
            FleetScreens::OfferReconnect(card.Bind(retry));
        }
    };
    Injected<PvpService>()
        ->GetProfile(
            playerId,
            [answered, card, shown](const Ref<RuntimeProfileData>& profile) {
                if (std::exchange(*answered, true)) {
                    return;
                }
                Injected<GUIService>()->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                if (card.IsAlive()) {
                    shown(profile);
                }
            },
            fail)
        .ContinueWith(Owner::OfApplication(), [fail, playerId, errorName, errorPrefix](const Task<>& ended) {
            // Result() is called for the exception it may throw. Whether or not one was recorded,
            // fail() follows, and it does nothing when the profile has already arrived.
            try {
                ended.Result();
            } catch (const std::exception& error) {
                ErrorReporting::RecordException(errorName,
                                                errorPrefix + playerId + " Exception: " + std::string(error.what()));
            }
            fail();
        });
}

void PvpProfileLookup::Show(const Ref<RuntimeProfileData>& profile) {
    FleetScreens::ShowPlayerInfo(profile);
}

}  // namespace brinehold
