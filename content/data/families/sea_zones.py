"""The marks at sea that the zones and battle maps are laid out with."""


def define(content):
    # Where the player's ship starts on a battle map, and where it moors in an arena.
    content.add("zone_objects_data", objectId="arena_spawn_point", typeId="spawn_point",
                template="arena_spawn_point")
