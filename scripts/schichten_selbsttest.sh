#!/usr/bin/env bash
# Shows that scripts/schichten_includes.py fails where it should: in a copy of the tree it plants
# an include of a higher library's header (once by a relative path, once through a library's
# own include path into its ui/ folder), and separately a folder edge that closes a new cycle;
# each run must fail and name what was planted. Runs after scripts/schichten_pruefen.sh, which
# leaves CMake's code model in the build folder.
# Usage: scripts/schichten_selbsttest.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cmake --graphviz="$arbeit/kanten.dot" "$BUILD" >/dev/null

fehler=0
# Runs the check with the given options; it must fail and its output must contain the text.
muss_scheitern() {
    local erwartet="$1" ausgabe
    shift
    if ausgabe=$(python3 scripts/schichten_includes.py "$BUILD" "$arbeit/kanten.dot" "$@"); then
        echo "Selbsttest: die Prüfung bestand trotz $erwartet"
        fehler=1
    elif ! grep -qF -- "$erwartet" <<<"$ausgabe"; then
        echo "Selbsttest: die Prüfung scheiterte, nannte aber nicht $erwartet"
        echo "$ausgabe" | tail -n 20
        fehler=1
    fi
}

# A copy of the tracked and new sources with one planted include at the top of a file.
kopie_mit() {
    local datei="$1" zeile="$2" ziel="$arbeit/kopie$3"
    mkdir -p "$ziel"
    git ls-files -co --exclude-standard -z -- '*.cpp' '*.h' | tar --null -T - -cf - |
        tar -xf - -C "$ziel"
    printf '%s\n' "$zeile" | cat - "$ziel/$datei" >"$ziel/$datei.neu"
    mv "$ziel/$datei.neu" "$ziel/$datei"
    echo "$ziel"
}

kopie=$(kopie_mit environment/appumgebung.cpp '#include "../mainwindow/ui/hauptfenster.h"' 1)
muss_scheitern \
    "environment/appumgebung.cpp (durmex_environment) bindet mainwindow/ui/hauptfenster.h" \
    --quelle "$kopie"
kopie=$(kopie_mit reports/reportseiten.h '#include "ui/aboutbox.h"' 2)
muss_scheitern "reports/reportseiten.h (durmex_reports) bindet reports/ui/aboutbox.h" \
    --quelle "$kopie"
muss_scheitern "neuer Ordnerzyklus" --kante environment:app

if ((fehler)); then exit 1; fi
echo "Selbsttest der Schichtenprüfung bestanden"
