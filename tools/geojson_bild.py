#!/usr/bin/python3
"""Draws a GeoJSON export of the program with shapely and matplotlib, without
any code of the program: territories filled in their colour ("Farbe"), the
postal-code areas (when the file has them) as thin lines, the territory
outlines black, holes white.

Usage: geojson_bild.py file.geojson picture.png [lon1,lat1,lon2,lat2]
"""

import json
import math
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.patches import PathPatch  # noqa: E402
from matplotlib.path import Path  # noqa: E402
from shapely.geometry import shape  # noqa: E402


def pfad(polygon):
    # Outer ring and holes in one path: the holes stay empty.
    punkte, befehle = [], []
    for ring in [polygon.exterior] + list(polygon.interiors):
        c = list(ring.coords)
        punkte += c
        befehle += [Path.MOVETO] + [Path.LINETO] * (len(c) - 2) + [Path.CLOSEPOLY]
    return Path(punkte, befehle)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        daten = json.load(f)
    ausschnitt = [float(v) for v in sys.argv[3].split(",")] if len(sys.argv) > 3 else None
    fig, ax = plt.subplots(figsize=(9, 11), dpi=100)
    gebiete = [f for f in daten["features"] if f["properties"].get("Art") == "Gebiet" and f["geometry"]]
    plz = [f for f in daten["features"] if f["properties"].get("Art") == "PLZ" and f["geometry"]]
    for f in gebiete:
        for p in shape(f["geometry"]).geoms:
            ax.add_patch(PathPatch(pfad(p), facecolor=f["properties"]["Farbe"], edgecolor="none"))
    for f in plz:
        for p in shape(f["geometry"]).geoms:
            ax.add_patch(PathPatch(pfad(p), facecolor="none", edgecolor="#707070", linewidth=0.15))
    for f in gebiete:
        g = shape(f["geometry"])
        for p in g.geoms:
            ax.add_patch(PathPatch(pfad(p), facecolor="none", edgecolor="black", linewidth=0.6))
        mitte = g.representative_point()
        if not ausschnitt or (ausschnitt[0] < mitte.x < ausschnitt[2] and ausschnitt[1] < mitte.y < ausschnitt[3]):
            ax.annotate(f["properties"]["Name"], (mitte.x, mitte.y), ha="center", va="center", fontsize=7)
    ax.autoscale_view()
    if ausschnitt:
        ax.set_xlim(ausschnitt[0], ausschnitt[2])
        ax.set_ylim(ausschnitt[1], ausschnitt[3])
    breite = sum(ax.get_ylim()) / 2
    ax.set_aspect(1 / math.cos(math.radians(breite)))
    ax.set_xlabel("Länge (° Ost, WGS84)")
    ax.set_ylabel("Breite (° Nord, WGS84)")
    ax.set_title("%s: %d Gebiete, %d PLZ-Gebiete (gezeichnet mit shapely und matplotlib)"
                 % (daten.get("name", ""), len(gebiete), len(plz)), fontsize=10)
    ax.grid(True, linewidth=0.3, color="#b0b0b0")
    fig.tight_layout()
    fig.savefig(sys.argv[2])


if __name__ == "__main__":
    main()
