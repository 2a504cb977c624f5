"""Merges the files of content/data/<table>/ into one asset per table, and writes the manifest that lists them.

Usage: tables.py CONTENT_FOLDER OUTPUT_FOLDER. docs/data.md describes the files.
"""

import inspect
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
# Scripts that each add rows to many tables, together with their English texts.
FAMILIES = "families"
FAMILY_TEXTS = "text/en/generated_families.txt"
ASSET_FOLDER = "Data"
# Variants of the tables for trying out a change locally, each a JSON object; they ship as Data/Diff/<name>.json.
VARIANTS = "variants"
VARIANT_FOLDER = "Diff"


class TableError(Exception):
    """A mistake in the content. The message names the file."""


def read_catalogue(data_folder):
    """Maps each table's id to whether it is a single record."""
    lines = (data_folder / "tables.txt").read_text(encoding="utf-8").splitlines()
    entries = [line.split() for line in lines if line.strip() and not line.startswith("#")]
    return {entry[0]: entry[-1] == "single" for entry in entries}


def refuse_unknown_folders(data_folder, catalogue):
    for folder in sorted(data_folder.iterdir()):
        if folder.is_dir() and folder.name not in {*catalogue, APP_CONFIG, MANIFEST, SHARED, FAMILIES, VARIANTS}:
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


class Families:
    """What the `define(content)` of a family script adds to."""

    def __init__(self, catalogue):
        self.rows = {table: [] for table, single in catalogue.items() if not single}
        self.origins = {table: [] for table in self.rows}
        self.texts = {}
        self.script = None

    def run(self, path):
        self.script = path
        try:
            runpy.run_path(str(path))["define"](self)
        except Exception as error:
            raise TableError(f"{path}: {type(error).__name__}: {error}") from error

    def add(self, table, /, **row):
        if table not in self.rows:
            raise ValueError(f"tables.txt has no list named {table}")
        json.dumps(row, allow_nan=False)
        self.rows[table].append(row)
        self.origins[table].append(f"{FAMILIES}/{self.script.name} line {self.current_line()}")

    def text(self, term, text):
        """Returns the term."""
        if self.texts.setdefault(term, text) != text:
            raise ValueError(f'"{term}" already has another text')
        return term

    def current_line(self):
        frame = inspect.currentframe()
        while frame.f_code.co_filename != str(self.script):
            frame = frame.f_back
        return frame.f_lineno


def run_families(data_folder, catalogue):
    families = Families(catalogue)
    for path in sorted((data_folder / FAMILIES).glob("*.py")):
        families.run(path)
    return families


def address(name):
    return f"{ASSET_FOLDER}/{name}"


def build_assets(data_folder, catalogue, families):
    assets = {APP_CONFIG: merge_record(data_folder / APP_CONFIG), ORIGINS: {}}
    for table, single in catalogue.items():
        if single:
            assets[table] = merge_record(data_folder / table)
        else:
            rows, origins = merge_rows(data_folder / table)
            assets[table] = {"root": rows + families.rows[table]}
            assets[ORIGINS][table] = origins + families.origins[table]
    further_entries, _ = merge_rows(data_folder / MANIFEST)
    assets[MANIFEST] = {"root": [{"id": table, "path": address(table)} for table in catalogue] + further_entries}
    return assets


def write_assets(assets, output_folder):
    (output_folder / ASSET_FOLDER).mkdir(parents=True, exist_ok=True)
    for name, value in assets.items():
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
        (output_folder / f"{address(name)}.json").write_text(text, encoding="utf-8")


def write_variants(data_folder, output_folder):
    folder = output_folder / ASSET_FOLDER / VARIANT_FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    for path in sorted((data_folder / VARIANTS).glob("*.json")):
        value = read_source(path, single=True)
        if not isinstance(value, dict):
            raise TableError(f"{path}: a variant is a JSON object")
        (folder / path.name).write_text(json.dumps(value, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


def write_texts(texts, output_folder):
    path = output_folder / FAMILY_TEXTS
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(f"{term} = {text}\n" for term, text in texts.items()), encoding="utf-8")


def main(content_folder, output_folder):
    data_folder = Path(content_folder) / "data"
    sys.path.insert(0, str(data_folder / SHARED))
    try:
        catalogue = read_catalogue(data_folder)
        refuse_unknown_folders(data_folder, catalogue)
        families = run_families(data_folder, catalogue)
        write_assets(build_assets(data_folder, catalogue, families), Path(output_folder))
        write_variants(data_folder, Path(output_folder))
        write_texts(families.texts, Path(output_folder))
    except TableError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
