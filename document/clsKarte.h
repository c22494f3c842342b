#pragma once
// A map view: one rectangular frame in which the document's map is drawn,
// with its own section of the map (offset and magnification), display
// switches, fonts, and the placement of legend and scale bar.
//
// The plain members are set directly by the dialogs and commands, which then
// report the edit through clsDokument::Bearbeitet(); the clamped settings
// below have setters that do both.

#include "document/clsFont.h"

#include <QString>
#include <cstdint>
#include <vector>

class clsDokument;

// A rectangle in screen pixels (left, top, right, bottom), borders included.
struct Pixelrechteck
{
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;

    bool Enthaelt(int32_t x, int32_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    friend bool operator==(const Pixelrechteck&, const Pixelrechteck&) = default;
};

class clsKarte
{
public:
    // The document may be null (a view on its own cannot search).
    explicit clsKarte(clsDokument* dokument = nullptr);

    clsDokument* Dokument() const { return m_dokument; }

    QString Name;

    // Frame on the page in screen pixels at zoom 100 % (left, top, right, bottom).
    int32_t x1 = 40;
    int32_t y1 = 40;
    int32_t x2 = 400;
    int32_t y2 = 600;
    // Offset of the map section in map units (never positive after scrolling or GeheZu).
    double x0 = 0.0;
    double y0 = 0.0;
    // Magnification within the frame; 1 shows the whole document extent.
    double F = 1.0;

    bool FahnenAnzeigen = true;
    bool StrassenAnzeigen = false;
    bool GebieteAnzeigen = true;
    bool OrteAnzeigen = true;
    bool PLZGebieteAnzeigen = true;
    bool OrtsbezeichnungenAnzeigen = true;
    bool PostleitzahlenAnzeigen = true;
    bool Datenbeschriftung = true;
    bool Rahmen = false;
    int32_t StaedteAb = 1;
    bool StaedtePunkte = false;
    bool LegendeAnzeigen = false;
    bool LegendeAnzeigenIndividuell = false;
    QString LegendeText = QStringLiteral("Legende");
    QString LegendeTextIndividuell = QStringLiteral("Weitere Einträge");
    bool MassstabAnzeigen = false;
    bool FahneTextFeld = false;
    int16_t FahneZeilen = 9;
    int16_t Dezimalstellen = 0;
    bool AutoEinstellungen = false;
    // Labels are placed by priority (territories, places by inhabitants,
    // postal codes, road signs); one that would overlap a label placed
    // before it is left out. New views have it on; a stored view without
    // the setting keeps the labels as they always were (off).
    bool BeschriftungenOhneUeberschneidung = true;

    clsFont PLZFont;
    clsFont OrteFont;
    clsFont GebieteFont;
    clsFont FahnenFont;
    clsFont LegendeFont;
    clsFont MassstabFont;

    // Smallest font size at which postal codes are still drawn, 0..8.
    int16_t PLZFontMin() const { return m_plzFontMin; }
    void SetPLZFontMin(int v);
    // Legend and scale-bar position as a percentage of the free space in the
    // frame (0 left/top, 100 right/bottom); values are limited to 0..100.
    int16_t LegendeX() const { return m_legendeX; }
    int16_t LegendeY() const { return m_legendeY; }
    int16_t MassstabX() const { return m_massstabX; }
    int16_t MassstabY() const { return m_massstabY; }
    void SetLegendeX(int v);
    void SetLegendeY(int v);
    void SetMassstabX(int v);
    void SetMassstabY(int v);

    // ---- the display settings of the view as one value ("Karteneinstellungen")
    struct Anzeige
    {
        bool FahnenAnzeigen, StrassenAnzeigen, GebieteAnzeigen, OrteAnzeigen, PLZGebieteAnzeigen;
        bool OrtsbezeichnungenAnzeigen, PostleitzahlenAnzeigen, Datenbeschriftung, Rahmen, StaedtePunkte;
        bool LegendeAnzeigen, LegendeAnzeigenIndividuell, MassstabAnzeigen, FahneTextFeld, AutoEinstellungen;
        bool BeschriftungenOhneUeberschneidung;
        int32_t StaedteAb;
        int16_t FahneZeilen, Dezimalstellen, PLZFontMin;
        QString LegendeText, LegendeTextIndividuell;
        clsFont PLZFont, OrteFont, GebieteFont, FahnenFont, LegendeFont, MassstabFont;
        friend bool operator==(const Anzeige&, const Anzeige&) = default;
    };
    Anzeige Anzeigeeinstellungen() const;
    // Sets them all (PLZFontMin limited as SetPLZFontMin does); new decimal
    // places recolour the document. One edit (was: its name, "Karteneinstellungen"
    // when empty); nothing when nothing changed.
    void SetAnzeigeeinstellungen(const Anzeige& a, const QString& was = QString());

    // Where the drawing last put the legend and the scale bar (screen pixels).
    void SetLegendenKoord(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { m_legende = {x1, y1, x2, y2}; }
    void GetLegendenKoord(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
    void SetMassstabKoord(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { m_massstab = {x1, y1, x2, y2}; }
    void GetMassstabKoord(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
    const Pixelrechteck& Legendenrechteck() const { return m_legende; }
    // Which territory labels the last drawing showed, by territory position
    // (0 and up: shown); empty when it showed all it had (set by the drawing,
    // read by the label hit test).
    std::vector<int8_t> GezeigteGebietsbezeichnungen;
    const Pixelrechteck& Massstabrechteck() const { return m_massstab; }

    // True when (x, y) lies in the legend (scale-bar) rectangle, borders
    // included; x and y then become the rectangle's centre.
    bool LegendeFinden(int32_t& x, int32_t& y) const;
    bool MassstabFinden(int32_t& x, int32_t& y) const;

    // Places the legend (scale bar) so that its centre lies at the screen
    // point (x, y) of a page shown at the given zoom. A direction in which
    // it fills the frame completely keeps its position.
    void LegendeAusrichten(double x, double y, double zoom);
    void MassstabAusrichten(double x, double y, double zoom);

    // Pixels per map unit of this view for the document extent dX, dY of
    // the application; 0 when there is no extent.
    double Massstab() const;

    // Centres the view on the first match of text: a postal code ("D-41516",
    // "41516", "415" without whole-word search) or place name on the
    // document's map, or a flag text when the search is set to flags. False
    // when nothing matches.
    bool GeheZu(const QString& text);
    // Puts the map point (fx, fy) into the middle of the view, as far as the
    // section may go (its offset stays at most 0).
    void Zentrieren(double fx, double fy);

private:
    void Bearbeitet();
    bool Ausrichten(const Pixelrechteck& r, double x, double y, double zoom, int16_t& px, int16_t& py);

    clsDokument* m_dokument;
    int16_t m_plzFontMin = 4;
    int16_t m_legendeX = 100;
    int16_t m_legendeY = 100;
    int16_t m_massstabX = 0;
    int16_t m_massstabY = 100;
    Pixelrechteck m_legende;
    Pixelrechteck m_massstab;
};
