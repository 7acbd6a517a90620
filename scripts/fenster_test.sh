#!/usr/bin/env bash
# Starts a program on a virtual display, waits until its main window titled "DUR-MEX" is
# mapped, saves a screenshot next to the build, and stops the program with SIGTERM, which must
# end it normally; the program protocol must show the finished start-up and the end.
# Each run gets a fresh private home (removed afterwards), so only this start's protocol counts.
# Usage: scripts/fenster_test.sh <program> <screenshot.png>
set -euo pipefail
programm="$1"
bild="$2"
heim=$(mktemp -d "${TMPDIR:-/tmp}/fenstertest.XXXXXX")
trap 'rm -rf -- "$heim"' EXIT
export HOME="$heim" XDG_CONFIG_HOME="$heim/config" XDG_DATA_HOME="$heim/data" \
       XDG_CACHE_HOME="$heim/cache" XDG_RUNTIME_DIR="$heim/run"
for d in "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"; do
    mkdir -p "$d" && chmod 700 "$d"
done
# The program must open its window on the virtual display, not offscreen.
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$0" & pid=$!
    for _ in $(seq 1 1200); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"DUR-MEX\""; then
            # The picture once the window has shown itself completely and painted.
            for _ in $(seq 1 200); do
                ls "$XDG_DATA_HOME/KXV Orlenz/"*/_*_"$(basename "$0")".FPK >/dev/null 2>&1 &&
                    LC_ALL=C grep -aq "Programmfenster ist aktiviert" \
                        "$(ls -t "$XDG_DATA_HOME/KXV Orlenz/"*/_*_"$(basename "$0")".FPK | head -1)" && break
                sleep 0.05
            done
            sleep 1
            import -window root "$1"
            echo "Hauptfenster gefunden, Bildschirmfoto: $1"
            # A polite stop must end the program normally, writing its settings back.
            kill -TERM "$pid"
            wait "$pid" || { echo "Programm endete nicht normal"; exit 1; }
            # The protocol lists the database drivers, the start-up ran its tools step, the start was
            # recorded as finished and the end was written. The folder-rights report names each
            # folder with what was found: the program folder, no help file given, the fresh home
            # folder writable, and the public documents folders created.
            protokolle=("$XDG_DATA_HOME/KXV Orlenz/"*/_*_"$(basename "$0")".FPK)
            [ -f "${protokolle[0]}" ] || { echo "Kein Programmprotokoll geschrieben"; exit 1; }
            t=$(printf "\t")
            for zeile in "Installierte Datenbanktreiber" "QSQLITE" \
                         "initialization zintool1 - Ende" "Gesamtzeit f.r Programmstart" \
                         "Programm beendet" \
                         "q/allgemein/HilfeWin -> Abfrage der Verzeichnisrechte" \
                         "^Programmverzeichnis" "^${t}-> Datei .*/$(basename "$0") gefunden" \
                         "^Hilfe-Datei" "^${t}-> Keine Verzeichnisvorgabe f.r Hilfe-Datei" \
                         "^User HOME-Verzeichnis:" \
                         "^${t}-> Verzeichnis: $XDG_DATA_HOME/KXV Orlenz/" \
                         "^${t}-> Schreibrechte vorhanden" "^Allgemeines HOME-Verzeichnis:" \
                         "^.ffentliche Dokumente.KXV Orlenz.mov" "mov/ wurde angelegt"; do
                LC_ALL=C grep -aq "$zeile" "${protokolle[@]}" ||
                    { echo "Protokoll ${protokolle[*]} ohne \"$zeile\""; exit 1; }
            done
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || { echo "Programm endete vorzeitig"; exit 1; }
        sleep 0.05
    done
    echo "Kein Hauptfenster erschienen"; kill "$pid"; exit 1
' "$programm" "$bild"
