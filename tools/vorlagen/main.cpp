// mapora_vorlagen: builds the templates of the program folder ("Vorlagen")
// through the document model and writes them with the program's own writer
// (see docs/dateiformat.md). Two runs give identical files.
//
//   mapora_vorlagen --programmordner <share> --aus <share/Vorlagen>
//                   [--vorwahlbereiche <csv>] [--bild <folder>]
//
// Standard.vkg      Germany in its two-digit postal regions, coloured by
//                   postal zone in the colours of the option palette, with
//                   the zone legend, the scale bar and a page-layout view.
// Vorwahlgebiete.vkg  Germany in its telephone regions (the two digits after
//                   the leading 0 of a prefix), from the base-map builder's
//                   assignment of every area (tools/basemap/vorwahlbereiche.csv).

#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/clsFarbtabelle.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "map/clsOrte.h"
#include "render/Bildausgabe.h"
#include "territories/clsGebiete.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

void Ausgabe(const QString& text)
{
    // Every message of the tool goes to stderr in the local 8-bit encoding.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int LandD(const Programmumgebung& app)
{
    // Position of country "D" in the map definition; main treats a result of 0 or below as the
    // base map lacking Germany.
    return app.KartenDef().index(QStringLiteral("D"));
}

// Territories that share a border (an edge of two areas), for colouring
// neighbours differently.
std::map<int, std::set<int>> Nachbarn(const clsGrundkarte& karte, const std::map<int32_t, int>& gebietJePLZ, int land)
{
    // Edge key: each end point packs x into the high and y into the low 16 bits, and the smaller
    // key comes first, so A→B and B→A count as one edge shared by every territory that uses it.
    std::map<std::pair<uint32_t, uint32_t>, std::set<int>> kanten;
    // Areas are numbered from 1; areas of other countries and postal codes without a territory add
    // no edges.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        if (f.Landindex != land)
            continue;
        const auto it = gebietJePLZ.find(f.PLZNummer());
        if (it == gebietJePLZ.end())
            continue;
        const int n = f.AnzPunkte;
        for (int k = 0; k < n; ++k) {
            const KartenPunkt& a = f.Punkte[static_cast<size_t>(k)];
            // (k + 1) % n closes the ring, joining the last point back to the first.
            const KartenPunkt& b = f.Punkte[static_cast<size_t>((k + 1) % n)];
            const uint32_t pa = (uint32_t(uint16_t(a.x)) << 16) | uint16_t(a.y);
            const uint32_t pb = (uint32_t(uint16_t(b.x)) << 16) | uint16_t(b.y);
            kanten[{std::min(pa, pb), std::max(pa, pb)}].insert(it->second);
        }
    }
    std::map<int, std::set<int>> nachbarn;
    for (const auto& [kante, gebiete] : kanten) {
        // Every pair of different territories on one edge becomes neighbours both ways; an edge
        // used by only one territory adds nothing.
        for (int g : gebiete) {
            for (int h : gebiete) {
                if (g != h)
                    nachbarn[g].insert(h);
            }
        }
    }
    return nachbarn;
}

// Palette index per territory: neighbours differ, and among the allowed
// colours the one used least so far, so that all ten appear evenly.
std::map<int, int> Einfaerben(const std::vector<int>& gebiete, const std::map<int, std::set<int>>& nachbarn)
{
    std::map<int, int> farbe;
    // Count of territories already given each palette colour; it decides ties between allowed
    // colours.
    std::array<int, clsOptions::kAnzahlFarben> benutzt{};
    // Territories are coloured in the order given, so only neighbours coloured earlier restrict
    // the choice.
    for (int g : gebiete) {
        std::set<int> belegt;
        if (const auto it = nachbarn.find(g); it != nachbarn.end()) {
            for (int n : it->second) {
                if (const auto f = farbe.find(n); f != farbe.end())
                    belegt.insert(f->second);
            }
        }
        int wahl = -1;
        for (int k = 0; k < clsOptions::kAnzahlFarben; ++k) {
            // Strict "<" keeps the lowest index among equally used colours: with neighbours on 0
            // and 1 and all counts still zero, the choice is 2.
            if (!belegt.count(k) && (wahl < 0 || benutzt[static_cast<size_t>(k)] < benutzt[static_cast<size_t>(wahl)]))
                wahl = k;
        }
        // When neighbours use every colour, the choice falls back to the territory number modulo
        // the palette size.
        if (wahl < 0)
            wahl = g % clsOptions::kAnzahlFarben;
        farbe[g] = wahl;
        ++benutzt[static_cast<size_t>(wahl)];
    }
    return farbe;
}

