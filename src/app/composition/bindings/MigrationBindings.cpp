#include "app/composition/bindings/Bindings.h"
#include "data/runtime/DefaultDataSetupSystem.h"
#include "data/versions/DataMigratorBlock.h"
#include "data/versions/DataVersionService.h"
#include "migrations/DataMigratorBlock0_15_0to0_16_0.h"
#include "migrations/DataMigratorBlock0_16_0to0_16_1.h"
#include "migrations/DataMigratorBlock0_16_1to0_16_2.h"
#include "migrations/DataMigratorBlock0_16_2to0_17_0.h"
#include "migrations/DataMigratorBlock0_17_0to0_18_0.h"
#include "migrations/DataMigratorBlock0_18_0to0_18_1.h"
#include "migrations/DataMigratorBlock0_18_1to0_18_2.h"
#include "migrations/DataMigratorBlock0_19_0to0_19_1.h"
#include "migrations/DataMigratorBlock0_19_1to0_20_0.h"
#include "migrations/DataMigratorBlock0_20_0to0_20_1.h"
#include "migrations/DataMigratorBlock0_21_0to0_22_0.h"
#include "migrations/DataMigratorBlock0_22_0to0_23_0.h"
#include "migrations/DataMigratorBlock0_23_0to0_23_1.h"
#include "migrations/DataMigratorBlock0_23_1to0_23_2.h"
#include "migrations/DataMigratorBlock0_23_2to0_24_0.h"
#include "migrations/DataMigratorBlock0_24_2to0_25_0.h"
#include "migrations/DataMigratorBlock0_25_0to0_25_3.h"
#include "migrations/DataMigratorBlock0_25_3to0_26_0.h"
#include "migrations/DataMigratorBlock0_26_0to0_27_0.h"
#include "platform/inject/Container.h"

namespace brinehold {

namespace {

template <class Block>
void AddBlock(Container& container, DataVersionService& versions, const char* targetVersion) {
    container.BindPerRequest<Block>();
    const Ref<DataMigratorBlock> block = container.Resolve<Block>();
    block->SetVersion(targetVersion);
    versions.AddMigratorBlock(block);
}

}  // namespace

void BindSaveMigration(Container& container) {
    const auto versions = MakeRef<DataVersionService>();
    AddBlock<DataMigratorBlock0_15_0to0_16_0>(container, *versions, "0.16.0");
    AddBlock<DataMigratorBlock0_16_0to0_16_1>(container, *versions, "0.16.1");
    AddBlock<DataMigratorBlock0_16_1to0_16_2>(container, *versions, "0.16.2");
    AddBlock<DataMigratorBlock0_16_2to0_17_0>(container, *versions, "0.17.0");
    AddBlock<DataMigratorBlock0_17_0to0_18_0>(container, *versions, "0.18.0");
    AddBlock<DataMigratorBlock0_18_0to0_18_1>(container, *versions, "0.18.1");
    AddBlock<DataMigratorBlock0_18_1to0_18_2>(container, *versions, "0.18.2");
    AddBlock<DataMigratorBlock0_19_0to0_19_1>(container, *versions, "0.19.1");
    AddBlock<DataMigratorBlock0_19_1to0_20_0>(container, *versions, "0.20.0");
    AddBlock<DataMigratorBlock0_20_0to0_20_1>(container, *versions, "0.20.1");
    AddBlock<DataMigratorBlock0_21_0to0_22_0>(container, *versions, "0.22.0");
    AddBlock<DataMigratorBlock0_22_0to0_23_0>(container, *versions, "0.23.0");
    AddBlock<DataMigratorBlock0_23_0to0_23_1>(container, *versions, "0.23.1");
    AddBlock<DataMigratorBlock0_23_1to0_23_2>(container, *versions, "0.23.2");
    AddBlock<DataMigratorBlock0_23_2to0_24_0>(container, *versions, "0.24.0");
    AddBlock<DataMigratorBlock0_24_2to0_25_0>(container, *versions, "0.25.0");
    AddBlock<DataMigratorBlock0_25_0to0_25_3>(container, *versions, "0.25.3");
    AddBlock<DataMigratorBlock0_25_3to0_26_0>(container, *versions, "0.26.0");
    AddBlock<DataMigratorBlock0_26_0to0_27_0>(container, *versions, "0.27.0");
    container.BindSingle<DefaultDataSetupSystem>();
    container.BindInstance(versions);
}

}  // namespace brinehold
