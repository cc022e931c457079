#!/usr/bin/env bash
# Sets up, builds the programs (not the tests), prepares the program folder
# and starts Pyx32fr from it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh programmes
bash scripts/prepare.sh
dossier="${PYX_DOSSIER_PROGRAMME:-build/programme}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No screen: a virtual one, the first free display from :99 on, that a
    # screenshot or a VNC viewer can show.
    n=99
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    echo "Pas d'écran : le programme tourne dans l'écran virtuel :$n (voir README)."
    exec xvfb-run -n "$n" -s "-screen 0 1280x1024x24" "$dossier/Pyx32fr" "$@"
fi
exec "$dossier/Pyx32fr" "$@"
