#include "core/Kommandozeile.h"

#include "core/Meldungen.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <utility>

QString KommandozeileLesen(const QString& befehlszeile, KommandozeilenTeil teil, Meldungen*)
{
    // The reader cannot fail on any text, so the error message of the
    // original reader is never needed here.
    QString rest = befehlszeile.trimmed();
    QString modus;
    QString anderer;
    QString y;
    QString z;
    while (rest.startsWith(u'/')) {
        const qsizetype naechster = rest.indexOf(u'/', 1);
        const qsizetype laenge = (naechster < 0 || naechster > 3) ? 3 : naechster;
        // Absolute paths start with "/" here: a switch is a slash with one or
        // two letters or digits, followed by a blank, another slash or the end.
        // Anything else ("/home/anna/Nord.vkr") is the file name.
        const QString roh = rest.left(laenge);
        const QString kern = roh.trimmed().mid(1);
        const QChar danach = laenge < rest.size() ? rest[laenge] : QChar(u' ');
        bool istSchalter = !kern.isEmpty() && (danach.isSpace() || danach == u'/' || roh.endsWith(u' '));
        for (QChar c : kern)
            istSchalter = istSchalter && c.isLetterOrNumber() && c.unicode() < 128;
        if (!istSchalter)
            break;
        const QString schalter = roh.trimmed().toUpper();
        rest = rest.mid(laenge).trimmed();
        if (schalter == QLatin1String("/D") || schalter == QLatin1String("/N") || schalter == QLatin1String("/P")
            || schalter == QLatin1String("/B") || schalter == QLatin1String("/E") || schalter == QLatin1String("/A")
            || schalter == QLatin1String("/V") || schalter == QLatin1String("/W"))
            modus = schalter;
        else if (schalter == QLatin1String("/Y"))
            y = schalter;
        else if (schalter == QLatin1String("/Z"))
            z = schalter;
        else
            anderer = schalter;
    }
    switch (teil) {
    case KommandozeilenTeil::Modus:
        if (modus.isEmpty() && !rest.isEmpty())
            return QStringLiteral("/D");
        return modus;
    case KommandozeilenTeil::Dateiname:
        return QString(rest).remove(u'"');
    case KommandozeilenTeil::AndererSchalter:
        return anderer;
    case KommandozeilenTeil::SchalterY:
        return y;
    case KommandozeilenTeil::SchalterZ:
        return z;
    }
    return {};
}

bool IstSchalterArgument(const QString& argument)
{
    static const QRegularExpression schalter(QStringLiteral("^(/[A-Za-z0-9]{1,2})+$"));
    return schalter.match(argument).hasMatch();
}

Befehlsargumente Befehlsargumente::Teilen(const QStringList& argumente)
{
    Befehlsargumente a;
    bool nurNamen = false;
    for (const QString& argument : argumente) {
        // Switches come first; whatever follows a file argument belongs to
        // the file part. "--" ends the switches without being a name itself,
        // for names that begin with "-" or look like a switch.
        if (!nurNamen && a.Dateien.isEmpty() && argument == QLatin1String("--")) {
            nurNamen = true;
            continue;
        }
        if (!nurNamen && a.Dateien.isEmpty() && IstSchalterArgument(argument))
            a.Schalter << argument;
        else
            a.Dateien << argument;
    }
    return a;
}

QString Befehlsargumente::Befehlszeile() const
{
    QStringList teile = Schalter;
    for (const QString& datei : Dateien)
        teile << QLatin1Char('"') + QString(datei).remove(u'"') + QLatin1Char('"');
    return teile.join(u' ');
}

// ---------------------------------------------------------------- help, version, unknown switches

