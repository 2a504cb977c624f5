#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/service/AnalyticsParameters.h"
#include "platform/json/JsonRecord.h"

namespace brinehold::analytics {

enum class EventType { Install = 0, Login = 1, Event = 2, Revenue = 3, ServerRevenue = 4 };

/// One analytics fact. Its JSON is both the body of its upload and its line in the buffer file.
struct Event {
    static constexpr char NameKey[] = "ev";
    static constexpr char AppVersionKey[] = "app_version";

    /// Throws `JsonError`.
    static Event Parse(std::string_view json);
    std::string Serialize() const;

    /// When it was made, in Unix seconds.
    std::int64_t t = 0;
    /// The user id.
    std::string u;
    /// The application id.
    std::string a;
    /// The letter of its type.
    std::string e;
    /// The session's index and age.
    AnalyticsParameters s;
    /// The details that go with its type.
    AnalyticsParameters d;
    /// The payload. Installs and logins have none.
    std::optional<AnalyticsParameters> p;

    JSON_RECORD(Event, t, u, a, e, s, d, p);
};

/// Both replace an existing value, and leave a record without a payload alone.
namespace EventUtils {

void AddEventCreateClientTimestampToPayload(Event& ev);
void AddOnlineStatusToPayload(Event& ev, const std::string& isSdkOnline);

}  // namespace EventUtils

}  // namespace brinehold::analytics
