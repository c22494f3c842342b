#!/usr/bin/env python3
"""Builds the name lookup files of the map maintenance tool from the open
postal-code points:

  share/PLZ A.txt        code<TAB>place name           (Austria, GeoNames, CC BY 4.0)
  share/PLZ Schweiz.txt  canton<TAB>BFS number<TAB>code<TAB>additional digit
                         <TAB>name cut to 18 characters<TAB>full name
                                                        (Switzerland/Liechtenstein, swisstopo)

Windows-1252, CR LF, one line per postal code, sorted by code.

    python3 tools/namenslisten/namenslisten.py <geodata folder> <share folder>
"""
import csv
import os
import sys


def schreiben(pfad, zeilen):
    with open(pfad, "wb") as f:
        for z in zeilen:
            f.write(("\t".join(z) + "\r\n").encode("cp1252", errors="replace"))


def oesterreich(geodata):
    namen = {}
    with open(os.path.join(geodata, "postal-points", "zipcodes.at.csv"), encoding="utf-8") as f:
        for r in csv.DictReader(f):
            code = r["zipcode"].strip()
            if len(code) != 4 or code in namen:
                continue  # the first place of a code is its post office
            namen[code] = r["place"].split(",")[0].strip()
    return [(c, namen[c]) for c in sorted(namen)]


def schweiz(geodata):
    beste = {}
    with open(os.path.join(geodata, "postal-points", "AMTOVZ_CSV_WGS84.csv"), encoding="utf-8-sig") as f:
        for r in csv.DictReader(f, delimiter=";"):
            code = r["PLZ"].strip()
            zusatz = r["Zusatzziffer"].strip()
            if len(code) != 4:
                continue
            if code not in beste or zusatz < beste[code]["Zusatzziffer"].strip():
                beste[code] = r
    zeilen = []
    for code in sorted(beste):
        r = beste[code]
        name = r["Ortschaftsname"].strip()
        zeilen.append((r["Kantonskürzel"], r["BFS-Nr"], code, r["Zusatzziffer"], name[:18].strip(), name))
    return zeilen


def main():
    geodata, share = sys.argv[1], sys.argv[2]
    schreiben(os.path.join(share, "PLZ A.txt"), oesterreich(geodata))
    schreiben(os.path.join(share, "PLZ Schweiz.txt"), schweiz(geodata))


if __name__ == "__main__":
    main()
