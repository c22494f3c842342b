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
    """One run of the benchmarks: per benchmark the medians (wall time,
    processor time) in ms."""
    ausgabe = os.path.join(ordner, "ergebnis.json")
    umgebung = dict(os.environ, MAPORA_BENCH_ORDNER=ordner)
    umgebung.setdefault("QT_QPA_PLATFORM", "offscreen")
    lauf = subprocess.run(
        [programm, "--benchmark_filter=" + "|".join(BENCHMARKS), "--benchmark_out=" + ausgabe,
         "--benchmark_out_format=json"],
        env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if lauf.returncode != 0:
        sys.exit(f"{programm} ist fehlgeschlagen:\n{lauf.stderr}")
    with open(ausgabe, encoding="utf-8") as f:
        daten = json.load(f)
    medianen = {}
    for b in daten["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].split("/")[0]
        faktor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        # Opening with minus without the link: the processor time is a counter.
        prozessor = b.get("Prozessor_ms", b["cpu_time"] * faktor)
        medianen[name] = (b["real_time"] * faktor, prozessor)
    return medianen


def pandas_zeiten(datei, laeufe):
    """read_csv and a sum by postal code, laeufe times: (wall, processor)
    in ms for each."""
    zeiten = []
    for _ in range(laeufe):
        anfang = time.perf_counter()
        prozessor = time.process_time()
        tabelle = pd.read_csv(datei, sep=";", decimal=",", thousands=".")
        summen = tabelle.groupby("PLZ")["Umsatz"].sum()
        zeiten.append(((time.perf_counter() - anfang) * 1000, (time.process_time() - prozessor) * 1000))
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
            teile = []
            for name, titel in BENCHMARKS.items():
                programm[name].append(medianen[name])
                teile.append(f"{titel} {medianen[name][0]:.1f} ms")
            teile.append(f"pandas {statistics.median(z[0] for z in zeiten):.1f} ms")
            print(f"Runde {runde}: " + ", ".join(teile), flush=True)

        wand = statistics.median(z[0] for z in pandas)
        prozessor = statistics.median(z[1] for z in pandas)
        print(f"\npandas (read_csv und Summe je PLZ), Median aus {len(pandas)} Läufen: "
              f"{wand:.1f} ms (Prozessorzeit {prozessor:.1f} ms)")
        for name, titel in BENCHMARKS.items():
            w = statistics.median(m[0] for m in programm[name])
            p = statistics.median(m[1] for m in programm[name])
            print(f"{titel} ({name}), Median der Runden: {w:.1f} ms, {wand / w:.2f}-mal so schnell wie pandas "
                  f"(Prozessorzeit {p:.1f} ms, {prozessor / p:.2f}-mal)")


if __name__ == "__main__":
    main()
