"""Builds the content pack from content/: enciphered tables and pictures, frame lists, sounds and fonts."""

import argparse
import hashlib
import importlib
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import render
import table
from store import PackFolder, cached, digest
from tsv import ContentError

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parents[1]
LONGEST_KEY = 127
SYSTEM_FILES = {
    "RobotoCondensed-Regular.ttf": "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf",
    "wqy-microhei.ttc": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "licence-roboto.txt": "/usr/share/doc/fonts-roboto-unhinted/copyright",
    "licence-wqy-microhei.txt": "/usr/share/doc/fonts-wqy-microhei/copyright",
    "licence-apache-2.0.txt": "/usr/share/common-licenses/Apache-2.0",
}
ENCODER = ("lame", "--quiet", "-V5")
CHECKED_BYTES = 1_500_000  # what the game can digest at launch in a few milliseconds


def read_settings(path):
    """The file's NAME=value lines. An environment variable of the same name wins."""
    lines = [line for line in path.read_text().splitlines() if "=" in line and not line.startswith("#")]
    settings = {name: os.environ.get(name, value) for name, value in (line.split("=", 1) for line in lines)}
    for name in ("FIVEBANNERS_PICTURE_KEY", "FIVEBANNERS_TABLE_KEY", "FIVEBANNERS_LINE_KEY"):
        if not 0 < len(settings.get(name, "").encode()) <= LONGEST_KEY:
            raise ContentError(f"{path.name}: {name} must have 1 to {LONGEST_KEY} bytes")
    return settings


def encipher(data, key):
    """Takes the key's bytes, over and over, from the data's."""
    key, result = key.encode(), bytearray(data)
    for start, key_byte in enumerate(key):
        shifted = bytes((byte - key_byte) % 256 for byte in range(256))
        result[start :: len(key)] = data[start :: len(key)].translate(shifted)
    return bytes(result)


def sources_digest(*folders):
    paths = [p for f in folders for p in sorted(f.rglob("*")) if p.is_file() and p.suffix != ".pyc"]
    return digest(*(part for path in paths for part in (path.name, path.read_bytes())))


def content_module(folder):
    """The script that has its folder's name, such as tables/tables.py; None if there is none."""
    if not (folder / f"{folder.name}.py").exists():
        return None
    if str(folder) not in sys.path:
        sys.path.insert(0, str(folder))
    return importlib.import_module(folder.name)


def mp3(folder, name):
    wave = content_module(folder).wave(name)
    # Only in a file, not in a pipe, can the encoder note its padding, which lets a tune loop without a gap.
    with tempfile.NamedTemporaryFile() as encoded:
        subprocess.run([*ENCODER, "-", encoded.name], input=wave, check=True)
        return encoded.read()


def start_sounds(pool, folder, cache):
    """sound/sound.py lists the files with `names()`, and gives each as WAV with `wave(name)`."""
    module = content_module(folder)
    sources = digest(ENCODER, sources_digest(folder))
    names = module.names() if module else []
    return {name: pool.submit(cached, cache, digest(name, sources), mp3, folder, name) for name in names}


def draw(pool, folder):
    sys.path.insert(0, str(folder))  # the workers answer with the folder's own Picture class
    jobs = [pool.submit(render.pictures_of, folder, name) for name in render.art_modules(folder)]
    return [picture for job in jobs for picture in job.result()]


def table_files(content, picture_names, key):
    module = content_module(content / "tables")
    tables = [table.text_table(content / "texts/interface.tsv"), *(module.tables() if module else [])]
    table.check(tables, picture_names)
    return {
        each.file_name(language): encipher(each.text(language).encode(), key)
        for each in tables
        for language in table.LANGUAGES
    }


def picture_files(pool, images, cache, key):
    recipe = digest(*((TOOLS / name).read_bytes() for name in ("render.py", "palette.py")))
    jobs = {
        image.name: pool.submit(cached, cache, digest(image, recipe), render.png, image)
        for image in sorted(images, key=lambda image: -len(image.svg))  # the slowest first
    }
    files = {f"{image.name[:-3]}zvp": image.frame_list() for image in images if image.frames}
    return files | {f"{name[:-3]}zvk": encipher(job.result(), key) for name, job in jobs.items()}


def checksum_list(tables, pictures):
    """Every table, then as many of the smaller picture files as do not hold up the launch."""
    checked = dict(tables)
    room = CHECKED_BYTES - sum(len(data) for data in tables.values())
    for name in sorted(pictures, key=lambda name: (len(pictures[name]), name)):
        room -= len(pictures[name])
        if room >= 0:
            checked[name] = pictures[name]
    return "".join(f"{name},{hashlib.md5(data).hexdigest()}\n" for name, data in checked.items()).encode()


def build(content, settings, cache):
    """Every file of the pack, as bytes by name."""
    table_key = settings["FIVEBANNERS_TABLE_KEY"]
    with ProcessPoolExecutor() as pool:
        sounds = start_sounds(pool, content / "sound", cache)
        images = render.images(draw(pool, content / "art"))
        names = [name for image in images for name in (image.name, *(image.frames or ()))]
        tables = table_files(content, names, table_key)
        pictures = picture_files(pool, images, cache, settings["FIVEBANNERS_PICTURE_KEY"])
        if clashes := tables.keys() & pictures.keys():
            raise ContentError(f"art: a picture would take the place of the table {min(clashes)}")
        files = tables | pictures | {name: job.result() for name, job in sounds.items()}
    files["zv99.zvk"] = encipher(checksum_list(tables, pictures), table_key)
    files["settings.env"] = "".join(f"{name}={value}\n" for name, value in settings.items()).encode()
    files |= {f"world-{path.name}": path.read_bytes() for path in (content / "world").glob("*.tsv")}
    files |= {path.name: path.read_bytes() for path in (content / "help").glob("*.*")}
    return files | {name: Path(path).read_bytes() for name, path in SYSTEM_FILES.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pack", type=Path, help="the folder to build")
    parser.add_argument("--content", type=Path, default=ROOT / "content", help="the sources")
    parser.add_argument("--settings", type=Path, default=ROOT / "settings.env")
    parser.add_argument(
        "--cache",
        type=Path,
        default=os.environ.get("FIVEBANNERS_PACK_CACHE") or ROOT / "build/pack-cache",
        help="keeps rendered pictures and sounds (default: $FIVEBANNERS_PACK_CACHE, or build/pack-cache)",
    )
    options = parser.parse_args()
    try:
        settings = read_settings(options.settings)
        sources = digest(settings, sources_digest(options.content, TOOLS))
        folder = PackFolder(options.pack)
        if not folder.is_made_from(sources):
            folder.replace(build(options.content.resolve(), settings, options.cache), sources)
    except (ContentError, OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"pack: {error}")


if __name__ == "__main__":
    main()
