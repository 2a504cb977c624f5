/*
 * Answers whether an id can be reported again: NoteReport stamps the id with the current time, and
 * CanReport compares that stamp with a time limit. Read and Write move the stamps between memory
 * and the store under the key of the kind.
 */
#include "accounts/moderation/ReportLog.h"

#include "framework/context/Context.h"
#include "framework/persistence/StoredJson.h"
#include "framework/utilities/DateTimeUtils.h"

namespace brinehold {

std::vector<ReportReason> ReportLog::Reasons() const {
    return Context::GetInstance()
        .GetData<std::vector<ReportReason>>(QuaylithServiceConsts::ContextName, kind.reasonsKey)
        .value_or(QuaylithServiceConsts::DefaultReportReasons());
}

bool ReportLog::CanReport(const std::string& id) const {
    const std::int64_t limit = Context::GetInstance()
                                   .GetData<std::int64_t>(QuaylithServiceConsts::ContextName, kind.timeLimitKey)
                                   .value_or(kind.defaultTimeLimitSeconds);
    // An id without a stamp can be reported at once. With a limit of 3600 and a stamp of 1000, the
    // answer is false at 4599 and true from 4600 on.
    return !reportTimes.contains(id) || DateTimeUtils::GetCurrentEpochSeconds() - reportTimes.at(id) >= limit;
}

void ReportLog::NoteReport(const std::string& id) {
    // A repeated report overwrites the stamp, so the wait starts anew.
    reportTimes[id] = DateTimeUtils::GetCurrentEpochSeconds();
}

void ReportLog::Read(IPersistencyService& store) {
    // Replaces the whole map, so stamps noted before this call are dropped unless they were
    // written.
    reportTimes = StoredJson::Read<decltype(reportTimes)>(store, kind.storeKey);
}

void ReportLog::Write(IPersistencyService& store) const {
    StoredJson::Write(store, kind.storeKey, reportTimes);
}

}  // namespace brinehold
