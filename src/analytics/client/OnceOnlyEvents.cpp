/*
 * Keeps a "sent" flag per category in the persistent store, and beside it the revoke date that was
 * current when the category was last marked. A category counts as sent while its flag is set and
 * no newer revoke date has passed. Asking changes nothing; only marking moves the stored date
 * forward.
 */
#include "analytics/client/OnceOnlyEvents.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "analytics/service/AnalyticsServiceConsts.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/utilities/DateTimeUtils.h"

namespace brinehold {
namespace {

// These keys are what installed games have on disk, so changing their form would make events that
// were already sent look unsent.
std::string SentKey(const std::string& category) {
    return category == AnalyticsServiceConsts::Attribution ? "AttributionSent" : Format("EventSent_{0}", category);
}

std::string RevokeKey(const std::string& category) {
    return SentKey(category) + "_RevokeDate";
}

}  // namespace

OnceOnlyEvents::OnceOnlyEvents(Ref<IPersistencyService> db, Ref<Logger> logger)
    : db(std::move(db)), logger(std::move(logger)) {}

bool OnceOnlyEvents::WasSent(const std::string& category) const {
    return db->GetBool(SentKey(category)) && !ShouldRevokePersistency(category);
}

void OnceOnlyEvents::MarkSent(const std::string& category) const {
    db->SetBool(SentKey(category), true, /*flush=*/false);
    SaveRevokePersistency(category);
}

bool OnceOnlyEvents::ShouldRevokePersistency(const std::string& category) const {
    const DateTime* revokeDate = revokeEventPersistencyDict.TryGet(category);
    if (!revokeDate) {
        return false;
    }
    try {
        const std::int64_t revokeTime = DateTimeExtensions::ToEpochSeconds(*revokeDate);
        const std::int64_t checkPoint = db->GetLong(RevokeKey(category));
        // Take a revoke date of 1000 and a stored date of 0: at time 900 the flag still holds, at
        // 1500 it is revoked. Marking then stores 1000, which is not below 1000, so the flag holds
        // again until a later date, such as 2000, has passed.
        if (DateTimeUtils::GetCurrentEpochSeconds() < revokeTime || checkPoint >= revokeTime) {
            return false;
        }
        const std::string previous = checkPoint < 1 ? "N/A" : DateTimeUtils::FromEpochSeconds(checkPoint).ToString("u");
        logger->Debug("Revoking event persistence for '{0}' event with time '{1}', previous revoking date: '{2}'",
                      category, revokeDate->ToString("u"), previous);
        return true;
    } catch (const std::exception& error) {
        logger->Error("Something went wrong during the checking the eligibility of revoking event persistency.", error);
        // On an error the category stays sent, so a failed check cannot cause a duplicate.
        return false;
    }
}

void OnceOnlyEvents::SaveRevokePersistency(const std::string& category) const {
    const DateTime* revokeDate = revokeEventPersistencyDict.TryGet(category);
    if (!revokeDate) {
        return;
    }
    logger->Debug("Saving revoke persistence check point for '{0}' event with time '{1}'", category,
                  revokeDate->ToString("u"));
    db->SetLong(RevokeKey(category), DateTimeExtensions::ToEpochSeconds(*revokeDate), /*flush=*/false);
    // One write covers both the flag and the date, which were set without a flush.
    db->PersistData();
}

}  // namespace brinehold
