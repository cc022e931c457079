#!/usr/bin/env bash
# Writes the installation settings of a program folder once: the code of the
# initial teacher password "ecole" (the teacher changes it at once) and a
# random installation value added to pupil codes. An existing file is kept,
# so that the pupils' codes and the password stay what they were.
set -euo pipefail
dossier="${1:?usage: installation.sh <program folder>}"
fichier="$dossier/installation.dat"
mkdir -p "$dossier"
if [ -e "$fichier" ]; then
    exit 0
fi
# Code of a password: 7 x the sum of (character code x position).
mot_de_passe="ecole"
somme=0
for ((i = 0; i < ${#mot_de_passe}; i++)); do
    c=$(printf '%d' "'${mot_de_passe:i:1}")
    somme=$((somme + c * (i + 1)))
done
code=$((7 * somme))
valeur=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 9000 + 1000 ))
tmp="$(mktemp "$dossier/.installation.XXXXXX")"
printf '# Installation settings of this program folder\r\ncode_professeur_initial=%d\r\nvaleur_installation=%d\r\n' \
    "$code" "$valeur" > "$tmp"
mv -n "$tmp" "$fichier"
rm -f "$tmp"
