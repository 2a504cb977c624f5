#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/moderation/QuaylithServiceConsts.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

class IPersistencyService;

/// One kind of report: the reasons that it offers, and when the player last reported each id.
class ReportLog {
public:
    explicit ReportLog(const QuaylithServiceConsts::ReportKind& kind) : kind(kind) {}

    std::vector<ReportReason> Reasons() const;
    bool CanReport(const std::string& id) const;
    void NoteReport(const std::string& id);

    void Read(IPersistencyService& store);
    void Write(IPersistencyService& store) const;

    const QuaylithServiceConsts::ReportKind kind;

private:
    /// In Unix seconds.
    OrderedMap<std::string, std::int64_t> reportTimes;
};

}  // namespace brinehold