bool SchalterBekannt(const QString& schalter)
{
    static const QStringList bekannt = {
        QStringLiteral("/D"),  QStringLiteral("/N"),  QStringLiteral("/P"),  QStringLiteral("/B"), QStringLiteral("/E"),
        QStringLiteral("/A"),  QStringLiteral("/V"),  QStringLiteral("/W"),  QStringLiteral("/Y"), QStringLiteral("/Z"),
        QStringLiteral("/F3"), QStringLiteral("/F4"), QStringLiteral("/F6"), QStringLiteral("/F7")};
    return bekannt.contains(schalter.toUpper());
}

Aufrufpruefung AufrufPruefen(const QStringList& argumente)
{
    // The database modes take everything after them as their arguments.
    for (const auto& [option, art] :
         {std::pair{QStringLiteral("--datenbank-einrichten"), Aufrufart::DatenbankEinrichten},
          std::pair{QStringLiteral("--in-datenbank"), Aufrufart::InDatenbank}}) {
        if (!argumente.isEmpty() && argumente.front() == option)
            return {art, option, argumente.mid(1)};
    }
    bool schalterGesehen = false;
    for (const QString& argument : argumente) {
        if (argument == QLatin1String("--"))
            break; // only names follow
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {Aufrufart::Hilfe, argument, {}};
        if (argument == QLatin1String("--version"))
            return {Aufrufart::Version, argument, {}};
        // After a switch such as /E the names follow, "-A.vkr" among them.
        if (argument.size() > 1 && argument.startsWith(u'-'))
            return schalterGesehen ? Aufrufpruefung{} : Aufrufpruefung{Aufrufart::Unbekannt, argument, {}};
        // The first file argument ends the switches; "/a/b.vkr" is a file.
        if (!IstSchalterArgument(argument))
            break;
        for (const QString& teil : argument.split(u'/', Qt::SkipEmptyParts)) {
            const QString schalter = QLatin1Char('/') + teil;
            if (!SchalterBekannt(schalter))
                return {Aufrufart::Unbekannt, schalter, {}};
        }
        schalterGesehen = true;
    }
    return {};
}

QString Versionstext()
{
    return QStringLiteral("Mapora ") + QStringLiteral(MAPORA_VERSION);
}

