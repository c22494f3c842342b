/*
 * Runs the three steps of the two-digit postal code wizard on Dreischrittdialog. Button 1 computes
 * the territories per two-digit region on the active map, button 2 reads the data through the base
 * class, and button 3 converts the values to five-digit codes. Each step does nothing without an
 * active document.
 */
#include "ui/frmZweistellig.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "planning/Zweistellig.h"
#include "ui/Hauptfenster.h"

#include <QPushButton>

frmZweistellig::frmZweistellig(Hauptfenster& fenster)
    : Dreischrittdialog(
        fenster, tr("Zweistellige PLZ-Daten"),
        tr("Sie können mit diesem Assistenten PLZ-Daten einlesen und abbilden,")
            + tr(" bei denen nur die ersten beiden Ziffern der Postleitzahl (Postleit-Region) angegeben sind.")
            + QStringLiteral("\r\n\r\n")
            + tr("Die Postleitzahlen werden dabei in 5-stellige Werte umgerechnet (41->41000) und")
            + tr(" über die Zusammenfassung der Daten nach Postleit-Regionen abgebildet."),
        tr("PLZ-Bereiche berechnen"), tr("PLZ-Daten einlesen..."), tr("Daten konvertieren"))
{
    connect(Command1, &QPushButton::clicked, this, &frmZweistellig::BereicheBerechnen);
    connect(Command2, &QPushButton::clicked, this, &frmZweistellig::DatenEinlesen);
    connect(Command3, &QPushButton::clicked, this, &frmZweistellig::Konvertieren);
}

void frmZweistellig::BereicheBerechnen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return;
    // The map is redrawn only when the computation reports success.
    if (ZweistelligeGebieteBerechnen(*dok, m_fenster.Anw.ActiveKarte()))
        m_fenster.Neuzeichnen();
}

void frmZweistellig::Konvertieren()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return;
    // While a document is active, the step is marked done after every conversion; no result is
    // tested.
    KonvertierenZweistellig(*dok);
    Konvertiert();
}
