/*
 * Adds up frame time and, once a second has gathered, sends the set through the static methods of
 * AnalyticTracker.
 */
#include "analytics/testing/IssueTester.h"

#include "analytics/AnalyticTracker.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "platform/async/Time.h"
#include "platform/core/Ref.h"

namespace brinehold {

void IssueTester::Update() {
    sinceLastSend += Time::DeltaTime();
    if (sinceLastSend < 1.0F) {
        return;
    }
    // Starts again from zero instead of subtracting the second, so the overshoot is dropped: with
    // frames of 0.4 s, the set goes out every 1.2 s, and one very long frame still sends it once.
    sinceLastSend = 0;
    SendTestEvents();
}

void IssueTester::SendTestEvents() {
    const AnalyticTracker::Crew dummyCrew{MakeRef<RuntimePlayerCrewMemberData>()};
    AnalyticTracker::SendLevelDetailsEvent("test", "type");
    AnalyticTracker::SendLeaveZoneEvent("test", 100, 200);
    AnalyticTracker::TrackCrewFuseConfirmed("test", "1", "1", dummyCrew, dummyCrew, {});
    AnalyticTracker::TrackPvpBattleEnd("test", "test");
    AnalyticTracker::TrackSkirmish("", "");
    AnalyticTracker::TrackTribesBattle("", "", "");
    AnalyticTracker::SendFortArenaEvent("", "");
    AnalyticTracker::TrackLoadout(true);
    AnalyticTracker::InvasionEvent("test");
}

}  // namespace brinehold
