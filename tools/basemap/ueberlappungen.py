#!/usr/bin/python3
"""Checks the postal-code areas of a base map (nkarte.dat) for overlaps with
shapely alone, without any code of the program or the builder.

Every record is one closed point list filled by the even-odd rule (several
parts and holes joined by zero-width bridges). Its region is built here the
same way: the list is noded with itself, the faces of that linework are
formed, and a face belongs to the area when a point inside it is crossed an
odd number of times. Then every pair of areas whose boxes meet is
intersected; overlaps larger than the limit are listed, largest first.

With --vorher an older file, the covered land of both is compared: what lay
in an area before and lies in none now (a gap the newer file opened), and the
other way round.

Usage: ueberlappungen.py nkarte.dat [--grenze m²] [--vorher altes-nkarte.dat]
The limit is 1 m² unless given. Exits 1 when an overlap above it is found.
"""

import struct
import sys

import warnings

from shapely.geometry import LineString
from shapely.ops import polygonize, unary_union
from shapely.strtree import STRtree

warnings.filterwarnings("ignore", message=".*STRtree will be changed.*")

EINHEITEN_PRO_KM = 17.8
M2_JE_EINHEIT2 = (1000.0 / EINHEITEN_PRO_KM) ** 2


def lesen(datei):
    with open(datei, "rb") as f:
        d = f.read()
    n, _, _, _, _, c = struct.unpack_from("<6h", d, 0)
    pos = 12
    laender = []
    for _ in range(c):
        laender.append(d[pos:pos + 5].decode("cp1252").strip())
        pos += 60
    flaechen = []
    for _ in range(n):
        _, anz, _, m, _ = struct.unpack_from("<hhhii", d, pos)
        pos += 14
        punkte = struct.unpack_from("<%dh" % (2 * m), d, pos)
        pos += 4 * m
        pos += 12
        plz = d[pos + 20:pos + 25].decode("cp1252").strip()
        (land,) = struct.unpack_from("<h", d, pos + 25)
        pos += 27
        pts = [(punkte[2 * i], punkte[2 * i + 1]) for i in range(anz)]
        name = "%s-%s" % (laender[land - 1] if 0 < land <= len(laender) else "?", plz)
        flaechen.append((name, pts))
    return flaechen


def ungerade(pts, x, y):
    innen = False
    n = len(pts)
    j = n - 1
    for i in range(n):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y):
            if x < xi + (y - yi) * (xj - xi) / (yj - yi):
                innen = not innen
        j = i
    return innen


def region(pts):
    if len(pts) < 3:
        return None
    netz = unary_union(LineString(pts + [pts[0]]))
    teile = [f for f in polygonize(netz) if f.area > 0]
    innen = []
    for f in teile:
        p = f.representative_point()
        if ungerade(pts, p.x, p.y):
            innen.append(f)
    return unary_union(innen) if innen else None


def regionen(datei):
    namen, geos = [], []
    for name, pts in lesen(datei):
        g = region(pts)
        if g is not None and not g.is_empty:
            namen.append(name)
            geos.append(g)
    return namen, geos


def stuecke(g, min_m2):
    return [t for t in getattr(g, "geoms", [g]) if t.area * M2_JE_EINHEIT2 > min_m2]


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith("-"):
        print(__doc__)
        return 2
    datei, grenze, vorher = args[0], 1.0, None
    i = 1
    while i < len(args):
        if args[i] == "--grenze" and i + 1 < len(args):
            grenze = float(args[i + 1])
        elif args[i] == "--vorher" and i + 1 < len(args):
            vorher = args[i + 1]
        else:
            print(__doc__)
            return 2
        i += 2
    namen, geos = regionen(datei)
    nummer = {id(g): i for i, g in enumerate(geos)}
    baum = STRtree(geos)
    paare = []
    summe = 0.0
    groesste = 0.0
    for i, g in enumerate(geos):
        for h in baum.query(g):
            j = nummer[id(h)]
            if j <= i:
                continue
            a = g.intersection(h).area * M2_JE_EINHEIT2
            groesste = max(groesste, a)
            if a > grenze:
                paare.append((a, namen[i], namen[j]))
                summe += a
    paare.sort(reverse=True)
    for a, x, y in paare:
        print("%s / %s: %.0f m²" % (x, y, a))
    print("%d Flächen, %d Paare mit mehr als %g m² Überlappung, zusammen %.1f ha; größte Überlappung %.2f m²"
          % (len(geos), len(paare), grenze, summe / 10000, groesste))
    if vorher:
        neu = unary_union(geos)
        alt = unary_union(regionen(vorher)[1])
        weg = alt.difference(neu)
        dazu = neu.difference(alt)
        print("Gedeckt vorher %.3f km², jetzt %.3f km²" % (alt.area * M2_JE_EINHEIT2 / 1e6, neu.area * M2_JE_EINHEIT2 / 1e6))
        print("Vorher in einer Fläche, jetzt in keiner: %.1f ha" % (weg.area * M2_JE_EINHEIT2 / 1e4))
        for t in sorted(stuecke(weg, 100), key=lambda t: -t.area):
            p = t.representative_point()
            print("  %.0f m² bei %.0f,%.0f" % (t.area * M2_JE_EINHEIT2, p.x, p.y))
        print("Vorher in keiner Fläche, jetzt in einer: %.1f ha" % (dazu.area * M2_JE_EINHEIT2 / 1e4))
    return 1 if paare else 0


if __name__ == "__main__":
    sys.exit(main())
