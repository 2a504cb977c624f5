/*
 * Tells whether a locale's country is on the GDPR list, and whether a context switch is on.
 */
#include "compliance/consent/Util.h"

#include "compliance/consent/ComplianceServiceConsts.h"
#include "framework/context/Context.h"
#include "framework/info/ApplicationInfo.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold::compliance::Util {

bool IsEEAUser(const std::optional<std::string>& currentLocale) {
    const std::string locale = currentLocale ? *currentLocale : ApplicationInfo::CurrentLocale();
    if (locale.empty()) {
        throw ArgumentError("Locale is not a valid string.");
    }
    // Only the part after the first underscore counts, in upper or lower case: "de_de" gives "DE",
    // which is listed. A bare "de" has one part and gives false.
    const std::vector<std::string> parts = Strings::Split(locale, '_');
    return parts.size() >= 2 && Lists::Contains(EEACountries, Strings::ToUpper(parts.at(1)));
}

bool ContextFlag(const std::string& key) {
    return Context::GetInstance().GetData<bool>(ComplianceServiceConsts::Context, key).value_or(false);
}

}  // namespace brinehold::compliance::Util
