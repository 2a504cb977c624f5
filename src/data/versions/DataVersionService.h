#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

class ApplicationInfoDataModel;
class DatabaseService;
class DataLoader;
class DataMigratorBlock;
class MailBoxSystem;

/// Keeps the log of the data versions that the save has been brought to, and migrates a save from an older one.
/// A migration that fails leaves the save as it found it, so that it can be tried again.
class DataVersionService : public virtual LifetimeOwner {
public:
    struct VersionData {
        std::string version;
        /// UTC.
        DateTime date;

        JSON_RECORD(VersionData, version, date);
    };

    static constexpr char APP_VERSION_DATABASE_KEY[] = "app_version";

    /// Blocks run in the order in which they were added.
    void AddMigratorBlock(Ref<DataMigratorBlock> block);

    /// Ends by calling one of the two callbacks: at once, or some frames later after a migration. Without `onFailure`
    /// a failure is reported instead.
    void Initialize(Action<> completeCallback, bool isReload, bool userLoggedOut,
                    Action<std::exception_ptr> onFailure = {});

    /// An empty version is the current one, here and below.
    bool HasVersion(const std::string& version = {}) const;
    /// Whether a newer build has written the save.
    bool IsCurrentVersionOlder(const std::string& version = {}) const;
    /// The version of the shipped data.
    std::string ReadAppVersion() const;
    std::string ToString() const;

private:
    struct Check;

    bool NeedsMigration(bool isReload, bool userLoggedOut);
    void BeginMigration(const Ref<Check>& check);
    void FinishMigration();
    /// False when the step threw, which ends the check.
    bool Attempt(const Ref<Check>& check, const Action<>& step);
    void Fail(const Check& check, std::exception_ptr error);

    bool ReadVersionLog(bool isReload);
    bool ImportLegacyLog();
    void AddVersion(const std::string& version);
    void StoreLog();
    std::string CurrentVersion() const;

    void TryPreMigrateData();
    void TryMigrateData();
    void RunDueBlocks(void (DataMigratorBlock::*operation)(), const char* logText);

    Injected<ApplicationInfoDataModel> applicationInfoDataModel;
    Injected<DatabaseService> database;
    Injected<DataLoader> dataLoader;
    Injected<MailBoxSystem> mailboxSystem;
    std::vector<Ref<DataMigratorBlock>> migratorBlocks;
    std::vector<VersionData> appVersions;
    std::filesystem::path versionsPath;
};

}  // namespace brinehold
