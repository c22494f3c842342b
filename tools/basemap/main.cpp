// mapora_basemap: builds the base-map files of the program folder from the
// open geodata (see docs/grundkarte.md).
//
//   mapora_basemap --geodata <folder> --out <program data folder>
//                  [--vorwahlbereiche <csv>] [--bild <png>]
//   mapora_basemap --geodata <folder> --bundeslaender <layer file>
//
// With --bundeslaender the layer of the German federal states is written
// (alone, or beside the base map when --out is given too).

#include "Ausgaben.h"
#include "Bild.h"
#include "Deutschland.h"
#include "Flaechendeckung.h"
#include "Laenderlayer.h"
#include "Nachbarlaender.h"
#include "Orte.h"
#include "Projektion.h"
#include "Protokoll.h"
#include "Pruefung.h"
#include "Quellen.h"
#include "Strassen.h"
#include "Vorwahlen.h"

#include "core/Meldungen.h"
#include "map/Grundkarte.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <map>

using namespace basemap;

namespace {

// Simplification of the state borders: 0.2 km keeps their course at any
// zoom of the national map and the file well under 200 KB.
constexpr double kLaenderToleranz = 0.2 * kEinheitenProKm;
// Simplification of the roads: the source is drawn at about 1:1 million;
// 0.25 km keeps every bend visible on the national map and the segment
// count well inside the file's 16-bit limit.
constexpr double kStrassenToleranz = 0.25 * kEinheitenProKm;

int Fehler(const QString& text)
{
    // Logs the text and returns 1, which main passes on as its exit code through return
    // Fehler(...).
    Protokoll(QStringLiteral("Fehler: ") + text);
    return 1;
}

// Map points must fit 16-bit integers; the projection keeps them within ±10000.
bool AlsKartenpunkt(GPunkt g, KartenPunkt& k)
{
    // The bounds stay inside the int16_t range; on failure k is left unchanged, e.g. x = 32001 is
    // rejected.
    if (g.x < -32000 || g.x > 32000 || g.y < -32000 || g.y > 32000)
        return false;
    k = {static_cast<int16_t>(g.x), static_cast<int16_t>(g.y)};
    return true;
}

// Place names per postal code from the postal points (for areas whose
// source entry carries no name).
std::map<QString, QString> ErsatzNamen(const CsvTabelle& t)
{
    // The first row of each postal code gives its name; without the two columns the map stays
    // empty, so no replacement names are used.
    std::map<QString, QString> namen;
    const int sPlz = t.Spalte(QStringLiteral("zipcode"));
    const int sOrt = t.Spalte(QStringLiteral("place"));
    if (sPlz < 0 || sOrt < 0)
        return namen;
    for (const QStringList& z : t.Zeilen) {
        if (!namen.contains(z[sPlz]))
            namen[z[sPlz]] = z[sOrt];
    }
    return namen;
}

} // namespace

