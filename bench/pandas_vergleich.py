#!/usr/bin/python3
"""The value import of a million lines against pandas on the same file.

Runs the million-line benchmarks of bench_import (the import alone and the
whole way of a linked file when its document opens) and, in turn with them,
pandas' read_csv with a sum by postal code over the very file the benchmark
wrote; prints the medians of each and how many times faster the program is.
The machine may be busy: the rounds alternate, and the medians of all
rounds are compared.

    /usr/bin/python3 bench/pandas_vergleich.py build/bench/bench_import [--runden 3] [--laeufe 5]

pandas is needed for measuring only (Debian: python3-pandas); the program
and its build do not use it.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

try:
    import pandas as pd
except ImportError:
    sys.exit("pandas fehlt (Debian: apt-get install python3-pandas)")

BENCHMARKS = {
    "BM_TextImport1000000Zeilen": "Import allein",
    "BM_VerknuepfungBeimOeffnen1000000Zeilen": "Verknüpfung beim Öffnen",
}


def benchmark_medianen(programm, ordner):
    """One run of the benchmarks; the median of each in ms."""
    ausgabe = os.path.join(ordner, "ergebnis.json")
    umgebung = dict(os.environ, MAPORA_BENCH_ORDNER=ordner)
    umgebung.setdefault("QT_QPA_PLATFORM", "offscreen")
    subprocess.run(
        [programm, "--benchmark_filter=" + "|".join(BENCHMARKS), "--benchmark_out=" + ausgabe,
         "--benchmark_out_format=json"],
        check=True, env=umgebung, stdout=subprocess.DEVNULL)
    with open(ausgabe, encoding="utf-8") as f:
        daten = json.load(f)
    medianen = {}
    for b in daten["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].split("/")[0]
        faktor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        medianen[name] = b["real_time"] * faktor
    return medianen


def pandas_zeiten(datei, laeufe):
    """read_csv and a sum by postal code, laeufe times; the times in ms."""
    zeiten = []
    for _ in range(laeufe):
        anfang = time.perf_counter()
        tabelle = pd.read_csv(datei, sep=";", decimal=",", thousands=".")
        summen = tabelle.groupby("PLZ")["Umsatz"].sum()
        zeiten.append((time.perf_counter() - anfang) * 1000)
        del tabelle, summen
    return zeiten


def main():
    argumente = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    argumente.add_argument("programm", help="build/bench/bench_import")
    argumente.add_argument("--runden", type=int, default=3)
    argumente.add_argument("--laeufe", type=int, default=5, help="pandas-Läufe je Runde")
    a = argumente.parse_args()

    with tempfile.TemporaryDirectory() as ordner:
        programm = {name: [] for name in BENCHMARKS}
        pandas = []
        for runde in range(1, a.runden + 1):
            medianen = benchmark_medianen(os.path.abspath(a.programm), ordner)
            zeiten = pandas_zeiten(os.path.join(ordner, "umsatz_1000000.csv"), a.laeufe)
            pandas += zeiten
            zeile = [f"Runde {runde}:"]
            for name, titel in BENCHMARKS.items():
                programm[name].append(medianen[name])
                zeile.append(f"{titel} {medianen[name]:.1f} ms")
            zeile.append(f"pandas {statistics.median(zeiten):.1f} ms")
            print(", ".join(zeile), flush=True)

        p = statistics.median(pandas)
        print(f"\npandas (read_csv und Summe je PLZ), Median aus {len(pandas)} Läufen: {p:.1f} ms")
        for name, titel in BENCHMARKS.items():
            m = statistics.median(programm[name])
            print(f"{titel} ({name}), Median der Runden: {m:.1f} ms, {p / m:.2f}-mal so schnell wie pandas")


if __name__ == "__main__":
    main()
