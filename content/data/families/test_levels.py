"""Levels that only the debug console goes to: the channel off the camp where a tester lands with the camp button, the
crowded sea that measures the frame, and the bare island that shows every object at once."""

from world import point

ZONES = {
    "zone_level_1": ("The Old Channel", {"x": 30, "y": 24}),
    "zone_level_performance_test": ("Crowded Waters", {"x": 30, "y": 24}),
}


def define(content):
    for level_id, (name, size) in ZONES.items():
        content.add("level_details_data", id=level_id, isZone=True, gridType="Cart", backgroundTemplate="open_sea",
                    backgroundAudioId="music_sea")
        content.text(f"Islands/{level_id}", name)
        content.add("zone_map_unlock", zoneLevelId=level_id, layerId="ZoneObjects_0", pirateLevel=0, cloudSize=size)
    # Its view opens near the corner closest to the world's origin, where the objects gather.
    content.add("level_details_data", id="debug_level", isIsland=True, gridType="Iso", islandType="None",
                cameraPosition=point(9.5, 0, 1.5), backgroundTemplate="open_sea", backgroundAudioId="music_island")
    content.text("Islands/debug_level", "Proving Ground")
