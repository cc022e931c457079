#!/usr/bin/env bash
# Writes the installation settings of a program folder once: the code of the
# initial teacher password ("ecole", or the one given in PYX_MOT_DE_PASSE) and
# a random installation value added to pupil codes. An existing file is kept,
# so that the pupils' codes and the password stay what they were.
set -euo pipefail
dossier="${1:?usage: installation.sh <program folder>}"
fichier="$dossier/installation.dat"
mkdir -p "$dossier"
if [ -e "$fichier" ]; then
    exit 0
fi
# Code of a password: 7 x the sum of (character code x position).
mot_de_passe="${PYX_MOT_DE_PASSE:-ecole}"
if [ -z "$mot_de_passe" ] || ! printf '%s' "$mot_de_passe" | LC_ALL=C grep -q '^[ -~]*$'; then
    echo "Le mot de passe initial doit être fait de lettres, chiffres et signes sans accent." >&2
    exit 1
fi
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
