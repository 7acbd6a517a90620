#!/usr/bin/env python3
"""Checks that the architecture map names only what exists, and that it stays short.

Every span in backticks of docs/architecture.md is read:
- a path (with a '/' or a file ending) must exist in the tree; a path without its ending may
  name the .h/.cpp pair of a unit (`app/qtuebersetzung`), a bare file name may sit in any folder;
- a code name (`TDatenmenge`, `Nachricht::Nummer`, `Befehle()`, `Port<Signature>`,
  `-DDURMEX_GUI=OFF`) must occur as a word in the sources, build files or scripts, or as the
  name of a file or folder; each part of a qualified name is looked up;
- anything else (a snippet of code or a command line, a placeholder such as `<folder>/`) is
  left alone.
The map must stay below 20 KB: details belong in the top comment of each folder's main header.
Usage: scripts/karte_pruefen.py [map] -- exit code 1 on a name or path that does not exist.
"""
import pathlib
import re
import subprocess
import sys

GRENZE = 20 * 1024
wurzel = pathlib.Path(__file__).resolve().parent.parent
karte = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else wurzel / "docs" / "architecture.md"
ENDUNGEN = (".cpp", ".h", ".txt", ".cmake", ".def", ".sh", ".py", ".qrc", ".ui", ".in", ".json")

dateien = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], cwd=wurzel,
                         capture_output=True, text=True, check=True).stdout.split("\n")
dateien = [d for d in dateien if d and (wurzel / d).is_file()]
ordner = {str(p) for d in dateien for p in pathlib.PurePosixPath(d).parents if str(p) != "."}
namen = {pathlib.PurePosixPath(d).name for d in dateien}

woerter = set()
for d in dateien:
    pfad = pathlib.PurePosixPath(d)
    woerter.add(pfad.stem)
    woerter.update(p.name for p in pfad.parents)
    if d.endswith(ENDUNGEN) or pfad.name in ("run",):
        if d.startswith("docs/") or d == "scripts/karte_pruefen.py":
            continue
        woerter.update(re.findall(r"[A-Za-z_]\w*", (wurzel / d).read_text(errors="replace")))

BEZEICHNER = r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*"
CODENAME = re.compile(rf"^(?:-D)?({BEZEICHNER})(?:<[^<>]*>)?(?:\(.*\))?(?:=\w+)?;?$")
PFAD = re.compile(r"^[\w.][\w./-]*$")


def pfad_fehlt(span):
    span = span.rstrip("/")
    if span in ordner or span in namen and "/" not in span:
        return False
    if (wurzel / span).is_file():
        return False
    return not any((wurzel / (span + e)).is_file() for e in (".h", ".cpp"))


text = karte.read_text(encoding="utf-8")
fehler = []
for zeile_nr, zeile in enumerate(text.splitlines(), 1):
    for span in re.findall(r"`([^`]+)`", zeile):
        if "<" in span and not CODENAME.match(span):
            continue
        ist_pfad = PFAD.match(span) and ("/" in span or re.search(r"\.\w+$", span))
        if ist_pfad and not span.startswith("*"):
            if pfad_fehlt(span):
                fehler.append(f"{karte.name}:{zeile_nr}: Pfad `{span}` gibt es nicht")
            continue
        treffer = CODENAME.match(span)
        if not treffer:
            continue
        for teil in treffer[1].split("::"):
            if teil not in woerter:
                fehler.append(f"{karte.name}:{zeile_nr}: Name `{teil}` kommt in den Quellen "
                              "nicht vor")

groesse = len(text.encode("utf-8"))
if groesse >= GRENZE:
    fehler.append(f"{karte.name}: {groesse} Bytes, die Karte bleibt unter {GRENZE}; "
                  "Einzelheiten gehören in den Kopfkommentar des Hauptheaders eines Ordners")
for f in fehler:
    print(f)
if fehler:
    sys.exit(1)
print(f"Karte: {karte.name} nennt nur, was es gibt ({groesse} Bytes)")
