#!/usr/bin/env bash
# Sets up, builds the programs (not the tests), prepares the program folder
# and starts Pyx32fr from it; without a screen, on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh programmes
bash scripts/prepare.sh
dossier="${PYX_DOSSIER_PROGRAMME:-build/programme}"

# The account's runtime folder, where Pyx32fr keeps the lock of its one copy.
execution="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"

# Pyx32fr ends at once, silently, when a copy of it runs already for this
# account: rather than start it for nothing, say so.
verrou="$execution/Pyx32fr.lock"
if [ -r "$verrou" ]; then
    pid=$(head -n 1 "$verrou" 2>/dev/null || true)
    if [[ "$pid" =~ ^[0-9]+$ ]] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Pyx32fr ]; then
        echo "Pyx32fr est déjà ouvert pour ce compte (processus $pid) : rien n'est lancé."
        exit 1
    fi
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No screen: a virtual one, the first free display from :99 on. Its key
    # is kept in a known file of the account, so that a screenshot or a VNC
    # viewer can reach it.
    n=99
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    mkdir -p -m 700 "$execution"
    cle="$execution/ecran-$n.xauth"
    echo "Pas d'écran : Pyx32fr s'ouvre dans l'écran virtuel :$n (clé $cle). Pour le voir :" \
         "DISPLAY=:$n XAUTHORITY=$cle import -window root ecran.png"
    exec xvfb-run -n "$n" -f "$cle" -s "-screen 0 1280x1024x24" "$dossier/Pyx32fr" "$@"
fi
exec "$dossier/Pyx32fr" "$@"
