#!/usr/bin/env python3
"""Checks the folder graph and the includes of every target against CMake's own data.

1. The folder graph: each library counts in its folder (`<folder>/ui/` in `<folder>/`), an edge
   for each link edge of `cmake --graphviz` between two folders. It is printed, and every cycle
   is named; the check fails on a cycle that remains without the known cycle edges below.
2. The includes: every `#include "x.h"` of every source and header a target lists (its sources
   from the CMake file API, reply `codemodel-v2`) is resolved as the compiler does (the file's
   own folder, then the target's include paths). A header belongs to the library that lists it,
   else by its folder (`<folder>/` to durmex_<folder>, `<folder>/ui/` to durmex_<folder>_ui);
   headers under `tests/` belong to no library. The check fails when a target includes a header
   of a library outside its link closure (above it or beside it). Test programs and benchmarks
   are checked against their own closure.

Usage: scripts/schichten_includes.py <build-dir> <graphviz.dot> [--quelle <copy of the tree>]
       [--kante <folder>:<folder>]...
--quelle reads the sources from a copy of the tree (same layout) instead of the configured one;
--kante adds a folder edge; both serve the self-test (scripts/schichten_selbsttest.sh).
Exit code 1 on a new cycle or an include outside the closure.
"""
import argparse
import json
import pathlib
import re
import sys

# Folder edges that close the one cycle left today, each with its reason. Without them the
# folder graph must have no cycle: an edge that closes another cycle fails. Remove an entry once
# its edge is gone.
BEKANNTE_ZYKLUSKANTEN = {
    # rahmen/ bundles the frame contract (implemented by analysis/ui and reports/ui) with the
    # analysis-run contract, for which durmex_rahmen links durmex_analysis and durmex_reports.
    ("rahmen", "analysis"): "rahmen/ holds the analysis-run contract beside the frame contract",
    ("rahmen", "reports"): "rahmen/ holds the analysis-run contract beside the frame contract",
    # reports/ui links durmex_database while database/ui links reports/ui: the two borrow from
    # each other instead of sharing through a lower library.
    ("reports", "database"): "reports/ui and database/ui borrow from each other",
}

# Includes outside the including target's link closure that exist today, as (target, header
# relative to the tree), each with its reason. Any other such include fails.
BEKANNTE_INCLUDES = {
    # The edition hook: app declares and calls it, each program links the one edition library
    # that defines it.
    ("durmex_app", "app/edition.h"): "the edition hook is defined by the program's edition",
}

