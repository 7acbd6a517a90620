#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
#  0. the libraries' link edges against the layer order, the folder graph without a new cycle
#     and every include within its target's link closure (scripts/schichten_pruefen.sh, and its
#     self-test on planted faults, scripts/schichten_selbsttest.sh); every name and path the
#     architecture map gives (scripts/karte_pruefen.py); no function above 200 lines outside
#     data tables (scripts/funktionslaengen.py);
#  1. every test binary as one process, shuffled, with three seeds (globals that survive one
#     case into the next show up here, not in the one-case-per-process CTest run), as many
#     processes at a time as there are cores; the database servers start once for the whole
#     script and serve step 3 too;
#  2. under CI (CI=true) or DURMEX_SANITIZER=1: the libraries without widgets built with
#     AddressSanitizer + UndefinedBehaviorSanitizer (-DDURMEX_GUI=OFF, own build folder), their
#     test binaries run whole and shuffled;
#  3. CTest of the normal build, last, so its summary closes the output.
# Any failure fails the script; when a run of steps 1-2 failed, a closing line counts them.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
# The office suite converts the written word-processor and presentation files to PDF in the
# report tests (which skip that check without it); it is installed for the tests only.
DURMEX_ZUSATZPAKETE="libreoffice-writer-nogui libreoffice-impress-nogui" bash scripts/setup.sh build
bash scripts/schichten_pruefen.sh build
bash scripts/schichten_selbsttest.sh build
python3 scripts/karte_pruefen.py
python3 scripts/funktionslaengen.py

export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
laeufe_gut=0
laeufe_fehl=0

# Runs one test binary whole and shuffled into a log of its own and prints one line; the log
# follows when it fails. Several run at once (`ganz_laufen_alle`), so this prints only at the end.
ganz_laufen() {
    local programm="$1" saat="$2" protokoll
    protokoll=$(mktemp)
    if timeout 900 "$programm" --gtest_shuffle --gtest_random_seed="$saat" >"$protokoll" 2>&1; then
        echo "ganz, gemischt (Saat $saat): $(basename "$programm") bestanden"
    else
        tail -n 200 "$protokoll"
        echo "ganz, gemischt (Saat $saat): $(basename "$programm") FEHLGESCHLAGEN"
    fi
    rm -f "$protokoll"
}
export -f ganz_laufen

# Runs every binary of a build folder with the given seeds, as many binaries at a time as there
# are cores; the seeds of one binary run one after the other, since its cases share names (a
# single-instance lock, say) that two copies of it would contend for. Counts the runs that
# passed and failed.
ganz_laufen_alle() {
    local ordner="$1" ergebnis
    shift
    ergebnis=$(mktemp)
    testprogramme "$ordner" | SAATEN="$*" xargs -P "$(nproc)" -I{} \
        bash -c 'for saat in $SAATEN; do ganz_laufen "$0" "$saat"; done' {} | tee "$ergebnis"
    laeufe_gut=$((laeufe_gut + $(grep -c ') [^ ]* bestanden$' "$ergebnis" || true)))
    laeufe_fehl=$((laeufe_fehl + $(grep -c ') [^ ]* FEHLGESCHLAGEN$' "$ergebnis" || true)))
    rm -f "$ergebnis"
}

# The test binaries of a build folder, in a stable order.
testprogramme() {
    find "$1" -name '*_tests' -type f -perm -u+x -not -path '*/CMakeFiles/*' | sort
}

# The private database servers: started once per run and named to the tests through
# DURMEX_DBSERVER, the file of the CTest fixture "dbserver", whose start finds them running and
# uses them again, and whose stop ends them after the last case.
dbserver="$quelle/build/database/durmex_dbserver"
export DURMEX_DBSERVER="$quelle/build/dbserver.env"
server_stoppen() { "$dbserver" stop "$DURMEX_DBSERVER" || true; }
trap server_stoppen EXIT
"$dbserver" start "$DURMEX_DBSERVER" || echo "durmex_dbserver: a server did not start (its tests fail)"

ganz_laufen_alle build 1 2 3

if [ "${CI:-}" = "true" ] || [ "${DURMEX_SANITIZER:-}" = "1" ]; then
    # One optimised sanitizer build: the widget-free libraries and their tests.
    flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
    flags="$flags -fno-omit-frame-pointer -O1 -g1 -Wno-maybe-uninitialized"
    # Warnings are judged on the normal build; the sanitizers make GCC guess more of them.
    bash scripts/setup.sh build-san -DDURMEX_GUI=OFF -DDURMEX_BENCH=OFF -DDURMEX_WERROR=OFF \
        -DDURMEX_DEBUGINFO=ON -DDURMEX_TEST_OPTIMIERUNG=-O0 \
        -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=$flags" \
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$quelle/scripts/lsan_system.supp:print_suppressions=0"
    ganz_laufen_alle build-san 1
fi

cd build
ctest_status=0
ctest --output-on-failure --parallel "$(nproc)" || ctest_status=$?
if ((laeufe_fehl)); then
    echo "Ganze Läufe: $laeufe_gut passed, $laeufe_fehl failed"
    exit 1
fi
exit "$ctest_status"
