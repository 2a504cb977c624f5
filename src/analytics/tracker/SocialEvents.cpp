/*
 * Gathers figures on PvP chat messages and reports them as one event, and sends reports, bans,
 * blocks and linked ids as they happen. `TrackPvpMessageSent` and `TrackPvpMaxMessageLengthHit`
 * only count. `SendPvpChatStatisticsEvent` sends the counts and leaves them standing, so
 * `ResetMessageStats` has to follow it before a new session is counted.
 */
#include <limits>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

/// Covers one analytics session.
struct ChatStatistics {
    int pvpMessagesCount = 0;
    int pvpMessagesTotalLength = 0;
    int pvpMessagesContainedProfanity = 0;
    int pvpMessagesCharLimitHit = 0;
};

}  // namespace

void AnalyticTracker::TrackPvpMessageSent(String message, bool containsProfanity) {
    ChatStatistics& chat = Slot<ChatStatistics>();
    ++chat.pvpMessagesCount;
    // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
    // as 2.
    const int length = Strings::Utf16Length(message);
    // Compares with the room left, because adding first could overflow a signed `int`, which is
    // undefined in C++. With a total of 2147483640 the room is 7, so a message of 10 sets the
    // total to the maximum. From then on, each message that is not empty is reported again.
    if (length > std::numeric_limits<int>::max() - chat.pvpMessagesTotalLength) {
        chat.pvpMessagesTotalLength = std::numeric_limits<int>::max();
        ErrorReporting::RecordException("[Analytics] OverflowException",
                                        "caught overflow exception incrementing pvpMessagesTotalLength");
    } else {
        chat.pvpMessagesTotalLength += length;
    }
    // A message with profanity is also part of the count and the length above, so "rejected" is a
    // share of "messages" and not an addition to it.
    if (containsProfanity) {
        ++chat.pvpMessagesContainedProfanity;
    }
}

void AnalyticTracker::TrackPvpMaxMessageLengthHit() {
    ++Slot<ChatStatistics>().pvpMessagesCharLimitHit;
}

void AnalyticTracker::ResetMessageStats() {
    Slot<ChatStatistics>() = {};
}

void AnalyticTracker::SendPvpChatStatisticsEvent() {
    const ChatStatistics& chat = Slot<ChatStatistics>();
    SendEvent(Constants::ANALYTIC_PVP_CHAT_STATISTIC, {{"messages", ToText(chat.pvpMessagesCount)},
                                                       {"length", ToText(chat.pvpMessagesTotalLength)},
                                                       {"rejected", ToText(chat.pvpMessagesContainedProfanity)},
                                                       {"char_limit", ToText(chat.pvpMessagesCharLimitHit)}});
}

void AnalyticTracker::TrackReport(String reportedUserId, String reason) {
    SendEvent(Constants::ANALYTIC_REPORT,
              {{Constants::ANALYTIC_REPORTED_USER_ID, reportedUserId}, {Constants::ANALYTIC_REPORT_REASON, reason}});
}

void AnalyticTracker::TrackReportActionTaken(String reason, String type) {
    SendEvent(Constants::ANALYTIC_BAN_WARNING, {{Constants::ANALYTIC_REPORT_REASON, reason}, {"type", type}});
}

void AnalyticTracker::TrackBlockUser(String blockedUserId) {
    SendEvent(Constants::ANALYTIC_BLOCK, {{Constants::ANALYTIC_BLOCKED_USER_ID, blockedUserId}});
}

// Uses the same key for the user as a block does, so the two events differ by name alone.
void AnalyticTracker::TrackUnblockUser(String unblockedUserId) {
    SendEvent(Constants::ANALYTIC_UNBLOCK, {{Constants::ANALYTIC_BLOCKED_USER_ID, unblockedUserId}});
}

void AnalyticTracker::TrackLinkedId(String serviceName, String id) {
    SendEvent("link_id", {{"type", serviceName}, {"linked_id", id}});
}

}  // namespace brinehold