// The largest place of the city list in the country whose postal code
// starts with the prefix, for the second name of a territory.
QString GroessterOrt(const Programmumgebung& app, const clsOrte& orte, int land, const QString& praefix)
{
    const Ort* bester = nullptr;
    for (int i = 1; i <= orte.Count(); ++i) {
        const Ort* o = orte.Item(i);
        // Strict ">" keeps the first place found among equal populations; no match gives an empty
        // name, and the caller then uses the code alone.
        if (app.KartenDef().index(o->Land) == land && o->PLZ.trimmed().startsWith(praefix)
            && (!bester || o->Einwohner > bester->Einwohner))
            bester = o;
    }
    return bester ? bester->Name : QString();
}

// What both templates share: the places of every country (the map labels
// those whose country the user brings onto it), the page with a title and
// a framed page view taking the settings of map view 1, the scale bar.
void Grundeinstellungen(clsDokument& dok, const QString& titel)
{
    Programmumgebung& app = dok.App();
    // Loads the places of every country, not just Germany; the maps only label places of countries
    // that are on them.
    Modellzugang(dok).Orte().OrteEinlesen(app.Programmordner(), QString(), app.Grundkarte(), app.KartenDef());
    clsKarte& karte = *Modellzugang(dok).Karten().Item(1);
    karte.SetMassstabAnzeigen(true);
    // Places are shown only from this population upward.
    karte.SetStaedteAb(250000); // the big cities; the user lowers it when zooming in
    karte.SetPLZFontMin(6);     // no postal code below a readable size in the national view
    {
        clsFont schrift = karte.GebieteFont();
        schrift.Color = 0x404040;
        karte.SetGebieteFont(schrift);
    }

    const clsPageSetup& seite = dok.PageSetup();
    const int breite = static_cast<int>(seite.DruckbreiteBildschirm());
    const int hoehe = static_cast<int>(seite.DruckhoeheBildschirm());
    clsText* text = Modellzugang(dok).Texte().Add();
    text->SetText(titel);
    // Moves the title's top-left corner to 20,16 and keeps its right and bottom edges.
    text->SetRahmen(20, 16, text->x2(), text->y2());
    text->SetTransparent(true);
    clsFont schrift = text->Font();
    schrift.Size = 16;
    schrift.Bold = true;
    text->SetFont(schrift);
    clsKarte& seitenkarte = *Modellzugang(dok).Karten().Add();
    seitenkarte.SetX1(20);
    seitenkarte.SetY1(60);
    // Page map from 20,60 to 20 pixels short of the printable size; the lower bounds 40 and 80
    // keep its right and bottom beyond its left and top even on a tiny page.
    seitenkarte.SetX2(std::max(breite - 20, 40));
    seitenkarte.SetY2(std::max(hoehe - 20, 80));
    seitenkarte.SetRahmen(true);
    seitenkarte.SetAutoEinstellungen(true);
    seitenkarte.SetLegendeX(100);
    seitenkarte.SetLegendeY(0);
    seitenkarte.SetMassstabX(0);
    seitenkarte.SetMassstabY(100);
    // With automatic settings on, this copies the settings of map view 1 into the page map; it has
    // to come after SetAutoEinstellungen.
    dok.AutoEinstellungenUebernehmen(seitenkarte);
}

void GebieteSetzen(clsDokument& dok, const std::map<int, QString>& texte, const std::map<int, uint32_t>& farben,
                   const std::vector<clsGebGruppe>& bereiche)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    // Clears existing territories and ranges, then adds an empty entry first, with number 0 and no
    // text, plus an empty range, before the numbered ones; Schreiben subtracts this entry from the
    // count.
    g.AlleEntfernen();
    g.Add(0, 0, 0, QString(), 16777215, QString());
    g.AddGebietsGruppe(clsGebGruppe{});
    for (const auto& [nr, text] : texte)
        g.Add(0, 0, static_cast<int16_t>(nr), text, farben.at(nr), QString());
    for (const clsGebGruppe& b : bereiche)
        g.AddGebietsGruppe(b);
    // After the ranges change, postal-code areas are assigned to territories anew.
    Modellzugang(dok).ZuordnungNeuBerechnen();
}

