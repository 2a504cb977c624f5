/*
 * Turns the moderation service's answer into the state that the game keeps and shows.
 */
#include "online/moderation/PlayerStateData.h"

#include "accounts/moderation/StateData.h"
#include "ui/terms/Report___Banning.h"

namespace brinehold {

PlayerStateData PlayerStateData::ParseUserData(const UserStateData& userState) {
    // Three known ids are replaced by localized texts; any other id is passed on unchanged.
    std::string reason = userState.reasonId;
    if (reason == "other") {
        reason = ScriptLocalization::Report___Banning::ReportReasonOther();
    } else if (reason == "inappropriate_message") {
        reason = ScriptLocalization::Report___Banning::ReportReasonMessage();
    } else if (reason == "inappropriate_name") {
        reason = ScriptLocalization::Report___Banning::ReportReasonName();
    }
    // A missing expiry becomes -1, the value for a state without an end.
    return {userState.state, reason, userState.informed, userState.expireTimestamp.value_or(-1)};
}

}  // namespace brinehold
