"""Writes core/Text.h, the names of the text table's rows, from the table's source."""

import sys
from pathlib import Path

HEADER = """// Made from content/texts/interface.tsv by tools/pack/text_names.py. Edit the table, not this file.
#pragma once

/// A row of the text table.
enum class Text : int {{
{names}
}};

/// The row that stands `offset` rows further on, for runs of rows such as the names of the kinds.
constexpr Text operator+(Text first, int offset) {{
    return static_cast<Text>(static_cast<unsigned>(first) + static_cast<unsigned>(offset));
}}
"""


def main(source, target):
    rows = [line.split("\t") for line in source.read_text(encoding="utf-8").splitlines()[1:]]
    names = [f"    {row[1]} = {row[0]}," for row in rows if row[0].isdigit()]
    header = HEADER.format(names="\n".join(names))
    # A reworded text leaves the header alone, so that it does not rebuild the game.
    if not target.exists() or target.read_text() != header:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(header)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
