#!/usr/bin/env python3
"""Lists the functions longer than a limit (default 200 lines) in the C++ sources.

A function is a brace block at namespace level whose head ends in ')' (with qualifiers); data
tables (initialisers after '=' or a braced variable) are not functions and are left out.
Usage: scripts/funktionslaengen.py [limit] -- exit code 1 when any function is longer.
"""
import pathlib
import re
import subprocess
import sys

GRENZE = int(sys.argv[1]) if len(sys.argv) > 1 else 200
wurzel = pathlib.Path(__file__).resolve().parent.parent
dateien = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=wurzel, capture_output=True,
                         text=True, check=True).stdout.split()


def ohne_kommentare_und_texte(text):
    # Keeps the line breaks, so line numbers stay right.
    muster = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'
                        r"'(?:\\.|[^'\\\n])*'", re.S)
    return muster.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


lang = []
for datei in dateien:
    text = ohne_kommentare_und_texte((wurzel / datei).read_text(encoding="utf-8", errors="replace"))
    tiefe, start, kopf, start_tiefe = 0, None, "", 0
    zeile = 1
    for i, c in enumerate(text):
        if c == "\n":
            zeile += 1
        elif c == "{":
            if start is None:
                davor = text[max(0, i - 400):i]
                letzter = davor[davor.rfind(";") + 1:]
                letzter = letzter[letzter.rfind("}") + 1:]
                kopf_ist_namespace = bool(re.search(r"\b(namespace|extern\s+\"C\")\b", letzter))
                ist_funktion = bool(re.search(
                    r"\)\s*(const|noexcept|override|final|mutable|->\s*[\w:<>,\s*&]+|\s)*$",
                    letzter)) and "=" not in letzter.split("(")[0]
                if ist_funktion and not kopf_ist_namespace:
                    start, kopf, start_tiefe = zeile, letzter.strip().split("(")[0].split()[-1:], tiefe
            tiefe += 1
        elif c == "}":
            tiefe -= 1
            if start is not None and tiefe == start_tiefe:
                laenge = zeile - start + 1
                if laenge > GRENZE:
                    lang.append((laenge, datei, start, " ".join(kopf)))
                start = None

for laenge, datei, start, name in sorted(lang, reverse=True):
    print(f"{laenge:5d}  {datei}:{start}  {name}")
sys.exit(1 if lang else 0)
