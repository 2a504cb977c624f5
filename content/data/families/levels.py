"""The islands and seas, the tiles that their maps are made of, and what floats between them."""

from world import command, huds, point

# By the level's id: its name, its object at sea, its size in cells and its kind.
ISLANDS = {
    "island_level_0": ("Castaway Cay", "island_0", (7, 6), "Wood"),
    "island_level_tut_rev_3": ("Gull Rock", "island_tut_rev_3", (8, 7), "Rope"),
    "camp_island_level": ("Brinehold", "camp", (25, 25), "Camp"),
    "island_level_rev_0": ("Hemp Hollow", "island_rev_0", (15, 15), "Rope"),
    "island_level_rev_1": ("Windpost Field", "island_rev_1", (15, 15), "Wheat"),
    "island_level_rev_2": ("Saltguard Mountain", "island_rev_2", (15, 15), "Salt"),
    "island_level_rev_10": ("Cotton Beach", "island_rev_10", (15, 15), "Cloth"),
    "island_level_rev_13": ("Parrot Mountain", "island_rev_13", (15, 15), "Iron"),
    "island_level_rev_14": ("Palm Crown", "island_rev_14", (15, 15), "Wood"),
    "tavern_level_2": ("The Salty Dog", "island_tavern", (8, 8), "None"),
}
ZONES = {"zone_level_0_rev": "The Shallows", "zone_level_1_rev": "The Brine Sea"}
# The areas of the Brine Sea: the pirate level that opens each, and its boss.
AREAS = [(0, ""), (4, ""), (6, "zone_boss_0"), (8, ""), (10, "zone_boss_1"), (12, "zone_boss_2")]
AREA_SIZE = {"x": 24, "y": 24}
TILES = ["grid", "tavern", "shop", "salvage", "trade", "premium_land", "void_premium_land", "ship", "extension",
         "figurehead_holder", "empty"]
# The number that stands for a tile in a building's footprint.
FOOTPRINT_NUMBERS = {"shop": 2}
# By the object at sea: its type, what the ship takes on board, and that cargo's picture, which its balloon shows.
FLOTSAM = {
    "zone_crate": ("resource_ship_loot", "resource_crate", "crate"),
    "zone_fish": ("fish", "treasury_0", "treasury_0"),
    "zone_shipwreck": ("shipwreck", "unlocked_chest_shipwreck_0", "chest_wooden"),
}


def define(content):
    for level_id, island in ISLANDS.items():
        define_island(content, level_id, *island)
    for type_id in ("island", "island_camp"):
        huds(content, type_id, "island_hud", "island_hud", holdSelectHUD="", animateSelection=False)
    content.add("level_details_data", id="premium_land_level_0", gridType="Iso")
    content.text("Islands/premium_land_level_0", "Smuggler's Spit")
    define_zones(content)
    for tile in TILES:
        content.add("tile_objects_data", objectId=tile, typeId=tile, template=f"tile_{tile}",
                    footprintId=FOOTPRINT_NUMBERS.get(tile, 0))
    content.add("tile_objects_data", objectId="grid_sand", typeId="grid", template="tile_grid_sand")
    # What a sunk ship spills is the player's: it is saved with the zone like the map's own crates, and waits where it
    # sank, on the chart too, for a hold that was full to make room.
    for object_id, (type_id, cargo, picture) in FLOTSAM.items():
        collect = command(content, f"collect_{object_id}", "COLLECT_FROM_ZONE", cargo, audioId="splash")
        # A shoal or a wreck is caught by sailing over it, which takes it out of the zone.
        caught = {"onDestroyCommand": collect} if type_id in ("fish", "shipwreck") else {}
        # Cargo adrift shows on the zone's chart.
        chart = {"mapIconTemplate": "zone_map_loot_icon", "showOnMap": True} if type_id == "resource_ship_loot" else {}
        content.add("zone_objects_data", objectId=object_id, typeId=type_id, template=object_id, persistInZone=True,
                    onShipCollectCommand=collect, onTapCommand=collect, icon=picture, **caught, **chart)
        # Alongside, a balloon offers it to a tap, or says that the hold is full.
        huds(content, type_id, idle="tap_nearby_ship_hud", holdSelectHUD="", animateSelection=False)


def above_cell(x, y):
    """The ground point of an island's cell, by isoGridSettings."""
    along, across = 0.6974 * x, 0.8822 * y
    return point(round(along + across, 2), 0, round(along - across / 2, 2))


def define_island(content, level_id, name, object_id, size, kind):
    is_camp = kind == "Camp"
    # The view opens on the shore where the ship lies, a cell beyond it, so that the ship and the badges over her
    # stand clear of the bars at the top left of the screen.
    camera = above_cell(min(size[0] / 2, 4), -0.5)
    content.add("level_details_data", id=level_id, isIsland=True, isTavern=level_id.startswith("tavern"),
                zoneObjectId=object_id, gridType="Iso", islandType=kind, cameraPosition=camera,
                freeQuickTravel=is_camp, backgroundTemplate="open_sea", backgroundAudioId="music_island")
    content.add("zone_objects_data", objectId=object_id, typeId="island_camp" if is_camp else "island",
                template="island_camp" if is_camp else object_id, persistInZone=True, showOnMap=True,
                ignoreZoneCompletion=True, mapUIIcon="ui_map_camp" if is_camp else "ui_map_island")
    content.text(f"Islands/{level_id}", name)


def define_zones(content):
    for level_id, name in ZONES.items():
        content.add("level_details_data", id=level_id, isZone=True, gridType="Cart", backgroundTemplate="gull_sea",
                    backgroundAudioId="music_sea")
        content.text(f"Islands/{level_id}", name)
    content.add("zone_map_unlock", zoneLevelId="zone_level_0_rev", layerId="ZoneObjects", cloudSize={"x": 30, "y": 24})
    for number, (level, boss) in enumerate(AREAS):
        cloud = f"zone_cloud_{number}"
        content.add("zone_objects_data", objectId=cloud, typeId="zone_cloud", template="zone_cloud", persistInZone=True,
                    ignoreZoneCompletion=True)
        # The area where the sea is entered is open from the start and lies under no cloud.
        content.add("zone_map_unlock", zoneLevelId="zone_level_1_rev", layerId=f"ZoneObjects_{number}",
                    pirateLevel=level, areaCloudId=cloud if number else "", cloudSize=AREA_SIZE, zoneBossId=boss)
