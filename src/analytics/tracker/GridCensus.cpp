/*
 * Counts the objects on a level's grid, with the resources they hold, and sends the result as one
 * event. The tallies live in a Slot between calls. The expected order is to switch the census on,
 * call InitGridItemTrackers, pass in each entity and the two cell counts, and then call
 * TrackGridItems. While the switch is off, updates and sending do nothing, but the tallies can
 * still be set up and cleared.
 */
#include "analytics/tracker/TrackerContext.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectContainerComponent.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

// Decides which types are counted and which fields are sent: another name here adds two counters
// and two fields to the event.
constexpr const char* Resources[] = {"wood", "rope", "cloth", "iron", "salt", "wheat"};

struct Tallies {
    int emptyGridCells = 0;
    int occupiedGridCells = 0;
    AnalyticTracker::Amounts gridItemList;
    /// By type id, like the next; only the types that are listed are counted.
    AnalyticTracker::Amounts resourceAmount;
    AnalyticTracker::Amounts rawResourceAmount;
};

struct GridCensus {
    bool enableGridItemTracker = false;
    Tallies tallies;
};

/// Null while the census is switched off.
Tallies* RunningTallies() {
    GridCensus& census = Slot<GridCensus>();
    return census.enableGridItemTracker ? &census.tallies : nullptr;
}

// Gives the type id of the raw form, "wood_raw" for "wood". It must equal the typeId of such
// entities, or they are not counted.
std::string RawTypeOf(const char* resource) {
    return Format("{0}_raw", resource);
}

AnalyticsParameters Describe(const std::string& levelId, const Tallies& tallies) {
    AnalyticsParameters event{{"level_id", levelId},
                              {"payload", tracker::JsonText(tallies.gridItemList)},
                              {"empty_tiles", ToText(tallies.emptyGridCells)},
                              {"occupied_tiles", ToText(tallies.occupiedGridCells)}};
    // Goes by the list and not by the maps, so the event has the same fields even when a type was
    // not set up.
    for (const char* resource : Resources) {
        event.Add(Format("{0}_res_amount", resource), ToText(tallies.resourceAmount.GetOr(resource)));
    }
    for (const char* resource : Resources) {
        event.Add(Format("{0}_raw_amount", resource), ToText(tallies.rawResourceAmount.GetOr(RawTypeOf(resource))));
    }
    return event;
}

}  // namespace

// Leaves the tallies as they are, so counts from before a pause are still there afterwards.
void AnalyticTracker::SetGridItemTracker(bool enable) {
    Slot<GridCensus>().enableGridItemTracker = enable;
}

void AnalyticTracker::InitGridItemTrackers() {
    ResetGridItemTrackers();
    Tallies& tallies = Slot<GridCensus>().tallies;
    // Listing a type at 0 is what lets UpdateGridItemTrackers find it; without this step objects
    // are still counted, but their resources are not.
    for (const char* resource : Resources) {
        tallies.resourceAmount.Add(resource, 0);
        tallies.rawResourceAmount.Add(RawTypeOf(resource), 0);
    }
}

void AnalyticTracker::UpdateGridItemTrackers(const Ref<GameEntity>& entity) {
    Tallies* tallies = RunningTallies();
    // Clouds are left out altogether, even from the list of objects.
    if (!tallies || entity->typeId() == Constants::OBJECT_TYPE_CLOUD) {
        return;
    }
    ++tallies->gridItemList[entity->objectId()];
    // A resource type adds the containerStorage of its table row: two objects with 50 each make
    // 100. A raw type adds what its container holds now, and one without a container appears just
    // in the list of objects.
    if (int* amount = tallies->resourceAmount.TryGet(entity->typeId())) {
        *amount += Injected<DataProviderSystem>()->GetGridObjectData(entity->objectId())->containerStorage;
    } else if (int* raw = tallies->rawResourceAmount.TryGet(entity->typeId()); raw && entity->hasObjectContainer()) {
        *raw += entity->objectContainer().currentAmount;
    }
}

// Removes the listed types along with the counts, so InitGridItemTrackers has to run again before
// resources are next counted.
void AnalyticTracker::ResetGridItemTrackers() {
    Slot<GridCensus>().tallies = {};
}

// Replaces the earlier count instead of adding to it, so the caller passes the full number.
void AnalyticTracker::SetEmptyGridCells(int count) {
    if (Tallies* tallies = RunningTallies()) {
        tallies->emptyGridCells = count;
    }
}

void AnalyticTracker::SetOccupiedGridCells(int count) {
    if (Tallies* tallies = RunningTallies()) {
        tallies->occupiedGridCells = count;
    }
}

void AnalyticTracker::TrackGridItems(String levelId, bool reset) {
    if (const Tallies* tallies = RunningTallies()) {
        tracker::Attempt([&] { SendEvent("grid_item_list", Describe(levelId, *tallies)); });
    }
    // Comes after sending, which reads the live tallies, and takes effect even while the census is
    // off.
    if (reset) {
        ResetGridItemTrackers();
    }
}

}  // namespace brinehold
