#include "analytics/client/store/Session.h"

#include <utility>

#include "analytics/client/AnalyticsUtils.h"
#include "analytics/client/store/DictionaryFile.h"

namespace brinehold::analytics {

Session::Session(Ref<DictionaryFile> analyticsStore)
    : persistence(std::move(analyticsStore)),
      sessionIndex(persistence->GetLong(SessionIndexKey, 0)),
      sessionStart(persistence->GetLong(SessionStartKey, 0)) {
    if (!IsAdjacentSession() || sessionStart < 1) {
        ++sessionIndex;
        sessionStart = AnalyticsUtils::GetTime();
        persistence->SetLong(SessionStartKey, sessionStart, /*flush=*/false);
    }
    persistence->SetLong(SessionIndexKey, sessionIndex, /*flush=*/true);
}

std::int64_t Session::GetSessionTime() const {
    return AnalyticsUtils::GetTime() - sessionStart;
}

bool Session::IsAdjacentSession() const {
    return AnalyticsUtils::GetTime() - persistence->GetLong(LastSessionEndTime, 0) < IsNewSessionAfterSecs;
}

void Session::EndSession() {
    persistence->SetLong(LastSessionEndTime, AnalyticsUtils::GetTime(), /*flush=*/true);
}

}  // namespace brinehold::analytics
