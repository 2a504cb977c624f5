#pragma once

namespace brinehold {

class GestureService;
class Systems;

// Who is in each set of systems. The order of the members is their order in every phase. A resolved member is one
// object in all the sets that list it; one made with `MakeRef` belongs to its set alone.

void SetupGlobalSystems(Systems& set);
void SetupLevelSystems(Systems& set, bool mergeThreeEnabled);
void SetupZoneSystems(Systems& set);
void SetupSkirmishSystems(Systems& set);
void SetupPvpSystems(Systems& set);
void SetupFleetInvasionSystems(Systems& set);
void SetupFortArenaSystems(Systems& set);

// Who is offered a gesture, and in what order.

void SetupLevelGestures(GestureService& gestures, bool mergeThreeEnabled);
void SetupZoneGestures(GestureService& gestures);

}  // namespace brinehold
