"""Mistakes in content/tables/ must stop the packer with a complaint that says where they are."""

import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "content/tables"
sys.dont_write_bytecode = True
sys.path[:0] = [str(ROOT / "tools/pack"), str(SOURCES)]

import table  # noqa: E402
import tables  # noqa: E402
import tsv  # noqa: E402

PICTURES = [f"role{n}.png" for n in range(101, 200)] + [f"k{n:02d}_01.png" for n in range(1, 20)]

# The source, a piece of it, what takes its place, and what the complaint must say.
MISTAKES = [
    ("roles.tsv", "\n2\t", "\n3\t", "roles.tsv, row .*must be 2"),
    ("skill_lists.tsv", "\n105\t", "\n905\t", "roles.tsv, row .*no skill kind 105"),
    ("skill_lists.tsv", "\tPoke,", "\tPrance,", 'column moves: there is no move "Prance"'),
    ("skill_lists.tsv", "\tPoke,", "\t-,", "the first skill must be free"),
    ("skill_lists.tsv", "\tPoke,", "\tSpare,", "the first skill must be free, open to enemies"),
    ("skill_moves.tsv", "\tslash\n", "\tglitter\n", "skill_moves.tsv, row .*column effect"),
    ("talk_offers.tsv", "%d coins", "coins", "talk_offers.tsv, row .*names its sum"),
    ("story_campaign.tsv", "create\t1\t16", "create\t1\t99", "story_campaign.tsv, row .*no role 99"),
    ("story_campaign.tsv", "0\tcreate\t0", "0\tcreate\t2", "must begin by creating slot 0"),
    ("story_campaign.tsv", "0\tpause", "0\tcreate\t2\t5\t0\t0\tleft", "the script would stop here"),
    ("story_campaign.tsv", "0\tpause", "0\thide\t1", "no figure is on show"),
    ("story_watch.tsv", "3\tadvance\n", "", "ends with an advance"),
]


def pack_with(file, piece, replacement):
    read = tsv.read
    with tempfile.TemporaryDirectory() as folder:
        changed = Path(folder) / file
        changed.write_text((SOURCES / file).read_text("utf-8").replace(piece, replacement, 1), "utf-8")
        with mock.patch("tsv.read", lambda path: read(changed if path.name == file else path)):
            table.check(list(tables.tables()), PICTURES)


class TableSources(unittest.TestCase):
    def test_the_sources_pass_as_they_are(self):
        table.check(list(tables.tables()), PICTURES)

    def test_mistakes_are_named(self):
        for *mistake, complaint in MISTAKES:
            with self.subTest(mistake), self.assertRaisesRegex(tsv.ContentError, complaint):
                pack_with(*mistake)


if __name__ == "__main__":
    unittest.main()
