#!/usr/bin/env bash
# Measures the programs' speed and memory in one run and prints each figure
# beside its floor, the plainest work of the same kind, with the ratio:
#   - launch to the first window (the about box) and to the main window (the
#     about box answered at once), against a bare Qt window built for the
#     purpose; resident memory once the main window shows, against the same;
#   - the text pipeline on the 1700-byte test text, against a copy of the
#     text with a count of its word characters;
#   - the first layouts of new wrapped labels on pieces of a reading text,
#     against a plain word-wrapped Qt label on the same pieces, in the
#     thread's processor time;
#   - the roster import, the three pupil lists and the export with 30 000
#     pupils, against plain reads and writes of the same bytes; each list
#     opened first in a program just started (one process a figure) and
#     reopened in one program; the group results again for a class whose
#     names are in capitals and whose lines are written smaller than the
#     list's own size (the figure fails when they are not).
# The windows are timed on a virtual display (Xvfb) from the start of the
# program to the first paint of the window. Each figure is the median of
# several runs (BENCH_FOIS, 9 by default); the machine should be otherwise idle.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
fois="${BENCH_FOIS:-9}"
eleves=30000

# The watcher needs the X headers of the damage and test extensions.
paquets=(xvfb libx11-dev libxdamage-dev libxtst-dev)
manque=()
for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manque+=("$p")
done
if [ ${#manque[@]} -gt 0 ]; then
    if [ "$(id -u)" != 0 ]; then
        echo "Il manque les paquets ${manque[*]} (apt-get install en root)." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${manque[@]}" >/dev/null
fi

bash scripts/build.sh programmes fenetre_nue mesures guetteur >/dev/null

# Everything the runs write goes into a folder of their own: the program
# folder, the data folder (the about box writes screen.dat) and the runtime
# folder (a single-instance lock left by a run is never in the next one's way).
travail="$(mktemp -d)"
xvfb_pid=""
finir() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$travail"
}
trap finir EXIT
export XDG_DATA_HOME="$travail/donnees"
mkdir -p "$XDG_DATA_HOME"
PYX_DOSSIER_PROGRAMME="$travail/programme" bash scripts/prepare.sh >/dev/null

n=150
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$n"
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
done

mediane() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
champ() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

# The start-up figures, the bare window and the program in turn.
nue=build/bench/fenetre_nue
pyx="$travail/programme/Pyx32fr"
: >"$travail/nue.txt"
: >"$travail/nue_ecran.txt"
: >"$travail/pyx.txt"
# A first start of each, not counted, brings the libraries and fonts into
# the cache as on a machine in use.
export XDG_RUNTIME_DIR="$(mktemp -d "$travail/execution.XXXXXX")"
build/bench/guetteur -- "$nue" >/dev/null 2>&1 || true
build/bench/guetteur --repondre -- "$pyx" >/dev/null 2>&1 || true
for _ in $(seq "$fois"); do
    export XDG_RUNTIME_DIR="$(mktemp -d "$travail/execution.XXXXXX")"
    build/bench/guetteur -- "$nue" 2>/dev/null >>"$travail/nue.txt"
    build/bench/guetteur -- "$nue" --plein-ecran 2>/dev/null >>"$travail/nue_ecran.txt"
    build/bench/guetteur --repondre -- "$pyx" 2>/dev/null >>"$travail/pyx.txt"
done
nue_fenetre=$(champ premiere_ms <"$travail/nue.txt" | mediane)
nue_memoire=$(champ rss_ko <"$travail/nue.txt" | mediane)
ecran_fenetre=$(champ premiere_ms <"$travail/nue_ecran.txt" | mediane)
ecran_memoire=$(champ rss_ko <"$travail/nue_ecran.txt" | mediane)
pyx_fenetre=$(champ premiere_ms <"$travail/pyx.txt" | mediane)
pyx_principale=$(champ principale_ms <"$travail/pyx.txt" | mediane)
pyx_memoire=$(champ rss_ko <"$travail/pyx.txt" | mediane)

# The figures measured inside one program: "<name> <measure_us> <floor_us>".
mesures=build/bench/mesures
{
    "$mesures" texte tests/core/data/texte_1700.txt
    "$mesures" etiquettes tests/core/data/texte_1700.txt
    "$mesures" listes "$eleves"
    "$mesures" export "$eleves"
    # The import is given two minutes; past them it is reported unfinished.
    r=0
    timeout 120 "$mesures" import "$eleves" || r=$?
    if [ "$r" = 124 ]; then echo "import -1 -1"; elif [ "$r" != 0 ]; then echo "import -2 -2"; fi
} 2>/dev/null >"$travail/mesures.txt"

# The first opening of each list, one started program a figure; a run that
# fails leaves its figure out.
listes=(liste_eleves liste_changer_eleve liste_resultats_groupe liste_resultats_majuscules)
: >"$travail/premieres.txt"
for _ in $(seq "$fois"); do
    for l in "${listes[@]}"; do
        "$mesures" premiere "$eleves" "$l" 2>/dev/null >>"$travail/premieres.txt" || true
    done
done
for l in "${listes[@]}"; do
    m=$(awk -v n="${l}_premiere" '$1 == n {print $2}' "$travail/premieres.txt" | mediane)
    p=$(awk -v n="${l}_premiere" '$1 == n {print $3}' "$travail/premieres.txt" | mediane)
    echo "${l}_premiere ${m:--2} ${p:--2}" >>"$travail/mesures.txt"
done

# A label padded to 44 characters (not bytes: the labels have accents).
colonne() { printf '%s%*s' "$1" $((44 - ${#1})) ''; }
ligne() { # label, measure, floor, unit, divisor, goal
    colonne "$1"
    awk -v m="$2" -v p="$3" -v u="$4" -v d="$5" -v o="$6" 'BEGIN {
        if (m == -1) { printf " %12s %12s %8s  %s\n", "> 2 min", "", "", o; exit }
        if (m == "" || m < 0) { printf " %12s %12s %8s  %s\n", "échec", "", "", o; exit }
        printf " %9.1f %s %9.1f %s %8.2f  %s\n", m / d, u, p / d, u, m / p, o }'
}
valeur() { awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$travail/mesures.txt"; }

echo
colonne ""
printf " %12s %12s %8s  %s\n" "mesure" "plancher" "rapport" "objectif"
ligne "Lancement -> première fenêtre" "$pyx_fenetre" "$nue_fenetre" ms 1 "rapport <= 1,1"
ligne "Lancement -> fenêtre principale" "$pyx_principale" "$nue_fenetre" ms 1 "rapport <= 1,3"
ligne "Mémoire résidente, fenêtre principale" "$pyx_memoire" "$nue_memoire" Mo 1024 "rapport <= 1,15"
# The main window covers the screen: the same two figures against a bare
# window of that size, to tell what the size alone costs.
ligne "  les mêmes, contre une fenêtre plein écran" "$pyx_principale" "$ecran_fenetre" ms 1 "(lancement)"
ligne "" "$pyx_memoire" "$ecran_memoire" Mo 1024 "(mémoire)"
ligne "Chaîne du texte (1700 octets)" "$(valeur texte 2)" "$(valeur texte 3)" µs 1 "rapport <= 20"
ligne "Étiquettes coupées, premières mises en page" "$(valeur etiquettes 2)" "$(valeur etiquettes 3)" µs 1 "rapport <= 5"
ligne "  le texte et la largeur les plus lents" "$(valeur etiquettes_pire 2)" "$(valeur etiquettes_pire 3)" µs 1 "rapport <= 5"
ligne "Import de $eleves noms" "$(valeur import 2)" "$(valeur import 3)" ms 1000 "< 1 s"
for l in "${listes[@]}"; do
    case "$l" in
        liste_eleves) titre="Liste des élèves (barre), $eleves élèves" ;;
        liste_changer_eleve) titre="Liste des élèves (menu), $eleves élèves" ;;
        liste_resultats_groupe) titre="Résultats du groupe, $eleves élèves" ;;
        *) titre="" ;;
    esac
    if [ -n "$titre" ]; then
        echo "$titre"
        ligne "  première ouverture" "$(valeur "${l}_premiere" 2)" "$(valeur "${l}_premiere" 3)" ms 1000 "< 100 ms"
        ligne "  rouverte" "$(valeur "$l" 2)" "$(valeur "$l" 3)" ms 1000 "< 100 ms"
    else
        # Beside the figures above: the same window, its lines written smaller.
        echo "  noms en capitales, lignes écrites plus petit"
        ligne "    première ouverture" "$(valeur "${l}_premiere" 2)" "$(valeur "${l}_premiere" 3)" ms 1000 "< 100 ms"
        ligne "    rouverte" "$(valeur "$l" 2)" "$(valeur "$l" 3)" ms 1000 "< 100 ms"
    fi
done
ligne "Export .xls, $eleves élèves" "$(valeur export 2)" "$(valeur export 3)" ms 1000 "< 100 ms"
echo
echo "Planchers : une fenêtre Qt nue (une ligne de texte) ; une copie du texte avec le compte de ses"
echo "caractères de mot ; une QLabel à retour à la ligne sur les mêmes morceaux de 100 à 3000 caractères,"
echo "de 100 à 700 pixels de large (étiquettes, la première hauteur pour une largeur d'une étiquette neuve,"
echo "en temps de processeur du fil, que la charge de la machine ne change pas) ;"
echo "la lecture du fichier du groupe (listes), la lecture de la liste et l'écriture"
echo "du fichier du groupe (import), la lecture du groupe et l'écriture de l'export mise sur le disque (export)."
echo "Listes : première ouverture dans un programme qui vient de démarrer (sa fenêtre principale montrée,"
echo "un lancement par mesure), puis rouverte dans le même programme ; les résultats du groupe aussi pour"
echo "une classe aux noms en capitales, dont les lignes sont écrites plus petit que la taille de la liste."
echo "Médianes de $fois lancements ; écran virtuel $DISPLAY de 1280 x 1024."
