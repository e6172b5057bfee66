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
FIVEBANNERS_SHOWCASE="$shots" build/release/tests/journeys-tests --gtest_filter='Showcase.*' --gtest_brief=1
python3 - "$shots" docs/screenshots <<'PYTHON'
import pathlib
import sys

sys.path.insert(0, "tools/pack")
from palette import reduced

source, target = map(pathlib.Path, sys.argv[1:])
for shot in sorted(source.glob("*.png")):
    (target / shot.name).write_bytes(reduced(shot.read_bytes()))
    print(target / shot.name)
PYTHON
