/*
 * Gathers the fixed names, error codes and fallback values that the moderation service and its
 * adapter use. Configuration keys come with defaults for when nothing is configured. The three
 * ReportKind constants let one log class serve user, group and message reports, as what differs
 * between them is data.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "accounts/moderation/ReportReason.h"

namespace brinehold::QuaylithServiceConsts {

inline constexpr char ServiceModuleName[] = "QUAYLITH-API";
inline constexpr char SdkVersion[] = "4.5.0";
inline constexpr char ContextName[] = "ctx/quaylithservice";
inline constexpr char HttpTimeOutKey[] = "userhttptimeoutlimits_seconds";

// 86400 seconds are 24 hours.
inline constexpr std::int64_t DefaultUserReportTimeLimitSeconds = 86400;
inline constexpr std::int64_t DefaultGroupReportTimeLimitSeconds = 86400;
inline constexpr std::int64_t DefaultMessageReportTimeLimitSeconds = 86400;
inline constexpr std::int64_t DefaultUserHttpTimeOutLimitSeconds = 10;
/// The pauses after failures in a row. The last one repeats.
inline constexpr std::array DefaultTryCooldownValuesSeconds{60, 300, 600};

// Each entry pairs the id that the server and analytics receive with the text shown for it.
inline std::vector<ReportReason> DefaultReportReasons() {
    return {{"inappropriate_name", "Inappropriate or rude name"}, {"other", "Other"}};
}

// Start registers a message text for each of these codes, so a new code needs an entry there too.
inline constexpr int QuaylithReportIsNotSubmitted = 80000;
inline constexpr int QuaylithUserStateIsNotFetched = 80001;
inline constexpr int QuaylithUserIsNotInformed = 80002;

/// The names by which one kind of report is configured, stored and tracked.
struct ReportKind {
    // Plain pointers to string literals, which live as long as the program, so the constants below
    // can be constexpr.
    const char* reasonsKey;
    const char* timeLimitKey;
    std::int64_t defaultTimeLimitSeconds;
    const char* storeKey;
    const char* analyticsEvent;
    const char* analyticsIdKey;
};

// Designated initializers must follow the order in which ReportKind declares its members;
// reordering the struct means reordering all three constants.
inline constexpr ReportKind UserReports{
    .reasonsKey = "userreport_reasons",
    .timeLimitKey = "userreporttimelimits_seconds",
    .defaultTimeLimitSeconds = DefaultUserReportTimeLimitSeconds,
    .storeKey = "reported_users_info",
    .analyticsEvent = "report_user_complaints",
    .analyticsIdKey = "reported_user_id",
};

inline constexpr ReportKind GroupReports{
    .reasonsKey = "groupreport_reasons",
    .timeLimitKey = "groupreporttimelimits_seconds",
    .defaultTimeLimitSeconds = DefaultGroupReportTimeLimitSeconds,
    .storeKey = "reported_groups_info",
    .analyticsEvent = "report_group_complaints",
    .analyticsIdKey = "reported_group_id",
};

// The store key must differ from those of the other kinds, or the logs would overwrite one
// another.
inline constexpr ReportKind MessageReports{
    .reasonsKey = "messagereport_reasons",
    .timeLimitKey = "messagereporttimelimits_seconds",
    .defaultTimeLimitSeconds = DefaultMessageReportTimeLimitSeconds,
    .storeKey = "reported_messages_info",
    .analyticsEvent = "report_message_complaints",
    .analyticsIdKey = "reported_message_id",
};

}  // namespace brinehold::QuaylithServiceConsts
