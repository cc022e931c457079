#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and run the programs.
set -euo pipefail
paquets=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6printsupport6
         fonts-liberation2 fonts-comic-neue fontconfig xvfb xauth poppler-utils
         qt6-translations-l10n
         # a face for the letters the Liberation faces lack (Georgian, Armenian),
         # which the labels draw from it
         fonts-dejavu-core
         # the window tests on a real X display: a window manager, xprop and xwininfo,
         # and the mouse and keyboard of the X server (xdotool)
         openbox x11-utils xdotool)
manque=()
for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manque+=("$p")
done
if [ ${#manque[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${manque[@]}" >/dev/null
fi
