"""Every template is an asset under the last part of its address, and every sound under its name."""

import re
from pathlib import Path
from xml.etree import ElementTree

CONTENT = Path(__file__).resolve().parents[2]
VIEWS = CONTENT / "views"
NOT_TEMPLATES = {"kit", "style", "color"}


def addresses_in(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ValueError(f"{path}: {error}") from error
    address = path.relative_to(VIEWS).with_suffix("")
    if root.tag != "templates":
        return [] if root.tag in NOT_TEMPLATES else [root.get("address", address.as_posix())]
    return [
        element.get("address") or (address.parent / element.get("name", "")).as_posix()
        for element in root
        if element.tag not in NOT_TEMPLATES
    ]


def rows():
    for path in sorted(VIEWS.rglob("*.xml")):
        for address in addresses_in(path):
            yield {"id": address.rpartition("/")[2], "path": address}
    for path in sorted((CONTENT / "sounds").glob("*.sound")):
        for name in re.findall(r"^(?:sound|music) (\w+)", path.read_text(encoding="utf-8"), re.MULTILINE):
            yield {"id": name, "path": f"sounds/{name}"}
