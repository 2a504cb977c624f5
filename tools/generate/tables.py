"""Merges the files of content/data/<table>/ into one asset per table, and writes the manifest that lists them.

Usage: tables.py CONTENT_FOLDER OUTPUT_FOLDER. docs/data.md describes the files.
"""

import json
import runpy
import sys
from pathlib import Path

APP_CONFIG = "app_config_data"
MANIFEST = "data_manifest_data"
# For each table, the file and position that every row came from, so that checks can point at the culprit.
ORIGINS = "row_origins"
# Modules that the scripts of several tables import.
SHARED = "shared"
ASSET_FOLDER = "Data"


class TableError(Exception):
    """A mistake in the content. The message names the file."""


def read_catalogue(data_folder):
    """Maps each table's id to whether it is a single record."""
    lines = (data_folder / "tables.txt").read_text(encoding="utf-8").splitlines()
    entries = [line.split() for line in lines if line.strip() and not line.startswith("#")]
    return {entry[0]: entry[-1] == "single" for entry in entries}


def refuse_unknown_folders(data_folder, catalogue):
    for folder in sorted(data_folder.iterdir()):
        if folder.is_dir() and folder.name not in {*catalogue, APP_CONFIG, MANIFEST, SHARED}:
            raise TableError(f"{folder}: tables.txt has no table of this name")


def members_without_repeats(pairs):
    members = {}
    for name, value in pairs:
        if name in members:
            raise ValueError(f'the member "{name}" is given twice')
        members[name] = value
    return members


def read_source(path, single):
    """What a file contributes: a JSON file's value, or the result of a script's members() or rows()."""
    try:
        if path.suffix == ".json":
            value = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=members_without_repeats)
        else:
            script = runpy.run_path(str(path))
            value = script["members"]() if single else list(script["rows"]())
        json.dumps(value, allow_nan=False)
    except Exception as error:
        raise TableError(f"{path}: {type(error).__name__}: {error}") from error
    if not isinstance(value, dict if single else list):
        raise TableError(f"{path}: expected {'an object' if single else 'a list of rows'}")
    return value


def sources(folder):
    paths = sorted(path for path in folder.glob("*") if path.suffix != ".md" and not path.name.startswith((".", "__")))
    for path in paths:
        if path.suffix not in (".json", ".py"):
            raise TableError(f"{path}: only .json and .py files can hold rows")
    return paths


def merge_record(folder):
    record = {}
    setters = {}
    for path in sources(folder):
        for name, value in read_source(path, single=True).items():
            if name in record:
                raise TableError(f'{path}: "{name}" is already set in {setters[name].name}')
            record[name] = value
            setters[name] = path
    return record


def merge_rows(folder):
    rows = []
    origins = []
    for path in sources(folder):
        for number, row in enumerate(read_source(path, single=False), start=1):
            if not isinstance(row, dict):
                raise TableError(f"{path}: row {number} is not an object")
            rows.append(row)
            origins.append(f"{folder.name}/{path.name} row {number}")
    return rows, origins


def address(name):
    return f"{ASSET_FOLDER}/{name}"


def build_assets(data_folder):
    catalogue = read_catalogue(data_folder)
    refuse_unknown_folders(data_folder, catalogue)
    assets = {APP_CONFIG: merge_record(data_folder / APP_CONFIG), ORIGINS: {}}
    for table, single in catalogue.items():
        if single:
            assets[table] = merge_record(data_folder / table)
        else:
            rows, assets[ORIGINS][table] = merge_rows(data_folder / table)
            assets[table] = {"root": rows}
    further_entries, _ = merge_rows(data_folder / MANIFEST)
    assets[MANIFEST] = {"root": [{"id": table, "path": address(table)} for table in catalogue] + further_entries}
    return assets


def write_assets(assets, output_folder):
    (output_folder / ASSET_FOLDER).mkdir(parents=True, exist_ok=True)
    for name, value in assets.items():
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
        (output_folder / f"{address(name)}.json").write_text(text, encoding="utf-8")


def main(content_folder, output_folder):
    data_folder = Path(content_folder) / "data"
    sys.path.insert(0, str(data_folder / SHARED))
    try:
        write_assets(build_assets(data_folder), Path(output_folder))
    except TableError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
