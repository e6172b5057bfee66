"""The role table, from roles.tsv, and the texts of the special abilities, from specials.tsv."""

import re

from table import PICTURE, Defines, Refers, Row
from table_terms import KINDS, STRIKES, keyed, source, words
from tsv import ContentError

# The game keeps the abilities in one order and their gains in another.
ABILITIES = ("attack", "defence", "magic attack", "magic defence", "ranged attack", "ranged defence",
             "knowledge", "speed", "luck")
GAINS = ("knowledge", "attack", "defence", "ranged attack", "ranged defence", "magic attack", "magic defence",
         "speed", "luck")
SPECIAL_COUNT = 12
ROW_TO_PICTURE = 100  # a role's picture number and its skill kind are its row plus this
SOUND_OF_WINNING, SOUND_OF_FALLING = 9, 8  # played when the role, as an enemy, ends a duel


def roles():
    special_names = list(keyed(source("specials.tsv"), "name"))
    rows = [_role(record, row, special_names) for row, record in enumerate(source("roles.tsv"), start=1)]
    return [Row(None, list(range(len(rows[0].cells)))), *rows]


def specials():
    records = source("specials.tsv")
    if len(records) != SPECIAL_COUNT:
        raise ContentError(f"tables/specials.tsv: the game needs {SPECIAL_COUNT} rows, not {len(records)}")
    rows = [Row(each, [row, words(each), words(each, "about")]) for row, each in enumerate(records, start=1)]
    return [Row(None, ["row", "name", "about"]), *rows]


def _role(record, row, special_names):
    if record.integer("row") != row:
        raise record.error("row", f"the rows count up from 1, so this one must be {row}")
    picture = skill_kind = row + ROW_TO_PICTURE
    level, experience, fame, party, unused = 1, 0, 0, 0, 0
    equipment, persuasion = [0] * 5, [0] * 4
    return Row(record, [
        Defines("role", row),
        Refers(PICTURE, f"role{picture}.png", written=picture),
        words(record),
        Refers("skill kind", skill_kind),
        level,
        record.choice("kind", KINDS),
        *(_ability(record, name)[0] for name in ABILITIES),
        *equipment,
        record.choice("strike", STRIKES),
        experience,
        fame,
        row,  # whose gains and growth rate the role has
        party,
        *persuasion,
        SOUND_OF_WINNING,
        SOUND_OF_FALLING,
        *_special_ranks(record, special_names),
        words(record, "opening"),
        unused,
        *(_ability(record, name)[1] for name in GAINS),
    ])


def _ability(record, column):
    """The value at level 1 and the gain at every level."""
    match = re.fullmatch(r"(\d+)\+(\d+)", record[column])
    if not match:
        raise record.error(column, f'"{record[column]}" is not a value and a gain, such as 15+2')
    return int(match[1]), int(match[2])


def _special_ranks(record, special_names):
    named = record["specials"].split()
    for name in named:
        if name not in special_names:
            raise record.error("specials", f"there is no special ability {name}")
    return [named.count(name) for name in special_names]
