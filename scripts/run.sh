#!/usr/bin/env bash
# Sets up, builds, prepares the program folder and starts Pyx32fr from it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
bash scripts/prepare.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/programme/Pyx32fr "$@"
fi
exec build/programme/Pyx32fr "$@"
