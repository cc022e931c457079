#!/usr/bin/env bash
# Prepares the program folder build/programme: the executables beside the
# data they ship with, and the installation settings written once.
set -euo pipefail
cd "$(dirname "$0")/.."
dest=build/programme
mkdir -p "$dest"
for exe in Pyx32fr Morvane Kestrane; do
    [ -f "build/$exe" ] && cp -f "build/$exe" "$dest/"
done
if [ -d resources/programme ]; then
    cp -rn resources/programme/. "$dest/"
fi
# The help file of the French edition goes to the edition folder of the
# user's data folder.
aide="${XDG_DATA_HOME:-$HOME/.local/share}/ostrade/Pyx32fr"
mkdir -p "$aide"
cp -f resources/aide/aide_pyx32fr.html "$aide/"
if [ -x scripts/installation.sh ]; then
    scripts/installation.sh "$dest"
fi
echo "Dossier du programme : $(pwd)/$dest"
