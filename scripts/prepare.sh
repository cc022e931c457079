#!/usr/bin/env bash
# Prepares the program folder (build/programme, or the folder named in
# PYX_DOSSIER_PROGRAMME): the executables beside the data they ship with, the
# help file where every account finds it, and the installation settings
# written once.
set -euo pipefail
cd "$(dirname "$0")/.."
dest="${PYX_DOSSIER_PROGRAMME:-build/programme}"
mkdir -p "$dest"
# The executables go in stripped: the debug information (nine tenths of a
# build's executable) stays in build/, for a debugger pointed there. Each is
# written beside its place and renamed over it, so that a copy running from
# the folder is not disturbed.
for exe in Pyx32fr Morvane Kestrane; do
    if [ -f "build/$exe" ]; then
        if command -v strip >/dev/null 2>&1; then
            strip --strip-all -o "$dest/.$exe.nouveau" "build/$exe"
        else
            cp -f "build/$exe" "$dest/.$exe.nouveau"
        fi
        chmod 755 "$dest/.$exe.nouveau"
        mv -f "$dest/.$exe.nouveau" "$dest/$exe"
    fi
done
if [ -d resources/programme ]; then
    cp -rn resources/programme/. "$dest/"
fi
# The help files (the main program's, and the quiz editor's page that the
# authoring utility shows): the program folder keeps a copy; as root it also goes to the
# machine's shared data folder, where every account looks first, otherwise
# into the data folder of the account that prepares the folder.
cp -f resources/aide/aide_pyx32fr.html resources/aide/aide_quiz.html "$dest/"
if [ "$(id -u)" = 0 ]; then
    aide=/usr/local/share/ostrade/Pyx32fr
else
    aide="${XDG_DATA_HOME:-$HOME/.local/share}/ostrade/Pyx32fr"
fi
mkdir -p "$aide"
cp -f resources/aide/aide_pyx32fr.html resources/aide/aide_quiz.html "$aide/"
chmod -R a+rX "$aide"
# A new folder gets its default group, the empty "inconnue.qtx", once, with
# the installation settings: the programs never make a group file by reading
# one, so that a group deleted on one machine stays deleted on the others,
# and a later preparation leaves the groups as the teacher keeps them. (A
# start that finds its default group gone makes "inconnue.qtx" again, empty,
# when it is missing: results need a group to be saved in.)
if [ ! -e "$dest/installation.dat" ] && [ -z "$(find "$dest" -maxdepth 1 -iname inconnue.qtx -print -quit)" ]; then
    : > "$dest/inconnue.qtx"
fi
build/installer_pyx32fr "$dest"
# Every account of the school works in this folder: it belongs to the group
# pyx32fr, which the machine's accounts join; the set-group-ID bit gives every
# file made in it that group, and the programs make their files group-writable.
if [ "$(id -u)" = 0 ]; then
    getent group pyx32fr >/dev/null || groupadd --system pyx32fr
    while IFS=: read -r compte _ uid _; do
        if [ "$uid" -ge 1000 ] && [ "$uid" -lt 60000 ]; then
            usermod -a -G pyx32fr "$compte"
        fi
    done < /etc/passwd
    chgrp -R pyx32fr "$dest"
    find "$dest" -type d -exec chmod 2775 {} +
    # Data files are shared; the programs and the installation settings are not
    # for the accounts to change.
    find "$dest" -type f ! -name Pyx32fr ! -name Morvane ! -name Kestrane ! -name installation.dat -exec chmod g+rw {} +
fi
echo "Dossier du programme : $(cd "$dest" && pwd)"
