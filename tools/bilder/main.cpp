// The picture tool of the documentation: draws the dialogs and windows whose
// pictures docs/ shows and saves them as PNG files.
//
//   mapora_bilder <folder> [group ...]
//
// Run under a display server for real window decorations, as the pictures
// in docs/ were taken:
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tools/bilder/mapora_bilder docs
//
// Two windows on one plan of the shared store only on request (with a
// PostgreSQL server of their own), into docs/ and the help's pictures:
//
//   build/tools/bilder/mapora_bilder docs datenbank
//   build/tools/bilder/mapora_bilder share/Hilfe/bilder datenbank
//
// The pictures of the help pages only on request, into their own folder:
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tools/bilder/mapora_bilder share/Hilfe/bilder hilfe
//
// Without one Qt's offscreen platform is used. The group "druck" writes the
// printouts docs/ shows as PDF files (druck-a3-quer.pdf, druck-poster-2x2.pdf).

#include "Bildauftrag.h"

#include "core/Zahlformat.h"
#include "ui/Programmstil.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>

bool Bildauftrag::Speichern(const QImage& bild, const QString& name)
{
    const QString datei = m_ordner.filePath(name);
    QImage gerahmt = bild;
    if (m_rahmen && !gerahmt.isNull()) {
        gerahmt = gerahmt.convertToFormat(QImage::Format_RGB32);
        QPainter maler(&gerahmt);
        maler.setPen(QColor(128, 128, 128));
        maler.drawRect(gerahmt.rect().adjusted(0, 0, -1, -1));
    }
    if (gerahmt.isNull() || !gerahmt.save(datei))
        return Fehler(QStringLiteral("%1 nicht geschrieben").arg(datei));
    ++m_geschrieben;
    std::printf("%s\n", qPrintable(datei));
    return true;
}

bool Bildauftrag::Speichern(QWidget& fenster, const QString& name)
{
    return Speichern(fenster.grab().toImage(), name);
}

bool Bildauftrag::Geschrieben(const QString& datei)
{
    ++m_geschrieben;
    std::printf("%s\n", qPrintable(datei));
    return true;
}

bool Bildauftrag::Fehler(const QString& was)
{
    ++m_fehler;
    std::fprintf(stderr, "mapora_bilder: %s\n", qPrintable(was));
    return false;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does at its start.
    DeutschesZahlformatSetzen();
    ProgrammstilSetzen();

    std::vector<Bildgruppe> gruppen = Fensterbilder();
    for (Bildgruppe& g : Dialogbilder())
        gruppen.push_back(std::move(g));
    for (Bildgruppe& g : Hilfebilder())
        gruppen.push_back(std::move(g));
    for (Bildgruppe& g : Druckbilder())
        gruppen.push_back(std::move(g));
    for (Bildgruppe& g : Datenbankbilder())
        gruppen.push_back(std::move(g));
    const QStringList argumente = QApplication::arguments().mid(1);
    if (argumente.isEmpty() || argumente[0].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "Aufruf: mapora_bilder <Ordner> [Gruppe ...]\nGruppen:");
        for (const Bildgruppe& g : gruppen)
            std::fprintf(stderr, " %s", g.Name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    const QString ordner = argumente[0];
    if (!QDir().mkpath(ordner)) {
        std::fprintf(stderr, "mapora_bilder: Ordner %s nicht anlegbar\n", qPrintable(ordner));
        return 1;
    }
    const QStringList gewaehlt = argumente.mid(1);
    for (const QString& name : gewaehlt) {
        if (std::none_of(gruppen.begin(), gruppen.end(),
                         [&name](const Bildgruppe& g) { return name == QLatin1String(g.Name); })) {
            std::fprintf(stderr, "mapora_bilder: unbekannte Gruppe %s\n", qPrintable(name));
            return 2;
        }
    }

    Bildauftrag auftrag(ordner);
    for (const Bildgruppe& g : gruppen) {
        if (gewaehlt.isEmpty() ? !g.NurAufWunsch : gewaehlt.contains(QLatin1String(g.Name)))
            g.Zeichnen(auftrag);
    }
    return auftrag.Gelungen() ? 0 : 1;
}