QString Aufrufhilfe()
{
    return QCoreApplication::translate(
        "Befehlszeile",
        "Aufruf: mapora [/D | /N | /P | /B | /E | /A | /V | /W] [/Y] [/Z] [/F3 | /F4 | /F6 | /F7] [Datei [Ziel]]\n"
        "       mapora --datenbank-einrichten ADRESSE\n"
        "       mapora --in-datenbank Datei ADRESSE\n"
        "       mapora --help | -h | --version\n"
        "\n"
        "Vertriebsplanung auf Postleitzahlkarten von Deutschland, Österreich und der Schweiz.\n"
        "\n"
        "Schalter (vor der Datei; zusammen geschrieben wie /D/F4 oder einzeln). Jede Angabe\n"
        "danach ist ein Dateiname; ein Name mit Leerzeichen gehört in Anführungszeichen:\n"
        "  (keiner)          neues Dokument aus der Standardvorlage\n"
        "  /D Datei, Datei   öffnet das Dokument (eine .vkl-Datei als Layer eines\n"
        "                    neuen Dokuments)\n"
        "  /N Datei          öffnet die Datei als neues, unbenanntes Dokument\n"
        "  /P Datei          druckt das Dokument auf dem Drucker seiner Seite und endet\n"
        "  /B Datei [Ziel]   schreibt das Bild des Dokuments und endet: neben das Dokument\n"
        "                    als .bmp oder nach Ziel (nur .bmp oder .png)\n"
        "  /E Datei Ziel     exportiert das Dokument und endet; die Endung des Ziels wählt\n"
        "                    den Export (siehe unten)\n"
        "  /A Datei Ziel     gleicht die Gebiete des Dokuments mit seinen gespeicherten\n"
        "                    Einstellungen aus, schreibt das Ergebnis nach Ziel und endet\n"
        "  /V Datei [A] [B | Datei2] Ziel\n"
        "                    vergleicht zwei Pläne und schreibt, welche PLZ in welchem Gebiet\n"
        "                    hinzukommen oder wegfallen, nach Ziel (.csv oder .pdf): ohne A und B\n"
        "                    die letzten beiden Varianten des Dokuments; nur A: Variante A mit\n"
        "                    der aktuellen; A und B: Variante A mit Variante B; Datei2: die\n"
        "                    aktuelle Variante (oder A) mit dem Plan einer anderen Datei\n"
        "  /W Datei Ordner   veröffentlicht das Dokument als Webkarte im Ordner (index.html\n"
        "                    öffnen, ohne Internet) mit den gespeicherten Einstellungen und\n"
        "                    endet; ein früher geschriebener Webkarten-Ordner wird ersetzt\n"
        "  /Y                Dateibefehle gesperrt\n"
        "  /Z                nur anzeigen (schließt /Y ein)\n"
        "  /F3, /F4, /F6, /F7\n"
        "                    öffnet nach dem Start die Suche, die Karteneinstellungen,\n"
        "                    den Gebietseditor oder den Dateneditor\n"
        "  --datenbank-einrichten ADRESSE\n"
        "                    richtet die Plan-Datenbank postgresql://server/datenbank ein oder\n"
        "                    bringt sie auf den neuen Stand (Administrator), trägt die Flächen\n"
        "                    der Grundkarte ein, zeigt die Schema-Version und endet\n"
        "  --in-datenbank Datei ADRESSE\n"
        "                    lädt das Dokument als neuen Plan in die Datenbank und endet\n"
        "  -h, --help        zeigt diese Hilfe und endet\n"
        "  --version         zeigt Name und Version und endet\n"
        "\n"
        "Statt einer Datei nehmen /B, /E, /A, /V und /W auch einen Plan der gemeinsamen\n"
        "Datenbank: postgresql://server/datenbank?plan=Name (ohne Kennwort; das steht in\n"
        "~/.pgpass oder einer Dienstdatei). Ein Plan als Ziel von /A wird ein neuer Plan;\n"
        "/B braucht für einen Plan eine Zieldatei.\n"
        "\n"
        "Ziele von /E (nach der Endung, groß oder klein geschrieben; eine vorhandene Datei\n"
        "wird ersetzt):\n"
        "  .pdf              die Seite wie gedruckt, als PDF-Datei\n"
        "  .html, .htm       das Bild mit anklickbaren Gebieten; das Bild daneben als .bmp\n"
        "  .geojson          die Gebiete als GeoJSON (WGS84)\n"
        "  .plz.geojson      dasselbe, dazu jedes Postleitzahlgebiet mit Gebiet oder Daten\n"
        "  .csv, .txt        die PLZ-Bereiche mit der Gebietsliste\n"
        "\n"
        "/P, /B, /E, /A, /V, /W und die Datenbank-Befehle brauchen keinen Bildschirm.\n"
        "Exit-Status:\n"
        "  0  Erfolg; bei /A liegen alle Gebiete innerhalb der Toleranz\n"
        "  1  Fehler: Datei fehlt oder ist kein vollständiges Dokument, Ziel fehlt oder hat\n"
        "     eine unbekannte Endung, zu viele Angaben, Drucken oder Schreiben misslungen;\n"
        "     bei /V auch eine unbekannte Variante oder nichts zu vergleichen; Datenbank\n"
        "     nicht erreichbar oder nicht eingerichtet, Plan fehlt oder gibt es schon\n"
        "  2  Grundkarte fehlt oder ist beschädigt, oder unbekannter Schalter\n"
        "  3  nur /A: geschrieben, aber mindestens ein Gebiet liegt außerhalb der Toleranz\n"
        "  4  nur /V: geschrieben, die beiden Pläne sind gleich\n"
        "Jeder Fehler steht als Meldung auf der Standardfehlerausgabe.\n");
}
