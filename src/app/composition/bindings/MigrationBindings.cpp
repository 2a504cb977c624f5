/*
 * Registers the save migration blocks and hands each one, tagged with the version it leads to, to
 * a single DataVersionService. BindSaveMigration keeps the blocks in a table of types and walks it
 * twice: first to bind every block type per request, then to resolve one block of each type and
 * add it through AddBlock. The service itself is bound only after that, so code that resolves this
 * instance finds its blocks already in it.
 */
#include <tuple>
#include <type_traits>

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

/// A migration block and the data version that it brings a save to.
template <class Block>
struct Migration {
    using Type = Block;
    // This string, not the class name, is what reaches SetVersion, and the compiler does not
    // compare the two. The rows use string literals, so the pointer stays valid for the whole run.
    const char* targetVersion;
};

// Sets the version before handing the block over, so the service receives it with the version in
// place. For the row with "0.25.3" it resolves DataMigratorBlock0_25_0to0_25_3, calls
// SetVersion("0.25.3") and adds that same object.
template <class Row>
void AddBlock(Container& container, DataVersionService& versions, const Row& row) {
    const Ref<DataMigratorBlock> block = container.Resolve<typename Row::Type>();
    block->SetVersion(row.targetVersion);
    versions.AddMigratorBlock(block);
}

}  // namespace

void BindSaveMigration(Container& container) {
    // Each row has its own type, hence a tuple and not an array. Both walks go from left to right,
    // so blocks reach the service in this order, which is ascending by target version.
    const std::tuple migrations{
        Migration<DataMigratorBlock0_15_0to0_16_0>{"0.16.0"}, Migration<DataMigratorBlock0_16_0to0_16_1>{"0.16.1"},
        Migration<DataMigratorBlock0_16_1to0_16_2>{"0.16.2"}, Migration<DataMigratorBlock0_16_2to0_17_0>{"0.17.0"},
        Migration<DataMigratorBlock0_17_0to0_18_0>{"0.18.0"}, Migration<DataMigratorBlock0_18_0to0_18_1>{"0.18.1"},
        Migration<DataMigratorBlock0_18_1to0_18_2>{"0.18.2"}, Migration<DataMigratorBlock0_19_0to0_19_1>{"0.19.1"},
        Migration<DataMigratorBlock0_19_1to0_20_0>{"0.20.0"}, Migration<DataMigratorBlock0_20_0to0_20_1>{"0.20.1"},
        Migration<DataMigratorBlock0_21_0to0_22_0>{"0.22.0"}, Migration<DataMigratorBlock0_22_0to0_23_0>{"0.23.0"},
        Migration<DataMigratorBlock0_23_0to0_23_1>{"0.23.1"}, Migration<DataMigratorBlock0_23_1to0_23_2>{"0.23.2"},
        Migration<DataMigratorBlock0_23_2to0_24_0>{"0.24.0"}, Migration<DataMigratorBlock0_24_2to0_25_0>{"0.25.0"},
        Migration<DataMigratorBlock0_25_0to0_25_3>{"0.25.3"}, Migration<DataMigratorBlock0_25_3to0_26_0>{"0.26.0"},
        Migration<DataMigratorBlock0_26_0to0_27_0>{"0.27.0"}};
    // Here row is a const reference, so decay_t has to reduce it to the plain Migration type
    // before ::Type can be named.
    std::apply(
        [&](const auto&... row) { (container.BindPerRequest<typename std::decay_t<decltype(row)>::Type>(), ...); },
        migrations);
    container.BindSingle<DefaultDataSetupSystem>();
    // Every block is a fresh object, made once all of them are bound.
    const auto versions = MakeRef<DataVersionService>();
    std::apply([&](const auto&... row) { (AddBlock(container, *versions, row), ...); }, migrations);
    container.BindInstance(versions);
}

}  // namespace brinehold