std::unique_ptr<clsDokument> Standardvorlage(clsApp& app)
{
    auto dok = std::make_unique<clsDokument>(app);
    // bauen stays alive for the whole build, so every change to the new document happens inside
    // it.
    clsDokument::AenderungenAussetzen bauen(*dok);
    Grundeinstellungen(*dok, QStringLiteral("Deutschland – Postleitregionen"));
    const int land = LandD(app);
    const clsGrundkarte& karte = app.Grundkarte();

    std::set<int> regionen;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        // Region is the postal code divided by 1000: 10115 gives region 10. Codes below 1000 are
        // left out, so there is no region 0.
        if (f.Landindex == land && f.PLZNummer() >= 1000)
            regionen.insert(f.PLZNummer() / 1000);
    }
    std::map<int, QString> texte;
    std::map<int, uint32_t> farben;
    std::vector<clsGebGruppe> bereiche;
    std::map<int, std::pair<int, int>> zonen; // zone -> first and last region
    for (int r : regionen) {
        // Two digits with a leading zero: region 1 gives "01", and with a largest place the text
        // becomes "01#" plus its name.
        const QString code = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
        const QString ort = GroessterOrt(app, dok->Orte(), land, code);
        texte[r] = ort.isEmpty() ? code : code + QLatin1Char('#') + ort;
        // Zone is the region's first digit, and it picks the colour: regions 10 to 19 all get
        // palette colour 1.
        const int zone = r / 10;
        farben[r] = app.Options().Farben(zone);
        // Range of a region covers all its codes, for example region 10 gives 10000 to 10999.
        bereiche.push_back(clsGebGruppe{r * 1000, r * 1000 + 999, static_cast<int16_t>(r), static_cast<int16_t>(land)});
        // Regions come out of the set in ascending order, so the first region of a zone stays as
        // "from" and each later region overwrites "to".
        auto [it, neu] = zonen.try_emplace(zone, r, r);
        if (!neu)
            it->second.second = r;
    }
    GebieteSetzen(*dok, texte, farben, bereiche);

    // The legend names the zones in their colours.
    std::vector<uint32_t> legFarben{0};
    // Legend lists start with an empty entry, matching the empty territory 0 that GebieteSetzen
    // puts first.
    std::vector<QString> legTexte{QString()};
    std::vector<QString> legSymbole{QString()};
    for (const auto& [zone, von] : zonen) {
        legFarben.push_back(app.Options().Farben(zone));
        // Legend text such as "Zone 1: 10–19", both region numbers padded to two digits.
        legTexte.push_back(QStringLiteral("Zone %1: %2–%3")
                               .arg(zone)
                               .arg(von.first, 2, 10, QLatin1Char('0'))
                               .arg(von.second, 2, 10, QLatin1Char('0')));
        legSymbole.push_back(QString());
    }
    Modellzugang(*dok).Farben().LegTableSet(legFarben, legTexte, legSymbole);
    // Settings go to every map, both map view 1 and the page map that Grundeinstellungen added.
    for (int i = 1; i <= dok->Karten().Count(); ++i) {
        clsKarte& k = *Modellzugang(*dok).Karten().Item(i);
        k.SetLegendeAnzeigenIndividuell(true);
        k.SetLegendeTextIndividuell(QStringLiteral("Postleitzonen"));
        // The template's heading, not the user's: recomputing the territories renames it.
        k.SetLegendeTextIndividuellAutomatisch(k.LegendeTextIndividuell());
        k.SetLegendeX(100);
        k.SetLegendeY(0);
    }
    return dok;
}

