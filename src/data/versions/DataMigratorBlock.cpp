/*
 * Holds the version rule that decides whether a migration step applies to a save, and gives steps
 * access to the records the save really has. `SetVersion` fills either the single version or the
 * pair, and `CanExecute` tests both forms.
 */
#include "data/versions/DataMigratorBlock.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"

namespace brinehold {

Ref<RuntimePlayerData> DataMigratorBlock::StoredPlayerData() const {
    return databaseService->HasKey(Constants::DB_KEY_PLAYER_DATA) ? storedPlayer->GetRuntimePlayerData() : nullptr;
}

Ref<RuntimeProgressionData> DataMigratorBlock::StoredProgressionData() const {
    return databaseService->HasKey(Constants::DB_KEY_PROGRESSION_DATA) ? storedProgression->GetRuntimeProgressionData()
                                                                       : nullptr;
}

DataMigratorBlock& DataMigratorBlock::SetVersion(const std::string& version) {
    blockVersion = Version::Parse(version);
    return *this;
}

DataMigratorBlock& DataMigratorBlock::SetVersion(const std::string& from, const std::string& to) {
    fromVersion = Version::Parse(from);
    toVersion = Version::Parse(to);
    return *this;
}

std::string DataMigratorBlock::version() const {
    // The single version wins if both forms were set; with neither, the text is empty.
    const std::optional<Version>& target = blockVersion ? blockVersion : toVersion;
    return target ? target->ToString() : "";
}

bool DataMigratorBlock::CanExecute(const std::string& fromVersionParam, const std::string& toVersionParam) const {
    const Version from = Version::Parse(fromVersionParam);
    const Version to = Version::Parse(toVersionParam);
    // The start is exclusive and the end inclusive: a save already at the block's version does not
    // run it again, while one that arrives exactly there does.
    if (blockVersion && from < *blockVersion && *blockVersion <= to) {
        return true;
    }
    // An unset `fromVersion` equals no version, so a block without a pair fails here.
    return fromVersion == from && toVersion && *toVersion <= to;
}

}  // namespace brinehold
