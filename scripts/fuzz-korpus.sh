#!/usr/bin/env bash
# Gathers the seed corpora of the fuzz targets into fuzz/corpus/<target>/
# from the test fixtures, the shipped program-folder files and small inputs
# written here. The corpora are not kept in the repository (the fuzzer adds
# to them); run again at any time, existing files are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
K=fuzz/corpus
mkdir -p "$K"/{fuzz_dokument,fuzz_textimport,fuzz_kartendatei,fuzz_orte,fuzz_layer,fuzz_cache,fuzz_grundkarte,fuzz_steuerdatei,fuzz_tabelle,fuzz_xls,fuzz_xls_formeln}

python3 - "$K" <<'PY'
import os, struct, sys
k = sys.argv[1]

def schreiben(ziel, name, daten):
    if isinstance(daten, str):
        daten = daten.encode('cp1252')
    with open(os.path.join(k, ziel, name), 'wb') as f:
        f.write(daten)

def kopf(pfad, n):
    with open(pfad, 'rb') as f:
        return f.read(n)

# Document reader: the shipped templates and a hand-written document with
# every part (the forms the tests of the reader use).
for v in os.listdir('share/Vorlagen'):
    schreiben('fuzz_dokument', v, kopf('share/Vorlagen/' + v, 16 * 1024))
schreiben('fuzz_dokument', 'hand.vkr', '<?xml version="1.0" encoding="ISO-8859-1"?>\r\n<Dokument>\r\n'
  '<version>3.5</version>\r\n<DRUCKER><Name></Name><Papier>A5</Papier><Ausrichtung>querformat</Ausrichtung></DRUCKER>\r\n'
  '<Orte>Standard</Orte>\r\n<Ort2>40215;Mitte</Ort2>\r\n'
  '<Fahne><PLZ>40216</PLZ><Bezeichnung>Zeile 1<br/>Zeile 2</Bezeichnung><Farbe>kein</Farbe></Fahne>\r\n'
  '<DatenAnzeigen><Anzeigen>7</Anzeigen><Abstufungen>3</Abstufungen><BereichVon>250</BereichVon></DatenAnzeigen>\r\n'
  '<Karte0><Legende>1</Legende><X1>20</X1><X2>5</X2><Zoom>1,5</Zoom></Karte0>\r\n'
  '<Karte><Legende><Anzeigen>True</Anzeigen><X>50%</X></Legende><Staedte><AbEinwohner>0</AbEinwohner></Staedte></Karte>\r\n'
  '<Gebiet><URL></URL>Nord;3;FF;0</Gebiet>\r\n<Eintrag>40210;40219;3</Eintrag>\r\n<Eintrag>1010;1020;3;A</Eintrag>\r\n'
  '<Wert>40210;2;12,5</Wert>\r\n<Wert>D-40211;1;7.25</Wert>\r\n'
  '<Datenquelle><Trennzeichen>tab</Trennzeichen><PLZFeld>1</PLZFeld></Datenquelle>\r\n'
  '<Layer><Datei>Bundeslaender.vkl</Datei></Layer>\r\n<Text><Name>T</Name><Text>Hallo</Text></Text>\r\n'
  '</Dokument>\r\n')

# Delimited text: 10 option bytes (kind, separator, five columns, country
# column, switches) and the file.
texte = {
  'werte': 'PLZ;Umsatz\r\n40210;12,5\r\nD-40211;7\r\n1010;3;A\r\n"40212";"1.000,5"\r\n',
  'fahnen': 'PLZ;Text;Farbe;Symbol;Ausrichtung;Land\r\n40210;Filiale "Nord";FF0000;Haus;2;D\r\n8001;Zürich;;;;CH\r\n',
  'gebiete': 'Gebiet;Von;Bis;Land\r\nNord;40210;40219;D\r\nSüd;40220;40239\r\nWien;1010;1010;A\r\n',
}
for art, (name, text) in enumerate(texte.items()):
    for trenn, schalter in ((0, 0x03), (0, 0x0A), (2, 0x01)):
        t = text.replace(';', '\t') if trenn == 2 else text
        schreiben('fuzz_textimport', f'{name}_{trenn}_{schalter}',
                  bytes([art, trenn, 1, 2, 3, 4, 5, 6, schalter, 0]) + t.encode('cp1252'))

# Base-map area file: the start of the shipped map (the reader keeps what
# it could read before the end).
schreiben('fuzz_kartendatei', 'nkarte_anfang.dat', kopf('share/nkarte.dat', 48 * 1024))

# The base map's folder: one option byte (which file: areas, display
# prefixes, roads, inhabitants) and the start of the shipped file.
for art, (datei, n) in enumerate((('nkarte.dat', 16 * 1024), ('nplz.txt', 0), ('nStrassen.dat', 16 * 1024),
                                  ('Einwohner.txt', 4096))):
    daten = kopf('share/' + datei, n) if n else b'40\r\n41\r\n'
    schreiben('fuzz_grundkarte', datei, bytes([art]) + daten)

# Places: the start of the shipped list.
schreiben('fuzz_orte', 'Orte.txt', b'\r\n'.join(kopf('share/Orte.txt', 4096).split(b'\r\n')[:-1]) + b'\r\n')

# Layer file: the shipped one.
for v in os.listdir('share/Layer'):
    schreiben('fuzz_layer', v, kopf('share/Layer/' + v, 1 << 20))

# Cache file: time stamp (replaced by the target), outline segments,
# territories with number, colour and text.
def cache(segmente, gebiete):
    b = struct.pack('<d', 46000.5) + struct.pack('<i', len(segmente))
    for s in segmente:
        b += struct.pack('<4h', *s)
    b += struct.pack('<i', len(gebiete))
    for nr, farbe, text in gebiete:
        b += struct.pack('<ii', nr, farbe) + text.encode('cp1252')
    return b
schreiben('fuzz_cache', 'leer.vkx', cache([], []))
schreiben('fuzz_cache', 'zwei.vkx', cache([(0, 0, 10, 0), (10, 0, 10, 10)], [(1, 0xFF0000, 'Nord'), (2, 0x00FF00, 'Süd')]))

# Control file: the form the tests use.
schreiben('fuzz_steuerdatei', 'kunden.vks', 'Überschrift=Kundenstatus\r\nFarben=Status\r\nFarbe01=aktiv;00FF00\r\n'
  'Farbe03=alt;FF0000\r\nSymbole=Typ\r\nSymbol01=Filiale;Haus\r\nAusrichtungen=Lage\r\nAusrichtung01=oben;2\r\n')

# Workbooks: one option byte (kind in the low two bits for the zip-based
# kinds, what is kept in the others) and the fixture.
for datei, art in (('import_beispiel.xlsx', 0), ('absolute_ziele.xlsx', 1), ('import_beispiel.ods', 2),
                   ('verschluesselt.xlsx', None), ('import_beispiel.xls', None), ('geschuetzt.xls', None),
                   ('xls_formeln.xls', None)):
    daten = kopf('tests/fixtures/' + datei, 1 << 20)
    ziel = 'fuzz_xls' if art is None else 'fuzz_tabelle'
    schreiben(ziel, datei, bytes([art or 0]) + daten)
    schreiben(ziel, 'auswahl_' + datei, bytes([(art or 0) | 4]) + daten)
    # The reader of formula results takes the file as it is.
    if datei.endswith('.xls'):
        schreiben('fuzz_xls_formeln', datei, daten)
PY
echo "fuzz-korpus: $(find "$K" -type f | wc -l) seeds in $K"
