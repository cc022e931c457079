#!/usr/bin/env bash
# Configures and builds everything into build/ (a list of targets may be given).
set -euo pipefail
cd "$(dirname "$0")/.."
lanceur=()
# A compiler cache, where the machine has one, makes rebuilds after small changes quick.
if command -v ccache >/dev/null 2>&1; then
    lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanceur[@]}" >/dev/null
if [ $# -gt 0 ]; then
    cmake --build build --parallel "$(nproc)" --target "$@"
else
    cmake --build build --parallel "$(nproc)"
fi
