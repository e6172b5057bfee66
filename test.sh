#!/bin/sh
# Installs what is missing, builds everything and runs every test.
#   ./test.sh [PRESET [CMAKE OPTIONS...]]      the preset is release (the default) or asan
set -eu
cd "$(dirname "$0")"
preset=${1:-release}
[ $# -eq 0 ] || shift

tools/setup.sh
cmake --preset "$preset" --log-level=WARNING "$@"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
