/*
 * Derives the invasion phase from the fleet data each frame and dispatches an event when it
 * changes. While the phase's reset time lies ahead, `Execute` simply recomputes the state. Once it
 * has passed, the state is held at `TimeExpired` and `Refresh` reads the fleet again, with
 * `executingRefresh` keeping reads from overlapping and `refreshCountdownTime` spacing them out.
 * The answer is compared with `stateBeforeRefresh` to tell whether the cycle has moved on.
 */
#include "sea/battles/FleetInvasionSystem.h"

#include <exception>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "platform/async/Time.h"

namespace brinehold {
namespace {

bool HasRunOut(const FleetInvasionEntryData& invasion) {
    // The device's clock decides, as the reset time is only a hint to look again.
    return invasion.invasionResetTs < Time::UtcNow().ToUnixSeconds();
}

bool IsCycleState(FleetInvasionState state) {
    // `TimeExpired` counts as part of the cycle, which is what lets `Execute` keep polling after
    // the phase has run out.
    return state != FleetInvasionState::NotInFleet && state != FleetInvasionState::Refreshing;
}

}  // namespace

void FleetInvasionSystem::Initialize() {
    fleetInvasionState = FleetInvasionState::NotInFleet;
    executingRefresh = false;
    refreshCountdownTime = 0;
}

// Reads the phase from two fields: a cooldown with a negative type precedes the first invasion, a
// cooldown with a type of 0 or more follows one, and without a cooldown an invasion is on. The
// blacklist then decides whether this player may join it.
FleetInvasionState FleetInvasionSystem::GetFleetDataState(const Ref<FleetData>& fleetData) const {
    if (!fleetData) {
        return FleetInvasionState::NotInFleet;
    }
    if (!fleetData->invasionData) {
        return FleetInvasionState::InitialCooldown;
    }
    const FleetInvasionEntryData& invasion = *fleetData->invasionData;
    const std::string userId = pvpService->GetUserIdFromSession();
    const bool blacklisted = invasion.blacklist && invasion.blacklist->contains(userId);
    if (invasion.invasionType < 0 && invasion.cooldown) {
        return FleetInvasionState::InitialCooldown;
    }
    if (invasion.invasionType >= 0 && invasion.cooldown) {
        const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
        // A reward needs a blacklist that does not name the player and a remembered invasion id;
        // if one of these is missing it is a plain cooldown.
        if (!invasion.blacklist || blacklisted || player->invasionIdForReward.empty()) {
            return FleetInvasionState::Cooldown;
        }
        // The remembered id must be that of this very invasion, so an uncollected reward from an
        // earlier one does not show here.
        if (player->invasionIdForReward == invasion.invasionId && !player->rewardCollected) {
            return FleetInvasionState::CooldownWithReward;
        }
        return FleetInvasionState::Cooldown;
    }
    return blacklisted ? FleetInvasionState::InvasionActiveButUnavailable : FleetInvasionState::InvasionActive;
}

void FleetInvasionSystem::SetState(FleetInvasionState newState) {
    // `Execute` calls this each frame, so without this return listeners and analytics would be
    // flooded with repeats.
    if (newState == fleetInvasionState) {
        return;
    }
    fleetInvasionState = newState;
    if (newState == FleetInvasionState::InvasionActive) {
        AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_AVAILABLE, "");
    }
    EventDispatcherService<FleetInvasionState>::Dispatch(Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED, newState);
}

void FleetInvasionSystem::Execute() {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    if (!fleet) {
        SetState(FleetInvasionState::NotInFleet);
    }
    if (fleet && fleet->invasionData && IsCycleState(fleetInvasionState) && HasRunOut(*fleet->invasionData)) {
        if (fleetInvasionState != FleetInvasionState::TimeExpired) {
            // Saved only on entering `TimeExpired`; on later frames the current state would be
            // `TimeExpired` itself and the comparison in `Refresh` would lose its meaning.
            stateBeforeRefresh = fleetInvasionState;
            SetState(FleetInvasionState::TimeExpired);
        }
        // A countdown at 0 reads at once. After a stale answer it runs down in unscaled time, so a
        // stopped game clock does not hold it up.
        if (refreshCountdownTime <= 0 && !executingRefresh) {
            Refresh();
        } else {
            refreshCountdownTime -= GameTimeSystem::unscaledDeltaTime();
        }
    }
    // An expired state is left alone here, since recomputing it from the old data would bring back
    // the phase that has just ended.
    if (!executingRefresh && fleetInvasionState != FleetInvasionState::TimeExpired) {
        SetState(GetFleetDataState(fleetService->currentFleetData));
    }
}

void FleetInvasionSystem::Refresh() {
    // Raised before the read starts, because `Execute` may come round many times before the answer
    // arrives.
    executingRefresh = true;
    const std::string fleetId = runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId;
    fleetService
        ->GetFleetData(fleetId, {},
                       [this] {
                           executingRefresh = false;
                           SetState(FleetInvasionState::NotInFleet);
                       })
        .ContinueWith(this, [this](const Task<Ref<FleetData>>& read) {
            try {
                const Ref<FleetData> fleet = read.Result();
                if (!fleet) {
                    // The failure action has already run, or the read was canceled.
                    executingRefresh = false;
                    return;
                }
                executingRefresh = false;
                const FleetInvasionState fresh = GetFleetDataState(fleet);
                // New data whose phase has not run out yet is the server's answer, even when the state looks the same.
                const bool isCurrent = fleet->invasionData && !HasRunOut(*fleet->invasionData);
                // If the phase was `Cooldown` and the answer is `Cooldown` with a reset time still
                // in the past, the server has not moved on: the state stays `TimeExpired` and the
                // next read waits 5 seconds. The same `Cooldown` with a future reset time is
                // accepted.
                if (fresh != stateBeforeRefresh || isCurrent) {
                    refreshCountdownTime = 0;
                    SetState(fresh);
                } else {
                    refreshCountdownTime = REFRESH_FLEET_DATA_INTERVAL_SECONDS;
                }
            } catch (const std::exception& error) {
                executingRefresh = false;
                ErrorReporting::RecordException("[FleetInvasionSystem] Error Getting Fleet Data", error.what());
                SetState(FleetInvasionState::NotInFleet);
            }
        });
}

}  // namespace brinehold