int main(int argc, char* argv[])
{
    // An explicitly set platform is kept; only when none is set does the offscreen one apply.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // draws the overview picture without a display
    QGuiApplication app(argc, argv);
    QElapsedTimer uhr;
    uhr.start();

    QString geodaten;
    QString ausgabe;
    QString vorwahlbereiche;
    QString bild;
    QString laenderlayer;
    std::vector<std::pair<QString, std::vector<int>>> ausschnitte;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // wert is empty when an option is the last argument. Every known option takes the next
        // argument as its value, even if that looks like another option.
        const QString wert = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--geodata")) {
            geodaten = wert;
            ++i;
        } else if (a == QLatin1String("--out")) {
            ausgabe = wert;
            ++i;
        } else if (a == QLatin1String("--vorwahlbereiche")) {
            vorwahlbereiche = wert;
            ++i;
        } else if (a == QLatin1String("--ausschnitt")) {
            // x1,y1,x2,y2,file: a detail picture for checking
            const QStringList t = wert.split(u',');
            // A value without exactly five comma-separated parts is ignored, but still consumed;
            // non-numeric coordinates become 0 through toInt.
            if (t.size() == 5)
                ausschnitte.push_back({t[4], {t[0].toInt(), t[1].toInt(), t[2].toInt(), t[3].toInt()}});
            ++i;
        } else if (a == QLatin1String("--bundeslaender")) {
            laenderlayer = wert;
            ++i;
        } else if (a == QLatin1String("--bild")) {
            bild = wert;
            ++i;
        } else {
            return Fehler(
                QStringLiteral("unbekanntes Argument \"%1\". Aufruf: mapora_basemap --geodata <Ordner> "
                               "--out <Ordner> [--vorwahlbereiche <csv>] [--bild <png>] [--bundeslaender <vkl>]")
                    .arg(a));
        }
    }
    // --geodata is always needed, plus at least one of --out and --bundeslaender.
    if (geodaten.isEmpty() || (ausgabe.isEmpty() && laenderlayer.isEmpty()))
        return Fehler(QStringLiteral("--geodata und --out (oder --bundeslaender) sind nötig."));
    const QDir quelle(geodaten);

    // The state layer uses its own Projektion and, without --out, ends the run here with success.
    if (!laenderlayer.isEmpty()) {
        Projektion projektion;
        if (!projektion.Gueltig())
            return Fehler(QStringLiteral("Die Projektion lässt sich nicht anlegen."));
        const QFileInfo info(laenderlayer);
        // Only the layer file's parent folder is created.
        if (!QDir().mkpath(info.absolutePath()))
            return Fehler(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(info.absolutePath()));
        LaenderlayerStatistik st;
        QString fehler;
        if (!LaenderlayerSchreiben(quelle.filePath(QStringLiteral("de-admin/Ebene_Laender.geojson")), projektion,
                                   laenderlayer, kLaenderToleranz, st, fehler))
            return Fehler(fehler);
        Protokoll(QStringLiteral("%1: %2 Länder, %3 Grenzsegmente (aus %4 Punkten), %5 Bytes")
                      .arg(laenderlayer)
                      .arg(st.Laender)
                      .arg(st.Segmente)
                      .arg(st.PunkteVorher)
                      .arg(QFileInfo(laenderlayer).size()));
        if (ausgabe.isEmpty())
            return 0;
    }
    QDir ziel(ausgabe);
    if (!ziel.exists() && !QDir().mkpath(ausgabe))
        return Fehler(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ausgabe));

    Projektion projektion;
    if (!projektion.Gueltig())
        return Fehler(QStringLiteral("Die Projektion lässt sich nicht anlegen."));
    Protokoll(
        QStringLiteral("Projektion: %1, %2 Karteneinheiten je km").arg(projektion.Definition()).arg(kEinheitenProKm));

    QString fehler;
    CsvTabelle dePunkte;
    // The German postal points are read once and serve the replacement names, the telephone
    // regions and the projection sample.
    if (!CsvLesen(quelle.filePath(QStringLiteral("postal-points/zipcodes.de.csv")), u',', dePunkte, fehler))
        return Fehler(fehler);

    DeutscheKarte deutschland;
    // ErsatzNamen supplies names for areas whose source entry has none.
    if (!DeutschlandLesen(quelle.filePath(QStringLiteral("de-plz/plz-5stellig-very-low.topojson")), projektion,
                          ErsatzNamen(dePunkte), deutschland, fehler))
        return Fehler(fehler);
    Protokoll(QStringLiteral("Deutschland: %1 Flächen, %2 Bögen")
                  .arg(deutschland.Eintraege.size())
                  .arg(deutschland.Boegen.size()));

    std::vector<PostPunkt> atPunkte;
    std::vector<PostPunkt> chPunkte;
    if (!OesterreichPunkteLesen(quelle.filePath(QStringLiteral("postal-points/zipcodes.at.csv")), atPunkte, fehler)
        || !SchweizPunkteLesen(quelle.filePath(QStringLiteral("postal-points/AMTOVZ_CSV_WGS84.csv")), chPunkte, fehler))
        return Fehler(fehler);
    Protokoll(QStringLiteral("Postleitzahlen: Österreich %1, Schweiz und Liechtenstein %2")
                  .arg(atPunkte.size())
                  .arg(chPunkte.size()));

    std::vector<Gebiet> nachbarn;
    NachbarStatistik statistik;
    if (!NachbarlaenderBauen(geodaten, projektion, deutschland, atPunkte, chPunkte, nachbarn, statistik, fehler))
        return Fehler(fehler);
    Protokoll(QStringLiteral("Nachbarländer: %1 Flächen; %2 Codes ohne Fläche (%3); %4 Punkte auseinandergerückt; "
                             "%5 Punkte in deutsche Grenzbögen eingefügt; Österreich aus %6 Gemeinden (%7 geteilt, "
                             "%8 km²), %9 Bruchstücke an Nachbarn gegeben, %10 Punkte in ihre Gemeinde gerückt")
                  .arg(nachbarn.size())
                  .arg(statistik.CodesOhneFlaeche)
                  .arg(statistik.OhneFlaeche.join(QStringLiteral(", ")))
                  .arg(statistik.VerschobenePunkte)
                  .arg(statistik.EingefuegtePunkte)
                  .arg(statistik.Gemeinden)
                  .arg(statistik.GeteilteGemeinden)
                  .arg(statistik.OesterreichKm2, 0, 'f', 0)
                  .arg(statistik.Bruchstuecke)
                  .arg(statistik.InGemeindeGerueckt));

    // Runs on deutschland before DeutscheGebiete turns its entries into areas, so the widened
    // outlines are the ones that reach gebiete.
    const QStringList aufgeweitet = KleineFlaechenAufweiten(deutschland);
    Protokoll(QStringLiteral("Aufgeweitet, damit ein Bezugspunkt hineinpasst: %1")
                  .arg(aufgeweitet.join(QStringLiteral(", "))));
    // German areas come first, then the neighbours; this order becomes the order of the areas in
    // the written file and in the road and region lookups.
    std::vector<Gebiet> gebiete = DeutscheGebiete(deutschland);
    for (Gebiet& g : nachbarn)
        gebiete.push_back(std::move(g));
    // The neighbour entries were moved out and only empty shells remain, so the list is cleared.
    nachbarn.clear();

    // No point of the map in two areas: overlaps of the sources go to one area.
    {
        DeckungStatistik st;
        // Runs before anything is written, so the map file, roads, population and telephone
        // regions all use the outlines without overlaps.
        if (!FlaechenBereinigen(gebiete, st, fehler))
            return Fehler(fehler);
        Protokoll(QStringLiteral("Flächendeckung: %1 Kreuzungen und %2 Berührungen von Kanten geknotet (%3 Runden); "
                                 "%4 Teilflächen, %5 lagen in mehreren Flächen (%6 m²) und gehören nun je einer; "
                                 "%7 Teilflächen in keiner Fläche (%8 km²: Bodensee, Haffe, Lücken der Quelle) bleiben "
                                 "leer; %9 abgeschnittene Splitter an den Nachbarn")
                      .arg(st.Kreuzungen)
                      .arg(st.Beruehrungen)
                      .arg(st.Runden)
                      .arg(st.Teilflaechen)
                      .arg(st.Mehrfach)
                      .arg(st.MehrfachM2, 0, 'f', 0)
                      .arg(st.OhneFlaeche)
                      .arg(st.OhneFlaecheKm2, 0, 'f', 1)
                      .arg(st.Splitter));
        Protokoll(QStringLiteral("  %1 Flächen geändert: %2").arg(st.Geaendert.size()).arg(st.Geaendert.join(u' ')));
        if (!st.OhneTeilflaeche.isEmpty())
            Protokoll(QStringLiteral("Warnung: Flächen ohne Inneres: %1").arg(st.OhneTeilflaeche.join(u' ')));
        if (!st.Zurueckgegeben.isEmpty())
            Protokoll(QStringLiteral("  behielten eine Überlappung, um nicht zu verschwinden: %1")
                          .arg(st.Zurueckgegeben.join(u' ')));
    }

    // nkarte.dat through the program's own writer.
    clsKartenDef laender;
    laender.Add(QStringLiteral("D"), QStringLiteral("Deutschland"));
    laender.Add(QStringLiteral("A"), QStringLiteral("Österreich"));
    laender.Add(QStringLiteral("CH"), QStringLiteral("Schweiz"));
    // Starts with one empty entry as slot 0, matching the 1-based table; the log below therefore
    // subtracts 1.
    std::vector<Flaeche> flaechen(1);
    size_t punkteGesamt = 0;
    for (const Gebiet& g : gebiete) {
        // AnzPunkte is an int16_t, so 32767 points is the most an area can hold.
        if (g.Umriss.size() > 32767)
            return Fehler(QStringLiteral("Die Fläche %1 hat zu viele Punkte (%2).").arg(g.PLZ).arg(g.Umriss.size()));
        Flaeche f;
        f.AnzPunkte = static_cast<int16_t>(g.Umriss.size());
        f.Punkte.resize(g.Umriss.size());
        for (size_t i = 0; i < g.Umriss.size(); ++i) {
            if (!AlsKartenpunkt(g.Umriss[i], f.Punkte[i]))
                return Fehler(QStringLiteral("Die Fläche %1 liegt außerhalb des Kartenbereichs.").arg(g.PLZ));
        }
        KartenPunkt bezug;
        if (!AlsKartenpunkt(g.Bezug, bezug))
            return Fehler(QStringLiteral("Der Bezugspunkt der Fläche %1 liegt außerhalb.").arg(g.PLZ));
        f.BezX = bezug.x;
        f.BezY = bezug.y;
        // Names are cut to their first 20 characters.
        f.Name = g.Name.left(20);
        f.PLZ = g.PLZ;
        f.Landindex = static_cast<int16_t>(g.Land);
        punkteGesamt += g.Umriss.size();
        flaechen.push_back(std::move(f));
    }
    if (!KarteSchreiben(ziel.filePath(QLatin1String(kKartenDatei)), flaechen, laender, &fehler))
        return Fehler(fehler);
    Protokoll(QStringLiteral("%1: %2 Flächen, %3 Punkte")
                  .arg(QLatin1String(kKartenDatei))
                  .arg(flaechen.size() - 1)
                  .arg(punkteGesamt));

    // Roads from the 1992 network; no signs, the source has no road numbers.
    {
        std::vector<Strassenabschnitt> abschnitte;
        StrassenStatistik st;
        if (!StrassenBauen(quelle.filePath(QStringLiteral("roads/dcwroad_deu1992.geojson")), projektion, gebiete,
                           kStrassenToleranz, abschnitte, st, fehler))
            return Fehler(fehler);
        // The label list holds only the unused slot 0, so the road file is written with no labels.
        if (!StrassenSchreiben(ziel.filePath(QLatin1String(kStrassenDatei)), abschnitte, std::vector<StrassenLabel>(1),
                               &fehler))
            return Fehler(fehler);
        Protokoll(QStringLiteral("%1: %2 Straßen (%3 Wege weggelassen), %4 Quellpunkte; %5 Abschnitte Autobahn, "
                                 "%6 Hauptstraße, %7 km; %8 am Rand der nächsten Fläche zugeordnet, %9 außerhalb "
                                 "weggelassen")
                      .arg(QLatin1String(kStrassenDatei))
                      .arg(st.Linien)
                      .arg(st.Wege)
                      .arg(st.PunkteVorher)
                      .arg(st.Autobahn)
                      .arg(st.Hauptstrasse)
                      .arg(st.Km, 0, 'f', 0)
                      .arg(st.AmRand)
                      .arg(st.Ausserhalb));
    }
    {
        qint64 summe = 0;
        // summe receives the population total that EinwohnerSchreiben reports.
        if (!EinwohnerSchreiben(quelle, gebiete, ziel.filePath(QLatin1String(kEinwohnerDatei)), summe, fehler))
            return Fehler(fehler);
        Protokoll(QStringLiteral("%1: %2 Einwohner in Deutschland").arg(QLatin1String(kEinwohnerDatei)).arg(summe));
    }
    // The prefix file is written empty.
    if (!TextDateiSchreiben(ziel.filePath(QLatin1String(kPraefixDatei)), QByteArray(), fehler))
        return Fehler(fehler);

    if (!OrteSchreiben(quelle, projektion, gebiete, ziel.filePath(QStringLiteral("Orte.txt")), fehler))
        return Fehler(fehler);
    // An empty --vorwahlbereiche value makes VorwahlenSchreiben skip the code-to-region file.
    if (!VorwahlenSchreiben(quelle, projektion, gebiete, dePunkte, ziel.filePath(QStringLiteral("Vorwahlen.txt")),
                            vorwahlbereiche, fehler))
        return Fehler(fehler);
    if (!NamenslisteOesterreichSchreiben(gebiete, ziel.filePath(QLatin1String(kNamenslisteOesterreich)), fehler)
        || !NamenslisteSchweizSchreiben(quelle.filePath(QStringLiteral("postal-points/AMTOVZ_CSV_WGS84.csv")),
                                        ziel.filePath(QLatin1String(kNamenslisteSchweiz)), fehler))
        return Fehler(fehler);
    if (!HinweiseSchreiben(quelle, ziel.filePath(QLatin1String(kHinweisDatei)), fehler))
        return Fehler(fehler);

    // Sample for the projection's distance error: postal points all over the three countries.
    std::vector<LonLat> stichprobe;
    {
        const int sLat = dePunkte.Spalte(QStringLiteral("latitude"));
        const int sLon = dePunkte.Spalte(QStringLiteral("longitude"));
        // Every 50th German and every 10th Austrian and Swiss point go into the sample.
        for (size_t i = 0; i < dePunkte.Zeilen.size(); i += 50)
            stichprobe.emplace_back(dePunkte.Zeilen[i][sLon].toDouble(), dePunkte.Zeilen[i][sLat].toDouble());
        for (size_t i = 0; i < atPunkte.size(); i += 10)
            stichprobe.emplace_back(atPunkte[i].Lon, atPunkte[i].Lat);
        for (size_t i = 0; i < chPunkte.size(); i += 10)
            stichprobe.emplace_back(chPunkte[i].Lon, chPunkte[i].Lat);
    }
    // Findings of the check only cause a warning; the run goes on.
    if (!Pruefen(gebiete, projektion, stichprobe))
        Protokoll(QStringLiteral("Warnung: Die Prüfung der Karte hat Mängel gefunden (siehe oben)."));

    // The overview picture is optional; each --ausschnitt then draws its own rectangle into its
    // own file.
    if (!bild.isEmpty() && !UebersichtZeichnen(gebiete, bild, fehler))
        return Fehler(fehler);
    for (const auto& [datei, rechteck] : ausschnitte) {
        if (!UebersichtZeichnen(gebiete, datei, fehler, rechteck))
            return Fehler(fehler);
    }

    // Read back through the program's reader, as the program does at start.
    {
        clsGrundkarte karte;
        clsKartenDef gelesen;
        KonsolenMeldungen meldungen;
        std::vector<double> zeiten;
        // Any failed load aborts the run; each successful one records its time in milliseconds.
        for (int lauf = 0; lauf < 7; ++lauf) {
            QElapsedTimer laden;
            laden.start();
            if (!KarteLaden(ausgabe, karte, gelesen, meldungen))
                return Fehler(QStringLiteral("Die geschriebene Karte lässt sich nicht lesen."));
            zeiten.push_back(laden.nsecsElapsed() / 1e6);
        }
        // With 7 sorted times, index 3 is the median.
        std::sort(zeiten.begin(), zeiten.end());
        Protokoll(QStringLiteral("Zurückgelesen: %1 Flächen, %2 Länder; Ladezeit (Median aus 7) %3 ms")
                      .arg(karte.AnzahlFlaechen())
                      .arg(gelesen.Count())
                      .arg(zeiten[3], 0, 'f', 1));

        // The overlap as the program sees it: the even-odd regions of the
        // written point lists, every two areas whose boxes meet, across the
        // borders between the countries too.
        const UeberlappungsBefund befund = UeberlappungenDerKarte(karte, 1.0);
        Protokoll(QStringLiteral("Überlappung zweier Flächen (zurückgelesen): %1 Paare über 1 m² (zusammen %2 m²); "
                                 "größte %3 m²")
                      .arg(befund.Paare.size())
                      .arg(befund.SummeM2, 0, 'f', 0)
                      .arg(befund.GroessteM2, 0, 'f', 3));
        auto kennung = [&](size_t i) {
            // The +1 skips the unused slot 0 of the read-back table.
            const Flaeche& f = karte.Flaechen[i + 1];
            return gelesen.Kurzname(f.Landindex) + QLatin1Char('-') + f.PLZ.trimmed();
        };
        // At most 20 pairs are logged.
        for (size_t k = 0; k < befund.Paare.size() && k < 20; ++k)
            Protokoll(QStringLiteral("  %1 / %2: %3 m²")
                          .arg(kennung(befund.Paare[k].A), kennung(befund.Paare[k].B))
                          .arg(befund.Paare[k].M2, 0, 'f', 0));
        if (!befund.Paare.empty())
            Protokoll(QStringLiteral("Warnung: Flächen überlappen sich (siehe oben)."));
    }
    // The total covers everything since the timer started at the beginning of main.
    Protokoll(QStringLiteral("Fertig in %1 s.").arg(uhr.elapsed() / 1000.0, 0, 'f', 1));
    return 0;
}
