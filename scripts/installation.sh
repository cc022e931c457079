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
# Code of a password: 7 x the sum of (character code x position), each
# product kept as a 16-bit value and the code as a 32-bit one, as the
# program computes it when the password is typed.
mot_de_passe="${PYX_MOT_DE_PASSE:-ecole}"
if [ -z "$mot_de_passe" ] || ! printf '%s' "$mot_de_passe" | LC_ALL=C grep -q '^[ -~]*$'; then
    echo "Le mot de passe initial doit être fait de lettres, chiffres et signes sans accent." >&2
    exit 1
fi
somme=0
for ((i = 0; i < ${#mot_de_passe}; i++)); do
    c=$(printf '%d' "'${mot_de_passe:i:1}")
    produit=$(( ((c * (i + 1) + 32768) % 65536 + 65536) % 65536 - 32768 ))
    somme=$((somme + produit))
done
code=$(( ((7 * somme + 2147483648) % 4294967296 + 4294967296) % 4294967296 - 2147483648 ))
if [ "$code" -le 0 ]; then
    echo "Ce mot de passe ne peut pas servir : choisissez-en un plus court." >&2
    exit 1
fi
valeur=$(( $(od -An -N2 -tu2 /dev/urandom | tr -d ' ') % 9000 + 1000 ))
tmp="$(mktemp "$dossier/.installation.XXXXXX")"
printf '# Installation settings of this program folder\r\ncode_professeur_initial=%d\r\nvaleur_installation=%d\r\n' \
    "$code" "$valeur" > "$tmp"
# mktemp makes the file private; the program runs under every user's account.
chmod 644 "$tmp"
mv -n "$tmp" "$fichier"
rm -f "$tmp"
