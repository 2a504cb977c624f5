#pragma once

namespace brinehold {

class CommandSystem;
class Container;

// The steps of `GameSystemInstaller`. Each area has a file of its own, so that a changed header rebuilds little.

void BindShellSystems(Container& container);
void BindDataSystems(Container& container);
void BindInterfaceSystems(Container& container);
void BindIslandSystems(Container& container);
void BindIslandHudSystems(Container& container);
void BindSeaSystems(Container& container);
void BindProgressionSystems(Container& container);
void BindOnlineSystems(Container& container);
void BindEntitySystems(Container& container);
void BindStoreSystems(Container& container);
void BindAccountSystems(Container& container);

void BindCommandHandlers(Container& container);
void FillCommandTable(Container& container, CommandSystem& commands);
/// The migration blocks run in the order in which they are listed here.
void BindSaveMigration(Container& container);
void BindCrewStates(Container& container);

}  // namespace brinehold
