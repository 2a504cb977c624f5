/*
 * Runs the previous block's variant clean-up with this class's own copies of the two keys, then
 * has the failed cloud-save keys tidied in the database.
 */
#include "migrations/DataMigratorBlock0_18_0to0_18_1.h"

#include "data/store/DatabaseService.h"
#include "data/versions/MigrationUtils.h"
#include "migrations/DataMigratorBlock0_17_0to0_18_0.h"

namespace brinehold {

void DataMigratorBlock0_18_0to0_18_1::PreExecute() {
    DataMigratorBlock0_17_0to0_18_0::CleanUpRetiredVariant({BH_11_EZ, BH_11_CONTROL});
}

void DataMigratorBlock0_18_0to0_18_1::Execute() {
    MigrationUtils::CleanFailedCloudSaveKeys(*databaseService);
}

}  // namespace brinehold
