#!/bin/sh
# Installs what is missing, builds the game and starts it. The options are the game's: try --help.
set -eu
root=$(dirname "$0")
(
    cd "$root"
    tools/setup.sh
    [ -f build/release/build.ninja ] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --target fivebanners fivebanners-server fivebanners-drive
) >&2
exec "$root/build/release/bin/fivebanners" "$@"
