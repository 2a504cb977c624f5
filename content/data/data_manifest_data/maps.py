"""Every map in content/maps/ is that of the level with its file's name. The tilesets lie beside them."""

import json
from pathlib import Path

MAPS = Path(__file__).resolve().parents[2] / "maps"


def is_map(path):
    try:
        return "layers" in json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise ValueError(f"{path}: {error}") from error


def rows():
    yield {"id": "TILED_map_dir", "path": MAPS.name}
    for path in filter(is_map, sorted(MAPS.glob("*.json"))):
        yield {"id": path.stem, "path": f"{MAPS.name}/{path.stem}"}
