"""Runs the packer on a tiny content folder: what it writes, what it clears away and what it refuses."""

import hashlib
import os
import plistlib
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TEXTS = "row\tname\tchinese\tenglish\n0\tfont\t黑\tSans\n"
ART = """
from picture import Picture
def pictures():
    yield Picture("face.png", 10, 6, '<rect width="10" height="6"/>', sheet="faces")
    yield Picture("tall.png", 4, 9, '<rect width="4" height="9"/>', sheet="faces")
"""
TABLES = """
from table import *
def tables():
    yield Table(2, [Row(None, [Defines("role", 1), Refers(PICTURE, "face.png", written=7)]), Row(None, {})])
"""


class PackerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("art/picture.py", (ROOT / "content/art/picture.py").read_text())
        self.write_good_sources()

    def write_good_sources(self):
        self.write("texts/interface.tsv", TEXTS + "2\tcoins\t%d两\t%d coins\n")
        self.write("art/faces.py", ART)
        self.write("tables/tables.py", TABLES.format('[Refers("role", 1)]'))

    def write(self, name, text):
        path = self.folder / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def pack(self, key="key"):
        folders = ["pack", "--content", "content", "--cache", "cache"]
        return subprocess.run(
            [sys.executable, "-B", ROOT / "tools/pack/pack.py", *folders],
            cwd=self.folder,
            env=os.environ | {"FIVEBANNERS_TABLE_KEY": key, "FIVEBANNERS_PICTURE_KEY": key[::-1]},
            capture_output=True,
            text=True,
        )

    def stored(self, name):
        return (self.folder / "pack" / name).read_bytes()

    def plain(self, name, key="key"):
        return bytes((byte + ord(key[i % len(key)])) % 256 for i, byte in enumerate(self.stored(name)))

    def test_writes_tables_sheets_and_their_digests(self):
        self.assertEqual(self.pack().stderr, "")
        self.assertEqual(self.plain("zv001.zvk").decode(), "0,黑\n\n2,%d两\n")
        self.assertEqual(self.plain("fzv002.zvk").decode(), "1,7\n1\n")

        png = self.plain("faces.zvk", "yek")
        width, height = struct.unpack_from(">II", png, 16)
        self.assertIn(b"pHYs" + struct.pack(">IIB", 5669, 5669, 1), png)
        frames = plistlib.loads(self.stored("faces.zvp"))["frames"]
        self.assertEqual(frames["tall.png"], {"x": 2, "y": 2, "width": 8, "height": 18})
        self.assertEqual(frames["face.png"], {"x": 2, "y": 22, "width": 20, "height": 12})
        self.assertEqual((width, height), (24, 36))

        digests = dict(line.split(",") for line in self.plain("zv99.zvk").decode().split())
        self.assertIn("fzv002.zvk", digests)
        self.assertEqual(digests, {name: hashlib.md5(self.stored(name)).hexdigest() for name in digests})

    def test_a_palette_keeps_flat_colours_and_transparency(self):
        body = '<path d="M0 0h1v1H0Z" fill="#d1453b"/><path d="M1 0h1v1H1Z" fill="#00f" opacity=".2"/>'
        picture = f"Picture('flat.png', 3, 1, {body!r}, density=1, paletted=True)"
        self.write("art/flat.py", f"from picture import Picture\ndef pictures(): yield {picture}")
        self.assertEqual(self.pack().stderr, "")
        png = self.plain("flat.zvk", "yek")
        colours, alphas, rows = (png.partition(kind)[2] for kind in (b"PLTE", b"tRNS", b"IDAT"))
        pixels = [(colours[3 * i : 3 * i + 3].hex(), alphas[i]) for i in zlib.decompress(rows)[1:]]
        self.assertEqual(pixels, [("d1453b", 255), ("0000ff", 51), ("000000", 0)])

    def test_follows_its_sources_and_keys_and_leaves_other_files_alone(self):
        self.write("world/shops.tsv", "name\n")
        self.write("help/help-zh.html", "<p>帮助</p>")
        self.pack()
        self.assertEqual(self.stored("world-shops.tsv"), b"name\n")
        self.assertEqual(self.stored("help-zh.html").decode(), "<p>帮助</p>")
        (self.folder / "pack/notes.txt").write_text("mine")
        (self.folder / "content/world/shops.tsv").unlink()
        (self.folder / "content/help/help-zh.html").unlink()
        self.pack()
        self.assertFalse((self.folder / "pack/world-shops.tsv").exists())
        self.assertFalse((self.folder / "pack/help-zh.html").exists())
        self.assertEqual(self.stored("notes.txt"), b"mine")

        self.pack(key="another")
        self.assertIn(b"FIVEBANNERS_TABLE_KEY=another\n", self.stored("settings.env"))
        (self.folder / "pack/fzv002.zvk").unlink()
        self.pack(key="another")
        self.assertEqual(self.plain("fzv002.zvk", "another"), b"1,7\n1\n")

    def test_refuses_what_the_game_would_misread(self):
        def text(row):
            return "texts/interface.tsv", TEXTS + row, "texts/interface.tsv, row 3"

        def table(cells):
            return "tables/tables.py", TABLES.format(cells), "table 2, row 1"

        cases = [
            (*text("1\thello\t好\tWell, hello"), "comma"),
            (*text("1\tcafe\t茶\tCafé"), "2 bytes"),
            (*text("1\ttea\t🍵\tTea"), "4 bytes"),
            (*text("1\tbought\t%s花了%d\t%d for %s"), "placeholders differ"),
            (*text("0\tagain\t黑\tSans"), "already taken"),
            (*text("one\tword\t一\tOne"), "not a whole number"),
            (*table("[1, 2, 3]"), "wider than row 0"),
            (*table('[Refers("role", 2)]'), "there is no role 2"),
            (*table('[Refers(PICTURE, "mask.png")]'), "there is no picture mask.png"),
            ("art/faces.py", ART.replace("tall", "face"), "face.png", "drawn twice"),
            ("art/faces.py", ART.replace("/>", ">"), "faces.png", "XML"),
        ]
        for name, source, place, complaint in cases:
            with self.subTest(complaint):
                self.write_good_sources()
                self.write(name, source)
                result = self.pack()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, f"^pack: .*{place}.*{complaint}")
                self.assertFalse((self.folder / "pack").exists())


if __name__ == "__main__":
    unittest.main()