# Test support beside the layers: counted in no folder.
TESTHILFEN = re.compile(r"^durmex_(testmain.*|database_testbasis|dbserver)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def codemodell(build):
    antworten = build / ".cmake" / "api" / "v1" / "reply"
    indizes = sorted(antworten.glob("index-*.json"))
    if not indizes:
        sys.exit(f"Schichten: keine CMake-Antwort in {antworten} (zuerst konfigurieren)")
    index = json.loads(indizes[-1].read_text())
    datei = index["reply"]["codemodel-v2"]["jsonFile"]
    modell = json.loads((antworten / datei).read_text())
    konfiguration = modell["configurations"][0]
    ziele = {}
    for eintrag in konfiguration["targets"]:
        ziel = json.loads((antworten / eintrag["jsonFile"]).read_text())
        ziele[ziel["id"]] = ziel
    return pathlib.Path(modell["paths"]["source"]), ziele


def ist_bibliothek(ziel):
    return ziel["type"] in ("STATIC_LIBRARY", "OBJECT_LIBRARY", "SHARED_LIBRARY",
                            "INTERFACE_LIBRARY") and not re.search(r"_resources_\d+$",
                                                                   ziel["name"])


def geprueft(ziel):
    return ist_bibliothek(ziel) or ziel["type"] == "EXECUTABLE"


def ordner_von(ziel):
    return pathlib.PurePosixPath(ziel["paths"]["source"]).parts[0]


def ordnergraph(dot, ziele, zusatz):
    ordner = {z["name"]: ordner_von(z) for z in ziele.values()
              if ist_bibliothek(z) and not TESTHILFEN.match(z["name"])}
    kanten = set()
    for zeile in dot.read_text().splitlines():
        treffer = re.search(r"// *(\S+) -> (\S+) *$", zeile)
        if not treffer or treffer[1] not in ordner or treffer[2] not in ordner:
            continue
        von, nach = ordner[treffer[1]], ordner[treffer[2]]
        if von != nach:
            kanten.add((von, nach))
    kanten |= zusatz
    return sorted(set(ordner.values())), kanten


def zyklen(knoten, kanten):
    """The strongly connected components with more than one folder (Tarjan)."""
    nachfolger = {k: sorted(n for v, n in kanten if v == k) for k in knoten}
    index, tief, stapel, auf_stapel, ergebnis = {}, {}, [], set(), []

    def besuchen(k):
        index[k] = tief[k] = len(index)
        stapel.append(k)
        auf_stapel.add(k)
        for n in nachfolger.get(k, []):
            if n not in index:
                besuchen(n)
                tief[k] = min(tief[k], tief[n])
            elif n in auf_stapel:
                tief[k] = min(tief[k], index[n])
        if tief[k] == index[k]:
            teil = []
            while True:
                n = stapel.pop()
                auf_stapel.discard(n)
                teil.append(n)
                if n == k:
                    break
            if len(teil) > 1:
                ergebnis.append(sorted(teil))

    for k in knoten:
        if k not in index:
            besuchen(k)
    return ergebnis


def kuerzester_weg(von, nach, kanten):
    """The folders on a shortest way from von to nach (both included), else an empty list."""
    vorher, offen = {von: None}, [von]
    while offen:
        k = offen.pop(0)
        if k == nach:
            weg = []
            while k is not None:
                weg.append(k)
                k = vorher[k]
            return weg[::-1]
        for v, n in sorted(kanten):
            if v == k and n not in vorher:
                vorher[n] = k
                offen.append(n)
    return []


def ordner_pruefen(dot, ziele, zusatz):
    knoten, kanten = ordnergraph(dot, ziele, zusatz)
    print("Ordnergraph (ui/ im Ordner):")
    for k in knoten:
        ziel = ", ".join(n for v, n in sorted(kanten) if v == k)
        print(f"  {k} -> {ziel or '-'}")
    # Each known edge with the shortest way back that closes its cycle.
    for v, n in sorted(BEKANNTE_ZYKLUSKANTEN):
        zurueck = kuerzester_weg(n, v, kanten)
        if (v, n) in kanten and zurueck:
            print(f"Ordnerzyklus: {v} -> {' -> '.join(zurueck)} "
                  f"(bekannt: {BEKANNTE_ZYKLUSKANTEN[(v, n)]})")
    fehler = 0
    ohne_bekannte = kanten - set(BEKANNTE_ZYKLUSKANTEN)
    for teil in zyklen(knoten, ohne_bekannte):
        innen = {(v, n) for v, n in ohne_bekannte if v in teil and n in teil}
        kreis = min((kuerzester_weg(n, v, innen) for v, n in innen), key=len)
        print(f"Schichten: neuer Ordnerzyklus {kreis[-1]} -> {' -> '.join(kreis)}")
        fehler = 1
    for kante in sorted(set(BEKANNTE_ZYKLUSKANTEN) - kanten):
        print(f"Schichten: die bekannte Kante {kante[0]} -> {kante[1]} ist fort; "
              "ihr Eintrag in scripts/schichten_includes.py kann gehen")
    return fehler


def abschluss(ziel_id, ziele):
    """The names of every target the target depends on, transitively."""
    gesehen, offen = set(), [ziel_id]
    while offen:
        for abh in ziele[offen.pop()].get("dependencies", []):
            if abh["id"] not in gesehen and abh["id"] in ziele:
                gesehen.add(abh["id"])
                offen.append(abh["id"])
    return {ziele[i]["name"] for i in gesehen}


def includes_pruefen(quelle, kopie, ziele):
    namen = {z["name"] for z in ziele.values()}

    def abbilden(pfad):
        # A path of the configured tree, read from the copy when one is given.
        pfad = pathlib.Path(pfad)
        if not pfad.is_absolute():
            pfad = quelle / pfad
        try:
            return kopie / pfad.relative_to(quelle)
        except ValueError:
            return None

    # The libraries that list each header among their sources (a shared hook header is listed
    # by each library that defines it).
    besitzer = {}
    for ziel in ziele.values():
        if ist_bibliothek(ziel) and not TESTHILFEN.match(ziel["name"]):
            for s in ziel.get("sources", []):
                if s["path"].endswith(".h") and not s.get("isGenerated"):
                    besitzer.setdefault(pathlib.PurePosixPath(s["path"]), set()).add(ziel["name"])

    def besitzer_von(relativ):
        if relativ in besitzer:
            return besitzer[relativ]
        teile = relativ.parts
        if "tests" in teile[:-1]:
            return set()
        name = "durmex_" + "_".join(teile[:-1]) if len(teile) > 1 else None
        if name == "durmex_app_anbindung":
            name = "durmex_app"
        return {name} if name in namen else set()

    fehler = 0
    anzahl = 0
    for ziel_id, ziel in sorted(ziele.items(), key=lambda e: e[1]["name"]):
        if not geprueft(ziel):
            continue
        erlaubt = abschluss(ziel_id, ziele) | {ziel["name"]}
        pfade = [abbilden(i["path"]) for g in ziel.get("compileGroups", [])
                 for i in g.get("includes", []) if not i.get("isSystem")]
        pfade = list(dict.fromkeys(p for p in pfade if p is not None))
        for s in ziel.get("sources", []):
            if s.get("isGenerated") or not s["path"].endswith((".cpp", ".h")):
                continue
            datei = abbilden(s["path"])
            if datei is None or not datei.is_file():
                continue
            text = datei.read_text(encoding="utf-8", errors="replace")
            for name in INCLUDE.findall(text):
                kandidaten = [datei.parent / name] + [p / name for p in pfade]
                gefunden = next((k for k in kandidaten if k.is_file()), None)
                if gefunden is None:
                    continue
                try:
                    relativ = pathlib.PurePosixPath(
                        gefunden.resolve().relative_to(kopie.resolve()).as_posix())
                except ValueError:
                    continue
                anzahl += 1
                eigner = besitzer_von(relativ)
                if not eigner or eigner & erlaubt:
                    continue
                schluessel = (ziel["name"], str(relativ))
                if schluessel in BEKANNTE_INCLUDES:
                    continue
                eigner_text = " / ".join(sorted(eigner))
                print(f"Schichten: {s['path']} ({ziel['name']}) bindet {relativ} ein, das zu "
                      f"{eigner_text} gehört und nicht in seinem Linkabschluss liegt")
                fehler = 1
    if not fehler:
        print(f"Schichten: {anzahl} Includes in Ordnung")
    return fehler


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("build", type=pathlib.Path)
    argumente.add_argument("dot", type=pathlib.Path)
    argumente.add_argument("--quelle", type=pathlib.Path)
    argumente.add_argument("--kante", action="append", default=[])
    a = argumente.parse_args()
    quelle, ziele = codemodell(a.build)
    zusatz = {tuple(k.split(":", 1)) for k in a.kante}
    fehler = ordner_pruefen(a.dot, ziele, zusatz)
    fehler |= includes_pruefen(quelle, a.quelle or quelle, ziele)
    sys.exit(fehler)


if __name__ == "__main__":
    main()
