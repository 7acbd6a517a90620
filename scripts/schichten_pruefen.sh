#!/usr/bin/env bash
# Checks the libraries' link edges against the declared layer order: a library may link only
# libraries below it. The edges come from CMake itself (`cmake --graphviz` on the configured
# build folder), so every target_link_libraries line counts, PUBLIC, PRIVATE or INTERFACE.
# Then scripts/schichten_includes.py prints the folder graph (ui/ counted in its folder), fails
# on a folder cycle that is not a known one, and fails on an include of a header whose library
# is outside the including target's link closure (targets and sources from CMake's file API).
# Usage: scripts/schichten_pruefen.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"

# The layer order, lowest first (durmex_<name>). A new library is added here where it belongs;
# an edge to a library at the same place or above fails, and so does an undeclared library.
SCHICHTEN=(
    environment statistics estimation database controls
    controls_ui
    charts charts_ui
    evaluation reports analysis projects planning dashboard
    rahmen
    evaluation_ui reports_ui database_ui analysis_ui projects_ui planning_ui dashboard_ui
    mainwindow mainwindow_ui
    edition_de edition_en
    app
)
# Outside the layers: the string tables and the test support (test mains, the database test
# base and its server program); they link only the base and are linked only by tests.
AUSSEN=(strings_de strings_en testmain testmain_gui testmain_guiapp database_testbasis dbserver)

graph=$(mktemp -d)
trap 'rm -rf "$graph"' EXIT
# The query makes the same CMake run write the file API's code model for the include check.
mkdir -p "$BUILD/.cmake/api/v1/query"
touch "$BUILD/.cmake/api/v1/query/codemodel-v2"
cmake --graphviz="$graph/kanten.dot" "$BUILD" >/dev/null

# "durmex_a -> durmex_b" for every edge between two durmex libraries or programs.
kanten=$(sed -n 's|.*// *\(durmex[A-Za-z0-9_]*\) -> \(durmex[A-Za-z0-9_]*\) *$|\1 \2|p' \
    "$graph/kanten.dot" | grep -Ev '_resources_[0-9]+( |$)' | sort -u || true)

declare -A rang
for i in "${!SCHICHTEN[@]}"; do rang["durmex_${SCHICHTEN[$i]}"]=$i; done
for name in "${AUSSEN[@]}"; do rang["durmex_$name"]=-1; done
# The two programs and the benchmarks sit on top of everything.
for name in durmex durmex_en durmex_bench; do rang[$name]=${#SCHICHTEN[@]}; done

fehler=0
while read -r von nach; do
    [ -n "$von" ] || continue
    for name in "$von" "$nach"; do
        if [ -z "${rang[$name]+x}" ]; then
            echo "Schichten: $name ist in scripts/schichten_pruefen.sh nicht eingeordnet"
            fehler=1
        fi
    done
    [ -n "${rang[$von]+x}" ] && [ -n "${rang[$nach]+x}" ] || continue
    if ((rang[$nach] >= 0 && rang[$von] >= 0 && rang[$nach] >= rang[$von])); then
        echo "Schichten: $von darf $nach nicht linken (gleiche oder höhere Schicht)"
        fehler=1
    fi
done <<<"$kanten"

if ((fehler)); then exit 1; fi
echo "Schichten: $(wc -l <<<"$kanten") Kanten in Ordnung"
python3 scripts/schichten_includes.py "$BUILD" "$graph/kanten.dot"
