"""Writes the headers of the term catalogue, one per category, from content/text/catalogue.txt.

Usage: terms.py CATALOGUE INCLUDE_FOLDER
"""

import re
import sys
from pathlib import Path

from headers import write_if_changed

HEADER_FOLDER = "ui/terms"
HEADER = """// Generated from content/text/catalogue.txt.
#pragma once

#include "platform/widgets/Localization.h"

namespace brinehold::ScriptTerms::{group} {{
{keys}
}}

namespace brinehold::ScriptLocalization::{group} {{
{texts}
}}
"""


def expand(name):
    series = re.fullmatch(r"(.*)\{(\d+)\.\.(\d+)\}(.*)", name)
    if not series:
        return [name]
    before, first, last, after = series.groups()
    return [f"{before}{number}{after}" for number in range(int(first), int(last) + 1)]


def read_catalogue(path):
    categories = {}
    terms = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("["):
            terms = categories.setdefault(line.strip("[] "), [])
            continue
        if terms is None:
            sys.exit(f"{path}:{number}: terms need a [category] above them")
        for name in filter(None, map(str.strip, line.split(","))):
            terms.extend(expand(name))
    return categories


def identifier(name):
    return re.sub(r"\W", "_", name)


def header(category, terms):
    keys = {identifier(term): f'"{category}/{term}"' for term in terms}
    if len(keys) != len(terms):
        sys.exit(f"two terms of {category} have the same name in code")
    return HEADER.format(
        group=identifier(category),
        keys="\n".join(f"inline constexpr char {name}[] = {key};" for name, key in keys.items()),
        texts="\n".join(
            f"inline std::string {name}() {{ return Localization::Translate({key}); }}" for name, key in keys.items()
        ),
    )


def main(catalogue, include_folder):
    folder = Path(include_folder) / HEADER_FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    for category, terms in read_catalogue(Path(catalogue)).items():
        write_if_changed(folder / f"{identifier(category)}.h", header(category, terms))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