std::unique_ptr<clsDokument> Vorwahlvorlage(clsApp& app, const QString& csv)
{
    QFile datei(csv);
    if (!datei.open(QIODevice::ReadOnly)) {
        Ausgabe(QStringLiteral("Die Zuordnung der Vorwahlbereiche fehlt: %1").arg(csv));
        return nullptr;
    }
    std::map<int32_t, int> bereichJePLZ;
    // CSV rows are "postal code;region"; header or broken rows fail the number check and are
    // skipped, only regions 1 to 99 are kept, and a postal code listed twice keeps its last
    // region.
    const QStringList zeilen = AusWindows1252(datei.readAll()).split(QLatin1Char('\n'));
    for (const QString& zeile : zeilen) {
        const QStringList f = zeile.trimmed().split(u';');
        bool ok1 = false;
        bool ok2 = false;
        const int plz = f.value(0).toInt(&ok1);
        const int bereich = f.value(1).toInt(&ok2);
        if (ok1 && ok2 && bereich > 0 && bereich < 100)
            bereichJePLZ[plz] = bereich;
    }
    // Returns nullptr when the file is missing or yields no row; main then counts the template as
    // failed.
    if (bereichJePLZ.empty()) {
        Ausgabe(QStringLiteral("Die Zuordnung der Vorwahlbereiche ist leer: %1").arg(csv));
        return nullptr;
    }

    auto dok = std::make_unique<clsDokument>(app);
    clsDokument::AenderungenAussetzen bauen(*dok);
    Grundeinstellungen(*dok, QStringLiteral("Deutschland – Vorwahlgebiete"));
    const int land = LandD(app);
    const clsGrundkarte& karte = app.Grundkarte();

    // Runs of areas (in postal-code order) of one region become one range.
    std::vector<int32_t> codes;
    // Only German areas whose postal code has a region in the CSV take part; sorting and removing
    // duplicates gives each code once in ascending order.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        if (f.Landindex == land && bereichJePLZ.count(f.PLZNummer()))
            codes.push_back(f.PLZNummer());
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    std::vector<clsGebGruppe> bereiche;
    for (size_t i = 0; i < codes.size();) {
        // Extends the run while the next code has the same region, for example 10115, 10117 and
        // 10119 with regions 30, 30 and 33 give the ranges 10115–10117 for 30 and 10119–10119 for
        // 33.
        const int b = bereichJePLZ[codes[i]];
        size_t j = i;
        // operator[] adds no keys here, because every code in codes was taken from bereichJePLZ.
        while (j + 1 < codes.size() && bereichJePLZ[codes[j + 1]] == b)
            ++j;
        bereiche.push_back(clsGebGruppe{codes[i], codes[j], static_cast<int16_t>(b), static_cast<int16_t>(land)});
        i = j + 1;
    }

    // Names: the prefix digits, and the place of the region's representative
    // postal code (Vorwahlen.txt) as second name.
    QHash<int, QString> orte;
    // Tab-separated lines of region and postal code; the name of that postal code's area becomes
    // the region's place. A missing file or an unknown code leaves the region with just its
    // digits.
    QFile vorwahlen(QDir(app.Programmordner()).filePath(QStringLiteral("Vorwahlen.txt")));
    if (vorwahlen.open(QIODevice::ReadOnly)) {
        for (const QString& zeile : AusWindows1252(vorwahlen.readAll()).split(QLatin1Char('\n'))) {
            const QStringList f = zeile.trimmed().split(u'\t');
            const int bereich = f.value(0).toInt();
            const int plz = f.value(1).toInt();
            const int16_t flaeche = karte.PLZIndex(land, plz);
            if (bereich > 0 && flaeche > 0)
                orte[bereich] = karte.Flaechen[static_cast<size_t>(flaeche)].Name.trimmed();
        }
    }
    // Territories are every region of the CSV, including regions whose codes match no area of the
    // map.
    std::set<int> alle;
    for (const auto& [plz, b] : bereichJePLZ)
        alle.insert(b);
    std::map<int, QString> texte;
    for (int b : alle) {
        // Region 30 gets the text "030", plus "#" and the place name when one was found.
        const QString code = QStringLiteral("0%1").arg(b);
        texte[b] = orte.contains(b) ? code + QLatin1Char('#') + orte.value(b) : code;
    }
    // Regions are coloured in ascending order with their neighbours from the map's shared edges,
    // and each palette index is then turned into the colour of the options.
    const std::map<int, int> index = Einfaerben({alle.begin(), alle.end()}, Nachbarn(karte, bereichJePLZ, land));
    std::map<int, uint32_t> farben;
    for (const auto& [b, k] : index)
        farben[b] = app.Options().Farben(k);
    GebieteSetzen(*dok, texte, farben, bereiche);
    return dok;
}

