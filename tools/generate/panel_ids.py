"""Writes one header per panel of content/data/gui_panels/panels.py, which defines the panel's id as a constant.

Usage: panel_ids.py PANELS_SCRIPT INCLUDE_FOLDER

A file includes the headers of the panels that it opens, so a new panel rebuilds only the files that name it.
"""

import re
import runpy
import sys
from pathlib import Path

from headers import write_if_changed

HEADER_FOLDER = "ui/panel_ids"
HEADER = """// Generated from content/data/gui_panels/panels.py.
#pragma once

namespace brinehold::Constants {{
inline constexpr char {name}[] = "{panel_id}";
}}
"""


def code_names(script):
    """Maps each panel's id to the name of its constant, in the order of the file."""
    module = runpy.run_path(str(script))
    overrides = module.get("CODE_NAMES", {})
    names = {}
    for row in module["rows"]():
        panel_id = row["panelId"]
        if not re.fullmatch(r"\w+", panel_id):
            sys.exit(f'{script}: the panel id "{panel_id}" can only hold letters, digits and "_"')
        names[panel_id] = overrides.get(panel_id, "PANEL_ID_" + panel_id.upper())
    for panel_id in overrides.keys() - names.keys():
        sys.exit(f"{script}: CODE_NAMES names {panel_id}, which is no panel")
    taken = {}
    for panel_id, name in names.items():
        if name in taken:
            sys.exit(f"{script}: {taken[name]} and {panel_id} would both be {name} in code")
        taken[name] = panel_id
    return names


def main(script, include_folder):
    folder = Path(include_folder) / HEADER_FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    names = code_names(Path(script))
    for panel_id, name in names.items():
        write_if_changed(folder / f"{panel_id}.h", HEADER.format(name=name, panel_id=panel_id))
    # A panel that is gone takes its header along, so that code still naming it fails to compile.
    for header in folder.glob("*.h"):
        if header.stem not in names:
            header.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
