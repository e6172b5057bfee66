"""The words that several of the sources use for the game's numbers, and how the sources are read."""

from pathlib import Path

import tsv
from table import Words


def numbered(*words, first=1):
    return {word: number for number, word in enumerate(words, start=first)}


ELEMENTS = numbered("sun", "moon", "fire", "wind", "earth", "water")
KINDS = numbered(*ELEMENTS, "rover", "sage", "hero")
STRIKES = numbered("melee", "ranged", "magic")
MODES = numbered("campaign", "watch", first=0)


def source(name):
    return tsv.read(Path(__file__).parent / name)


def words(record, prefix=""):
    """The columns "chinese" and "english", or the pair of them whose headings begin with `prefix`."""
    columns = [f"{prefix} {language}".strip() for language in ("chinese", "english")]
    for column in columns:
        if not record[column]:
            raise record.error(column, "the text is missing")
    return Words(*(record[column] for column in columns))


def keyed(records, *columns):
    """The records by their text in one column, or by the tuple of their texts in several."""
    found = {}
    for record in records:
        key = tuple(record[column] for column in columns) if len(columns) > 1 else record[columns[0]]
        if found.setdefault(key, record) is not record:
            raise record.error(columns[0], f"row {found[key].row} has the same {' and '.join(columns)}")
    return found