bool Schreiben(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    // On failure DokumentSpeichern returns false, and the summary line is then skipped.
    if (!DokumentSpeichern(dok, datei, meldungen))
        return false;
    // Count() - 1 leaves out the empty territory 0 that GebieteSetzen puts first.
    Ausgabe(QStringLiteral("%1: %2 Gebiete, %3 Bereiche, %4 Bytes")
                .arg(datei)
                .arg(dok.Gebiete().Count() - 1)
                .arg(dok.Gebiete().GebGruppenCount())
                .arg(QFileInfo(datei).size()));
    return true;
}

void Bild(clsDokument& dok, const QString& datei)
{
    // Writes one picture in normal view and one in page-layout view, then switches back to normal,
    // so the document is left in normal view.
    Modellzugang(dok).AnsichtstypSetzen(clsView::kNormal);
    DokumentAlsBild(dok, QSize(900, 1100)).save(datei + QStringLiteral("-normal.png"));
    Modellzugang(dok).AnsichtstypSetzen(clsView::kSeitenlayout);
    DokumentAlsBild(dok, QSize(900, 1200)).save(datei + QStringLiteral("-seite.png"));
    Modellzugang(dok).AnsichtstypSetzen(clsView::kNormal);
}

}

int main(int argc, char** argv)
{
    // Runs without a display unless a platform is set explicitly; QGuiApplication is enough, since
    // no widgets are made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Templates carry no printer of the machine they were made on: the page
    // is the default A4 page, the same everywhere.
    qputenv("CUPS_SERVER", "127.0.0.1:9");
    QGuiApplication anwendung(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption ordner(QStringLiteral("programmordner"), QStringLiteral("Ordner mit nkarte.dat"),
                                    QStringLiteral("ordner"));
    const QCommandLineOption aus(QStringLiteral("aus"), QStringLiteral("Zielordner der Vorlagen"),
                                 QStringLiteral("ordner"));
    const QCommandLineOption vorwahl(QStringLiteral("vorwahlbereiche"), QStringLiteral("Zuordnung PLZ;Vorwahlbereich"),
                                     QStringLiteral("csv"));
    const QCommandLineOption bild(QStringLiteral("bild"), QStringLiteral("Ordner für Kontrollbilder"),
                                  QStringLiteral("ordner"));
    parser.addOptions({ordner, aus, vorwahl, bild});
    parser.addHelpOption();
    // process handles --help itself and ends the program.
    parser.process(anwendung);
    if (!parser.isSet(ordner) || !parser.isSet(aus)) {
        Ausgabe(QStringLiteral("Aufruf: mapora_vorlagen --programmordner <share> --aus <share/Vorlagen> "
                               "[--vorwahlbereiche <csv>] [--bild <ordner>]"));
        return 2;
    }

    KonsolenMeldungen meldungen;
    clsApp app(parser.value(ordner), meldungen);
    if (!app.KarteLadenWennNoetig() || LandD(app) <= 0) {
        Ausgabe(QStringLiteral("Die Grundkarte mit Deutschland fehlt in %1").arg(parser.value(ordner)));
        return 1;
    }
    // mkpath's result is not checked; a target folder that cannot be created shows up as a failure
    // to write.
    QDir().mkpath(parser.value(aus));
    const QDir ziel(parser.value(aus));

    bool ok = true;
    std::unique_ptr<clsDokument> standard = Standardvorlage(app);
    // Schreiben is called before "&& ok", so each template is written even after an earlier
    // failure.
    ok = Schreiben(*standard, ziel.filePath(QStringLiteral("Standard.vkg")), meldungen) && ok;
    if (parser.isSet(bild))
        Bild(*standard, QDir(parser.value(bild)).filePath(QStringLiteral("Standard")));
    if (parser.isSet(vorwahl)) {
        std::unique_ptr<clsDokument> vorwahlen = Vorwahlvorlage(app, parser.value(vorwahl));
        // Without a document the file is not written and ok becomes false.
        ok = vorwahlen && Schreiben(*vorwahlen, ziel.filePath(QStringLiteral("Vorwahlgebiete.vkg")), meldungen) && ok;
        if (vorwahlen && parser.isSet(bild))
            Bild(*vorwahlen, QDir(parser.value(bild)).filePath(QStringLiteral("Vorwahlgebiete")));
    }
    return ok ? 0 : 1;
}
