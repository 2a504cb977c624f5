#pragma once

#include <cstdint>

#include "platform/core/Ref.h"

namespace brinehold::analytics {

class DictionaryFile;

/// One stretch of play. After a short break the last session goes on, with its index and its start; the first session
/// of an installation has the index 1.
class Session {
public:
    static constexpr int IsNewSessionAfterSecs = 300;
    static constexpr char SessionIndexKey[] = "lastSessionIndex";
    static constexpr char SessionStartKey[] = "lastSessionStartTime";
    static constexpr char LastSessionEndTime[] = "lastSessionEndTime";

    explicit Session(Ref<DictionaryFile> analyticsStore);

    std::int64_t GetIndex() const { return sessionIndex; }
    /// Seconds since its start.
    std::int64_t GetSessionTime() const;
    bool IsAdjacentSession() const;
    void EndSession();

private:
    Ref<DictionaryFile> persistence;
    std::int64_t sessionIndex;
    std::int64_t sessionStart;
};

}  // namespace brinehold::analytics
