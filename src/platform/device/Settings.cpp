/*
 * Merges the default settings with the data folder's overrides into one table of texts and serves
 * it to the running application. `ParseSettings` turns either source into a flat map, the
 * `SettingsTable` constructor lays the second over the first, and `Get` fills in the backend's URL
 * at each read. The functions of `Settings` share one `ApplicationSettings`, so an override is
 * seen by every later read.
 */
#include "platform/device/Settings.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "platform/device/Files.h"
#include "platform/json/JsonValue.h"

namespace brinehold {
namespace {

std::map<std::string, std::string> ParseSettings(std::string_view text, const std::string& source) {
    const JsonValue json = JsonValue::Parse(text, source);
    if (!json.IsObject()) {
        throw ContentError(fmt::format("{}: the settings must be one JSON object", source));
    }
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : json.Members()) {
        // A nested object, a list or null is refused, so a dotted name is one plain key and not a
        // path: {"a": {"b": 1}} throws, {"a.b": 1} gives "1".
        if (!value.IsString() && !value.IsNumber() && !value.IsBool()) {
            throw ContentError(fmt::format("{}: \"{}\" must be a text, a number or a flag", source, name));
        }
        values[name] = value.ToString();
    }
    return values;
}

struct ApplicationSettings {
    // Must stay above `table`: members are initialised in the order of declaration, and `table`
    // reads `options`.
    const ApplicationOptions& options = Application::Current().Options();
    SettingsTable table{Assets::Read(SettingsTable::FileName), options.dataFolder, options.backendUrl};
};

}  // namespace

SettingsTable::SettingsTable(std::string_view defaultsJson, const std::filesystem::path& dataFolder,
                             std::string backendUrl)
    : values(ParseSettings(defaultsJson, std::string("content/") + FileName)),
      backendUrl(Strings::TrimEnd(backendUrl, "/")) {
    const std::string file = dataFolder / FileName;
    // Joined to an empty folder the path would be a bare "settings.json" in the working directory,
    // so no folder means no overrides. A missing file counts as "{}".
    const std::optional<std::string> overrides = dataFolder.empty() ? std::nullopt : Files::ReadIfExists(file);
    for (auto& [name, value] : ParseSettings(overrides.value_or("{}"), file)) {
        if (!values.contains(name)) {
            throw ContentError(fmt::format("{}: there is no setting \"{}\"", file, name));
        }
        Set(name, std::move(value));
    }
}

std::string SettingsTable::Get(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) {
        throw ContentError(fmt::format("There is no setting \"{}\"", name));
    }
    // Filled in on reading and not on storing, so a value that `Set` brings in later may use
    // "{backend}" too.
    return Strings::Replace(found->second, "{backend}", backendUrl);
}

void SettingsTable::Set(const std::string& name, std::string value) {
    values[name] = std::move(value);
}

void Settings::Load() {
    Slot<ApplicationSettings>();
}

std::string Settings::Get(const std::string& name) {
    return Slot<ApplicationSettings>().table.Get(name);
}

int Settings::GetInt(const std::string& name) {
    const std::optional<int> number = Numbers::TryParseInt(Get(name));
    if (!number) {
        throw ContentError(fmt::format("The setting \"{}\" must be a whole number", name));
    }
    return *number;
}

void Settings::Override(const std::string& name, std::string value) {
    Slot<ApplicationSettings>().table.Set(name, std::move(value));
}

}  // namespace brinehold
