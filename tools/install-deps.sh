#!/bin/sh
# Installs the Debian packages of tools/debian-packages.txt that are missing.
# `apt-get update` runs only when something has to be installed.
set -e
cd "$(dirname "$0")"
missing=""
for p in $(grep -v '^#' debian-packages.txt); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
