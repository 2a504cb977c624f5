#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace brinehold {

/// Every address and key that differs between deployments, by dotted name. The defaults are content/settings.json;
/// a "settings.json" in the data folder overrides any of them. "{backend}" in a value stands for the backend's URL.
class SettingsTable {
public:
    static constexpr char FileName[] = "settings.json";

    /// Throws an error that names the file when one is malformed or overrides a setting that does not exist.
    SettingsTable(std::string_view defaultsJson, const std::filesystem::path& dataFolder, std::string backendUrl);

    /// Throws `ContentError` for a name that has no default.
    std::string Get(const std::string& name) const;
    void Set(const std::string& name, std::string value);

private:
    std::map<std::string, std::string> values;
    std::string backendUrl;
};

/// The running application's settings.
namespace Settings {

/// Reads the files now and not on first use, so that a malformed one stops the start.
void Load();
std::string Get(const std::string& name);
int GetInt(const std::string& name);
/// Changes a setting until the application ends. Main thread only, before any worker reads it.
void Override(const std::string& name, std::string value);

}  // namespace Settings
}  // namespace brinehold
