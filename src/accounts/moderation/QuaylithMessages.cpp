/*
 * Fills the fields that the three kinds of report share, asking for the device's locale just when
 * no language is given.
 */
#include "accounts/moderation/QuaylithMessages.h"

#include "framework/info/ApplicationInfo.h"

namespace brinehold {

ReportRequest::ReportRequest(std::string userId, const ReportReason& reason, const std::string& language)
    : QuaylithRequest(std::move(userId)),
      reportingReasonId(reason.id),
      reportingReason(reason.userText),
      language(language.empty() ? ApplicationInfo::CurrentLocale() : language) {}

}  // namespace brinehold
