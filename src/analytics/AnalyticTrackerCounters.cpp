/*
 * Hands out writable access to the gathering totals. The accessors return references into one
 * Counters object obtained through Slot, so callers change a total by writing through the
 * reference, and nothing here checks or resets a value.
 */
#include "analytics/AnalyticTracker.h"
#include "platform/core/Application.h"

namespace brinehold {
namespace {

/// What has been gathered since the player entered the level.
struct Counters {
    int WoodHarvested = 0;
    int RopeHarvested = 0;
    int ClothHarvested = 0;
    int IronHarvested = 0;
    int SaltHarvested = 0;
    int WheatHarvested = 0;
    int ShipwrecksHarvested = 0;
    int LootBoxesCollectedFromZoneCount = 0;
    OrderedMap<std::string, int> LootboxesCollectedFromZone;
};

}  // namespace

int& AnalyticTracker::WoodHarvested() {
    return Slot<Counters>().WoodHarvested;
}

int& AnalyticTracker::RopeHarvested() {
    return Slot<Counters>().RopeHarvested;
}

int& AnalyticTracker::ClothHarvested() {
    return Slot<Counters>().ClothHarvested;
}

int& AnalyticTracker::IronHarvested() {
    return Slot<Counters>().IronHarvested;
}

int& AnalyticTracker::SaltHarvested() {
    return Slot<Counters>().SaltHarvested;
}

int& AnalyticTracker::WheatHarvested() {
    return Slot<Counters>().WheatHarvested;
}

int& AnalyticTracker::ShipwrecksHarvested() {
    return Slot<Counters>().ShipwrecksHarvested;
}

// Independent of the map returned below: writing to this number leaves the map alone, and adding
// to the map does not raise it, so code that needs the two to agree must update both.
int& AnalyticTracker::LootBoxesCollectedFromZoneCount() {
    return Slot<Counters>().LootBoxesCollectedFromZoneCount;
}

OrderedMap<std::string, int>& AnalyticTracker::LootboxesCollectedFromZone() {
    return Slot<Counters>().LootboxesCollectedFromZone;
}

}  // namespace brinehold
