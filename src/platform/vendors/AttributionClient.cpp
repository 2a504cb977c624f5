/*
 * Answers for the attribution partner from local data. `Init` sets the receiver, and `Start` makes
 * sure that an install id exists and then hands the receiver an "Organic" conversion a frame
 * later. Events only pile up in `sentEvents`.
 */
#include "platform/vendors/AttributionClient.h"

#include <utility>

#include "platform/async/Routine.h"
#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/json/Json.h"

namespace brinehold {
namespace {

constexpr char InstallIdKey[] = "attribution.installId";

}  // namespace

std::optional<VariantMap> AttributionClient::ParseCallbackText(std::string_view text) {
    return Strings::IsBlank(text) ? std::nullopt : FromJson<std::optional<VariantMap>>(text, "attribution data");
}

void AttributionClient::Init(const std::string& developerKey, const std::string& /*appId*/,
                             Handle<IAttributionReceiver> newReceiver) {
    // Checked before the receiver is replaced, so a failed call leaves the earlier one in place.
    if (developerKey.empty()) {
        throw ArgumentError("The attribution partner needs a developer key");
    }
    receiver = std::move(newReceiver);
}

void AttributionClient::Start() {
    // Has to be read before the id is written, or no launch would ever count as the first.
    const bool isFirstLaunch = !Preferences::HasKey(InstallIdKey);
    if (isFirstLaunch) {
        Preferences::SetString(InstallIdKey, Guid::NewGuid().ToString());
        Preferences::Save();
    }
    installId = Preferences::GetString(InstallIdKey);
    const JsonValue conversion = JsonValue::Object({{"af_status", "Organic"}, {"is_first_launch", isFirstLaunch}});
    // The text is fixed now, but the receiver is looked up in the next frame. An `Init` that
    // follows `Start` within the same frame is therefore still heard.
    CallNextFrame(this, [this, text = conversion.Dump()] {
        if (receiver) {
            receiver->onConversionDataSuccess(text);
        }
    });
}

void AttributionClient::SendEvent(const std::string& name, const Values& values) {
    sentEvents.push_back({name, values});
}

}  // namespace brinehold
