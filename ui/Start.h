#pragma once
// The start of the window modes from the command line: which document the
// window shows first and which dialog opens after it.

#include <QString>
#include <QStringList>

class Meldungen;
class frmMain;

struct Startauftrag
{
    QString Modus;              // "", "/D", "/N", "/P", "/B", "/E", "/A", "/V", "/W"
    QString Datei;              // without quotes
    QStringList Dateien;        // the file arguments one by one, as the shell passed them
    QString Schalter;           // another switch such as "/F4"
    bool DateiGesperrt = false; // /Y or /Z
    bool NurAnzeige = false;    // /Z

    bool OhneFenster() const
    {
        return Modus == QLatin1String("/P") || Modus == QLatin1String("/B") || Modus == QLatin1String("/E")
               || Modus == QLatin1String("/A") || Modus == QLatin1String("/V") || Modus == QLatin1String("/W");
    }
};

Startauftrag StartauftragLesen(const QString& befehlszeile, Meldungen* meldungen = nullptr);
// The same from the program's arguments (without the program name) as the
// shell passed them.
Startauftrag StartauftragLesen(const QStringList& argumente, Meldungen* meldungen = nullptr);

// Cache files (".vkx") are never opened: the message says which file to open instead.
bool CachedateiAbgelehnt(const Startauftrag& auftrag, Meldungen& meldungen);

// Creates the first document in the window (new, opened, or new with a
// layer file) and lays the window out; then the dialog of an /F switch.
void DokumentStarten(frmMain& fenster, const Startauftrag& auftrag);
