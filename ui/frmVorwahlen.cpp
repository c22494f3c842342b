/*
 * Runs the three steps of the prefix wizard on the shared Dreischrittdialog. Button 1 triggers the
 * main window's "Neu" command, button 2 runs the base class's DatenEinlesen, and button 3 converts
 * the active document with the prefix file in the program folder. Konvertiert is called only when
 * that conversion succeeds.
 */
#include "ui/frmVorwahlen.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "planning/Zweistellig.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QDir>
#include <QPushButton>

frmVorwahlen::frmVorwahlen(Hauptfenster& fenster)
    : Dreischrittdialog(
        fenster, tr("Vorwahlen"),
        tr("Mit Hilfe der Gebietsvorlage \"Vorwahlgebiete\" können Sie eine Liste von Telefonvorwahlen")
            + tr(" anzeigen lassen (nur für Deutschland).") + QStringLiteral("\r\n\r\n")
            + tr("Hierbei wird jede Vorwahl auf Grundlage der ersten drei Ziffern (0??...) eindeutig einer "
                 "bestimmten PLZ zugeordnet,")
            + tr(" so dass über die bereichsweise Zusammenfassung der Daten eine Visualisierung nach den "
                 "Vorwahlgebieten möglich wird."),
        tr("Vorwahl-Vorlage öffnen..."), tr("PLZ-Daten einlesen..."), tr("Daten konvertieren"))
{
    m_befehlSchritt1 = QStringLiteral("Neu");
    connect(Command1, &QPushButton::clicked, this, &frmVorwahlen::VorlageOeffnen);
    connect(Command2, &QPushButton::clicked, this, &frmVorwahlen::DatenEinlesen);
    connect(Command3, &QPushButton::clicked, this, &frmVorwahlen::Konvertieren);
}

void frmVorwahlen::VorlageOeffnen()
{
    QAction* neu = m_fenster.Befehl(QStringLiteral("Neu"));
    // The command runs only when it exists and is enabled; otherwise the click does nothing.
    if (neu && neu->isEnabled())
        neu->trigger();
}

void frmVorwahlen::Konvertieren()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return;
    // The prefix file is looked up in the program folder, and the step counts as done only when
    // the conversion returns true.
    if (VorwahlenKonvertieren(*dok, QDir(m_fenster.Anw.Programmordner()).filePath(QLatin1String(kVorwahlDatei))))
        Konvertiert();
}
