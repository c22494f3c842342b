#pragma once
// The map tools that dialogs install while they are open: a click on an
// area for the city-name and PLZ data dialogs, the selection rectangle of
// the territory editor, and the point and object selection of the map
// maintenance tool. Each belongs to its dialog, which hands it to the
// window with Hauptfenster::WerkzeugAnmelden.

#include "ui/Kartenwerkzeug.h"

#include <functional>

struct Flaeche;
class frmGebieteBearbeiten;
class frmKarteBearbeiten;

// "Orte", "Daten": a click hands the area under the press point to the dialog.
class Flaechenwahl : public Kartenwerkzeug
{
public:
    // The area, its postal code and country short name as shown, and its tooltip text.
    using Uebergabe =
        std::function<void(const Flaeche& flaeche, const QString& plz, const QString& land, const QString& text)>;
    Flaechenwahl(Hauptfenster& fenster, const QString& name, Uebergabe uebergabe);
    QString Name() const override { return m_name; }
    bool Losgelassen(const Mausereignis& m) override;

private:
    QString m_name;
    Uebergabe m_uebergabe;
};

// "Festsetzen" (balancing dialog): a left click (press and release on the
// same spot, no drag of the window going on) hands the area under it to
// the dialog, which fixes its postal code or frees it again.
class Festsetzwahl : public Kartenwerkzeug
{
public:
    using Uebergabe = std::function<void(const Flaeche& flaeche)>;
    Festsetzwahl(Hauptfenster& fenster, Uebergabe uebergabe);
    QString Name() const override { return QStringLiteral("Festsetzen"); }
    bool Losgelassen(const Mausereignis& m) override;

private:
    Uebergabe m_uebergabe;
};

// "Gebiete": a press beside the territory labels draws a rectangle whose
// areas go to the territory being edited ("GebieteAn" while it is drawn);
// a click on a label selects its territory.
class Gebietswahl : public Kartenwerkzeug
{
public:
    Gebietswahl(Hauptfenster& fenster, frmGebieteBearbeiten& dialog);
    QString Name() const override;
    bool Gedrueckt(const Mausereignis& m) override;
    bool Bewegt(const Mausereignis& m) override;
    bool Losgelassen(const Mausereignis& m) override;
    bool Beenden() override;
    void GebietsbezeichnungGeklickt(int position) override;

private:
    frmGebieteBearbeiten& m_dialog;
    bool m_an = false;
};

// "Karte": in the document's edit mode a press starts the selection of the
// map maintenance ("BearbeitenAuswählen", "BearbeitenZiehen").
class Kartenpflege : public Kartenwerkzeug
{
public:
    Kartenpflege(Hauptfenster& fenster, frmKarteBearbeiten& dialog);
    QString Name() const override { return QStringLiteral("Karte"); }
    bool Gedrueckt(const Mausereignis& m) override;

private:
    frmKarteBearbeiten& m_dialog;
};
