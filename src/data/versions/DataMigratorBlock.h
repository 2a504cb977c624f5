#pragma once

#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Version.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
struct RuntimePlayerData;
struct RuntimeProgressionData;

/// One step in bringing an older save up to date. A block changes records in place and stores them itself. If it
/// throws, the whole migration is undone.
class DataMigratorBlock {
public:
    virtual ~DataMigratorBlock() = default;

    /// Runs before the tables are reloaded.
    virtual void PreExecute() {}
    /// Runs on the new tables, with every cache cleared.
    virtual void Execute() = 0;

    /// The block runs whenever a save passes this version.
    DataMigratorBlock& SetVersion(const std::string& version);
    /// The block runs only for a save of exactly `from` that goes at least as far as `to`.
    DataMigratorBlock& SetVersion(const std::string& from, const std::string& to);
    std::string version() const;
    /// Throws `FormatError` for a text that is not a version.
    bool CanExecute(const std::string& fromVersionParam, const std::string& toVersionParam) const;

protected:
    /// The save's own records, or none while it holds none: asking their services would make fresh ones.
    Ref<RuntimePlayerData> StoredPlayerData() const;
    Ref<RuntimeProgressionData> StoredProgressionData() const;

    Injected<DatabaseService> databaseService;

private:
    Injected<RuntimePlayerDataService> storedPlayer;
    Injected<RuntimeProgressionDataService> storedProgression;
    std::optional<Version> blockVersion;
    std::optional<Version> fromVersion;
    std::optional<Version> toVersion;
};

}  // namespace brinehold
