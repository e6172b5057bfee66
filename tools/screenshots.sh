#!/bin/sh
# Takes the pictures of the README anew from the current build, in docs/screenshots, by playing the game to
# each screen (the journeys' Showcase suite), and reduces them to 256 colours.
#   tools/screenshots.sh
set -eu
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target journeys-tests

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
FIVEBANNERS_SHOTS="$shots" build/release/tests/journeys-tests --gtest_filter='Showcase.*' --gtest_brief=1
python3 - "$shots" docs/screenshots <<'PYTHON'
import pathlib
import sys

sys.path.insert(0, "tools/pack")
from palette import reduced

source, target = map(pathlib.Path, sys.argv[1:])
# showcase-NAME-en.png becomes NAME.png.
for shot in sorted(source.glob("showcase-*.png")):
    name = shot.stem.removeprefix("showcase-").rsplit("-", 1)[0] + ".png"
    (target / name).write_bytes(reduced(shot.read_bytes()))
    print(target / name)
PYTHON
