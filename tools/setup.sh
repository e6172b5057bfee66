#!/bin/sh
# Installs what is missing of packages.txt on Debian 12. Elsewhere it only says what is needed.
set -eu
cd "$(dirname "$0")/.."

missing=
for package in $(cat packages.txt); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

system=$(. /etc/os-release 2>/dev/null && echo "${ID:-} ${VERSION_ID:-}") || true
if [ "$system" != "debian 12" ]; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs these packages, or your"
    echo "system's own for the same:$missing"
    exit 0
fi

sudo=
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo. As root, run: apt-get install$missing"
        exit 1
    fi
    sudo=sudo
fi
echo "Installing:$missing"
# One unreachable source need not stop the packages that the others have.
$sudo apt-get update -qq || true
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing </dev/null
