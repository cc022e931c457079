#!/usr/bin/env bash
# Runs one test program on a virtual X display of its own, as a school
# machine shows the windows: "sans_wm" with no window manager, "openbox"
# under openbox. Usage: sous_x11.sh sans_wm|openbox program [arguments...]
#
# Each run starts its own Xvfb on a free display (the server picks it and
# says which), reachable only through a local socket and a cookie of its
# own, so that runs side by side never meet. Whatever happens, the servers
# it started are stopped and its files removed. A display or a window
# manager that does not come up fails the run, with the reason.
set -u

cas="${1:-}"
shift || true
if [ "$cas" != sans_wm ] && [ "$cas" != openbox ] || [ $# -eq 0 ]; then
    echo "usage : sous_x11.sh sans_wm|openbox programme [arguments...]" >&2
    exit 2
fi

echec() {
    echo "sous_x11 ($cas) : $*" >&2
    exit 1
}

for outil in Xvfb xauth xprop; do
    command -v "$outil" >/dev/null 2>&1 || echec "$outil est introuvable (scripts/setup.sh l'installe)."
done
if [ "$cas" = openbox ] && ! command -v openbox >/dev/null 2>&1; then
    echec "openbox est introuvable (scripts/setup.sh l'installe)."
fi

dossier=$(mktemp -d "${TMPDIR:-/tmp}/sous_x11.XXXXXX") || echec "pas de dossier temporaire."
pid_serveur=""
pid_gestionnaire=""
pid_test=""

nettoyer() {
    local p
    for p in "$pid_test" "$pid_gestionnaire" "$pid_serveur"; do
        if [ -n "$p" ] && kill -0 "$p" 2>/dev/null; then
            kill "$p" 2>/dev/null
            wait "$p" 2>/dev/null
        fi
    done
    rm -rf "$dossier"
}
trap nettoyer EXIT
# A stopped run (a time limit, Ctrl-C) still stops what it started.
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# The cookie: the server takes every cookie of its file, whatever display
# the entry names; the entry for the real display is added once it is known.
export XAUTHORITY="$dossier/Xauthority"
: >"$XAUTHORITY"
cookie=$(mcookie 2>/dev/null || od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || echec "xauth n'a pas écrit le cookie."

: >"$dossier/numero"
Xvfb -displayfd 3 -nolisten tcp -auth "$XAUTHORITY" -screen 0 1280x1024x24 \
    3>"$dossier/numero" >"$dossier/Xvfb.log" 2>&1 &
pid_serveur=$!
numero=""
for _ in $(seq 300); do
    if IFS= read -r numero <"$dossier/numero" 2>/dev/null && [ -n "$numero" ]; then
        break
    fi
    kill -0 "$pid_serveur" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$numero" ]; then
    cat "$dossier/Xvfb.log" >&2
    echec "Xvfb n'a pas démarré."
fi
export DISPLAY=":$numero"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" || echec "xauth n'a pas écrit le cookie."
# The display answers before anything uses it.
pret=""
for _ in $(seq 300); do
    if xprop -root -notype _XKB_RULES_NAMES >/dev/null 2>"$dossier/xprop.log"; then
        pret=1
        break
    fi
    kill -0 "$pid_serveur" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$pret" ]; then
    cat "$dossier/xprop.log" "$dossier/Xvfb.log" >&2
    echec "l'écran $DISPLAY ne répond pas."
fi

if [ "$cas" = openbox ]; then
    # Openbox with its own default settings, not those of the account.
    mkdir -p "$dossier/config" "$dossier/cache"
    # Openbox manages the windows mapped from the moment it names itself on
    # the root window: a window of its own, which names itself "Openbox".
    # On a loaded machine its first connection may be refused although the
    # display answers: it is started again, three times at most.
    pret=""
    for essai in 1 2 3; do
        XDG_CONFIG_HOME="$dossier/config" XDG_CACHE_HOME="$dossier/cache" \
            openbox --sm-disable >"$dossier/openbox.log" 2>&1 &
        pid_gestionnaire=$!
        for _ in $(seq 300); do
            controle=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null)
            case "$controle" in
            *"window id # "*)
                fenetre=${controle##*# }
                if xprop -id "$fenetre" -notype _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'; then
                    pret=1
                    break
                fi
                ;;
            esac
            kill -0 "$pid_gestionnaire" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$pret" ] && break
        kill "$pid_gestionnaire" 2>/dev/null
        wait "$pid_gestionnaire" 2>/dev/null
        pid_gestionnaire=""
        kill -0 "$pid_serveur" 2>/dev/null || break
        echo "sous_x11 ($cas) : openbox n'a pas démarré (essai $essai) :" >&2
        cat "$dossier/openbox.log" >&2
        sleep 0.5
    done
    if [ -z "$pret" ]; then
        cat "$dossier/openbox.log" "$dossier/Xvfb.log" >&2
        echec "openbox ne gère pas l'écran $DISPLAY."
    fi
fi

export QT_QPA_PLATFORM=xcb
export PYX_X11_CAS="$cas"
"$@" &
pid_test=$!
wait "$pid_test"
issue=$?
pid_test=""
exit "$issue"
