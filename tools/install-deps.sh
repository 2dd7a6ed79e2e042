#!/bin/sh
# Installs the Debian packages of the given lists (default: what building and
# playing need, debian-packages.txt) that are missing. `apt-get update` runs
# only when something has to be installed.
#   tools/install-deps.sh                      build and play
#   tools/install-deps.sh --with-tests         the test tools too
set -e
cd "$(dirname "$0")"
lists="debian-packages.txt"
[ "$1" = "--with-tests" ] && lists="$lists debian-packages-test.txt"
missing=""
for p in $(cat $lists | grep -v '^#'); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
