#include "Ausgaben.h"

#include "Quellen.h"
#include "core/Textcodec.h"

#include <QSaveFile>

namespace basemap {

bool TextDateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler)
{
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) {
        fehler = QStringLiteral("%1: %2").arg(datei, f.errorString());
        return false;
    }
    return true;
}

QByteArray Windows1252Zeilen(const QStringList& zeilen)
{
    QByteArray b;
    for (const QString& z : zeilen) {
        b += NachWindows1252(z);
        b += "\r\n";
    }
    return b;
}

bool HinweiseSchreiben(const QDir& geodaten, const QString& datei, QString& fehler)
{
    QString vermerk;
    if (!TextLesen(geodaten.filePath(QStringLiteral("de-admin/quellenvermerk_datenlizenz_deutschland.txt")), vermerk,
                   fehler))
        return false;
    vermerk.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QString t = QStringLiteral(
        "Mapora – Quellen und Lizenzen der mitgelieferten Kartendaten\n"
        "=============================================================\n"
        "\n"
        "Die Grundkarte (nkarte.dat), die Städteliste (Orte.txt) und die Vorwahlzuordnung\n"
        "(Vorwahlen.txt) wurden aus den folgenden offenen Daten berechnet. Die Daten wurden\n"
        "dabei verändert: projiziert, auf ganze Karteneinheiten gerundet, zusammengeführt\n"
        "und ergänzt.\n"
        "\n"
        "Wichtiger Hinweis: Österreich und die Schweiz sind angenähert\n"
        "-------------------------------------------------------------\n"
        "Für Österreich und die Schweiz gibt es keine offenen Postleitzahl-Flächen. Die Flächen\n"
        "dieser beiden Länder sind deshalb NUR ANGENÄHERT: Jede Postleitzahl erhält das Gebiet,\n"
        "das ihrem Ortspunkt näher liegt als jedem anderen Ortspunkt desselben Landes\n"
        "(Voronoi-Zellen), beschnitten an der Landesgrenze. Die wirklichen Zustellbezirke weichen\n"
        "davon ab. Die Grenze Österreichs stammt aus einer groben Weltkarte (1:50 Mio.).\n"
        "Liechtenstein (Postleitzahlen 9485 bis 9498) gehört zum Schweizer Postleitzahlsystem\n"
        "und ist in der Karte unter \"Schweiz\" enthalten.\n"
        "Die Flächen Deutschlands sind die Postleitzahlgebiete aus OpenStreetMap in vereinfachter\n"
        "Auflösung.\n"
        "\n"
        "Quellen\n"
        "-------\n"
        "\n"
        "1. Postleitzahlgebiete Deutschlands (nkarte.dat, Land D)\n"
        "   © OpenStreetMap-Mitwirkende (© OpenStreetMap contributors)\n"
        "   Lizenz: Open Database License (ODbL) 1.0, https://opendatacommons.org/licenses/odbl/1-0/\n"
        "   Aufbereitet als \"plz-5stellig\" von suche-postleitzahl.org.\n"
        "   Die deutschen Flächen in nkarte.dat sind eine aus OpenStreetMap abgeleitete Datenbank\n"
        "   und stehen ebenfalls unter der ODbL 1.0; Daten: https://www.openstreetmap.org/copyright\n"
        "\n"
        "2. Postleitzahlen mit Ortspunkten (Österreich, Deutschland; Namen, Vorwahlzuordnung)\n"
        "   und Orte mit Einwohnerzahlen (Orte.txt)\n"
        "   GeoNames (geonames.org), Lizenz: Creative Commons Namensnennung 4.0 (CC BY 4.0),\n"
        "   https://creativecommons.org/licenses/by/4.0/ – Daten verändert.\n"
        "\n"
        "3. Amtliches Ortschaftenverzeichnis der Schweiz (Ortspunkte und Namen, Schweiz und\n"
        "   Liechtenstein)\n"
        "   © swisstopo\n"
        "\n"
        "4. Landesgrenze der Schweiz und Liechtensteins\n"
        "   © BFS, swisstopo (über das Paket swiss-maps)\n"
        "\n"
        "5. Landesgrenze Österreichs; deutsche Namen großer Städte (Orte.txt)\n"
        "   Made with Natural Earth (naturalearthdata.com), gemeinfrei.\n"
        "\n"
        "6. Anteile Österreichs und der Schweiz am Bodensee; Grenzen und Namen der\n"
        "   Bundesländer (Layer/Bundeslaender.vkl, vereinfacht)\n"
        "   © GeoBasis-DE / BKG 2021 (Daten verändert)\n"
        "   Lizenz: Datenlizenz Deutschland – Namensnennung – Version 2.0,\n"
        "   https://www.govdata.de/dl-de/by-2-0 – Quellenvermerk mit Verweis auf http://www.bkg.bund.de\n"
        "\n"
        "7. Ortsnetzkennzahlen (Vorwahlen.txt)\n"
        "   Quelle: Bundesnetzagentur\n"
        "\n"
        "Straßen\n"
        "-------\n"
        "Die Straßendatei (nStrassen.dat) ist leer: Für Straßen lagen noch keine Geodaten unter\n"
        "einer offenen Lizenz vor.\n"
        "\n"
        "Quellenvermerk des BKG (Datenlizenz Deutschland), wörtlich\n"
        "-----------------------------------------------------------\n");
    t += vermerk.trimmed() + QLatin1Char('\n');
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return TextDateiSchreiben(datei, QByteArray("\xEF\xBB\xBF") + t.toUtf8(), fehler);
}

} // namespace basemap
