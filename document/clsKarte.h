#pragma once
// A map view: one rectangular frame in which the document's map is drawn,
// with its own section of the map (offset and magnification), display
// switches, fonts, and the placement of legend and scale bar.
//
// A map view is a part of its document: the windows read it through the
// document's const getters and change it only through the document's
// operations (or a settings session of the document), which report the
// whole edit once through clsDokument::Bearbeitet(). The view itself
// reports nothing; its setters only keep its values in range.

#include "document/Kartenumfeld.h"
#include "map/clsFont.h"

#include <QString>
#include <cstdint>
#include <optional>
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
    // The document and what the view reads of it (its extent, its view
    // type; the document itself provides both). Either may be null: a view
    // on its own cannot search, and without its surroundings it shows nothing.
    explicit clsKarte(clsDokument* dokument = nullptr, const Kartenumfeld* umfeld = nullptr);

    clsDokument* Dokument() const { return m_dokument; }

    // Plain getters and setters of the saved settings: no report (the
    // operation that sets them reports the edit).
    const QString& Name() const { return m_name; }
    void SetName(const QString& wert) { m_name = wert; }

    // Frame on the page in screen pixels at zoom 100 % (left, top, right, bottom).
    int32_t x1() const { return m_x1; }
    void SetX1(int32_t wert) { m_x1 = wert; }
    int32_t y1() const { return m_y1; }
    void SetY1(int32_t wert) { m_y1 = wert; }
    int32_t x2() const { return m_x2; }
    void SetX2(int32_t wert) { m_x2 = wert; }
    int32_t y2() const { return m_y2; }
    void SetY2(int32_t wert) { m_y2 = wert; }
    // Offset of the map section in map units (never positive after scrolling or GeheZu).
    double x0() const { return m_x0; }
    void SetX0(double wert) { m_x0 = wert; }
    double y0() const { return m_y0; }
    void SetY0(double wert) { m_y0 = wert; }
    // Magnification within the frame; 1 shows the whole document extent.
    double F() const { return m_f; }
    void SetF(double wert) { m_f = wert; }

    bool FahnenAnzeigen() const { return m_fahnenAnzeigen; }
    void SetFahnenAnzeigen(bool wert) { m_fahnenAnzeigen = wert; }
    bool StrassenAnzeigen() const { return m_strassenAnzeigen; }
    void SetStrassenAnzeigen(bool wert) { m_strassenAnzeigen = wert; }
    bool GebieteAnzeigen() const { return m_gebieteAnzeigen; }
    void SetGebieteAnzeigen(bool wert) { m_gebieteAnzeigen = wert; }
    bool OrteAnzeigen() const { return m_orteAnzeigen; }
    void SetOrteAnzeigen(bool wert) { m_orteAnzeigen = wert; }
    bool PLZGebieteAnzeigen() const { return m_plzGebieteAnzeigen; }
    void SetPLZGebieteAnzeigen(bool wert) { m_plzGebieteAnzeigen = wert; }
    bool OrtsbezeichnungenAnzeigen() const { return m_ortsbezeichnungenAnzeigen; }
    void SetOrtsbezeichnungenAnzeigen(bool wert) { m_ortsbezeichnungenAnzeigen = wert; }
    bool PostleitzahlenAnzeigen() const { return m_postleitzahlenAnzeigen; }
    void SetPostleitzahlenAnzeigen(bool wert) { m_postleitzahlenAnzeigen = wert; }
    bool Datenbeschriftung() const { return m_datenbeschriftung; }
    void SetDatenbeschriftung(bool wert) { m_datenbeschriftung = wert; }
    bool Rahmen() const { return m_rahmen; }
    void SetRahmen(bool wert) { m_rahmen = wert; }
    int32_t StaedteAb() const { return m_staedteAb; }
    void SetStaedteAb(int32_t wert) { m_staedteAb = wert; }
    bool StaedtePunkte() const { return m_staedtePunkte; }
    void SetStaedtePunkte(bool wert) { m_staedtePunkte = wert; }
    bool LegendeAnzeigen() const { return m_legendeAnzeigen; }
    void SetLegendeAnzeigen(bool wert) { m_legendeAnzeigen = wert; }
    bool LegendeAnzeigenIndividuell() const { return m_legendeAnzeigenIndividuell; }
    void SetLegendeAnzeigenIndividuell(bool wert) { m_legendeAnzeigenIndividuell = wert; }
    static QString StandardLegendeText() { return QStringLiteral("Legende"); }
    static QString StandardLegendeTextIndividuell() { return QStringLiteral("Weitere Einträge"); }
    // A heading as the legend and the settings show it: the two default
    // headings stay German in the document and show in the program's
    // language; UeberschriftSpeichern turns a shown default back.
    static QString UeberschriftAnzeigen(const QString& gespeichert);
    static QString UeberschriftSpeichern(const QString& angezeigt);
    const QString& LegendeText() const { return m_legendeText; }
    void SetLegendeText(const QString& wert) { m_legendeText = wert; }
    const QString& LegendeTextIndividuell() const { return m_legendeTextIndividuell; }
    void SetLegendeTextIndividuell(const QString& wert) { m_legendeTextIndividuell = wert; }
    // The headings the program last put there (a template, an import, a
    // computation). While a heading reads so it is the program's, and an
    // operation that changes what the legend shows may give it a heading
    // that names that; a heading the user typed differs and stays.
    const QString& LegendeTextAutomatisch() const { return m_legendeTextAutomatisch; }
    void SetLegendeTextAutomatisch(const QString& wert) { m_legendeTextAutomatisch = wert; }
    const QString& LegendeTextIndividuellAutomatisch() const { return m_legendeTextIndividuellAutomatisch; }
    void SetLegendeTextIndividuellAutomatisch(const QString& wert) { m_legendeTextIndividuellAutomatisch = wert; }
    bool MassstabAnzeigen() const { return m_massstabAnzeigen; }
    void SetMassstabAnzeigen(bool wert) { m_massstabAnzeigen = wert; }
    bool FahneTextFeld() const { return m_fahneTextFeld; }
    void SetFahneTextFeld(bool wert) { m_fahneTextFeld = wert; }
    int16_t FahneZeilen() const { return m_fahneZeilen; }
    void SetFahneZeilen(int16_t wert) { m_fahneZeilen = wert; }
    int16_t Dezimalstellen() const { return m_dezimalstellen; }
    void SetDezimalstellen(int16_t wert) { m_dezimalstellen = wert; }
    bool AutoEinstellungen() const { return m_autoEinstellungen; }
    void SetAutoEinstellungen(bool wert) { m_autoEinstellungen = wert; }
    // Labels are placed by priority (territories, places by inhabitants,
    // postal codes, road signs); one that would overlap a label placed
    // before it is left out. New views have it on; a stored view without
    // the setting keeps the labels as they always were (off).
    bool BeschriftungenOhneUeberschneidung() const { return m_beschriftungenOhneUeberschneidung; }
    void SetBeschriftungenOhneUeberschneidung(bool wert) { m_beschriftungenOhneUeberschneidung = wert; }

    const clsFont& PLZFont() const { return m_plzFont; }
    void SetPLZFont(const clsFont& wert) { m_plzFont = wert; }
    const clsFont& OrteFont() const { return m_orteFont; }
    void SetOrteFont(const clsFont& wert) { m_orteFont = wert; }
    const clsFont& GebieteFont() const { return m_gebieteFont; }
    void SetGebieteFont(const clsFont& wert) { m_gebieteFont = wert; }
    const clsFont& FahnenFont() const { return m_fahnenFont; }
    void SetFahnenFont(const clsFont& wert) { m_fahnenFont = wert; }
    const clsFont& LegendeFont() const { return m_legendeFont; }
    void SetLegendeFont(const clsFont& wert) { m_legendeFont = wert; }
    const clsFont& MassstabFont() const { return m_massstabFont; }
    void SetMassstabFont(const clsFont& wert) { m_massstabFont = wert; }

    // Smallest font size at which postal codes are still drawn, 0..8.
    int16_t PLZFontMin() const { return m_plzFontMin; }
    void SetPLZFontMin(int v);
    // Legend and scale-bar position as a percentage of the free space in the
    // frame (0 left/top, 100 right/bottom); values are limited to 0..100.
    int16_t LegendeX() const { return m_legendeX; }
    int16_t LegendeY() const { return m_legendeY; }
    int16_t MassstabX() const { return m_massstabX; }
    int16_t MassstabY() const { return m_massstabY; }
    // Whether the heading may be replaced by one the program proposes: it
    // is the program's own, the default or none.
    bool LegendeTextFrei() const;
    bool LegendeTextIndividuellFrei() const;
    // Puts the program's heading there when the heading is free; true when
    // it changed. Reports nothing: the operation that calls it does.
    bool LegendeTextVorschlagen(const QString& text);
    bool LegendeTextIndividuellVorschlagen(const QString& text);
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
    // Sets them all (PLZFontMin limited as SetPLZFontMin does); false when
    // nothing changed. New decimal places need the areas recoloured
    // (clsDokument::AnzeigeeinstellungenSetzen does both and reports).
    bool SetAnzeigeeinstellungen(const Anzeige& a);

    // ---- what the last drawing on the screen placed: the legend, the scale
    // bar and the territory labels it showed. Derived data for the hit tests
    // (dragging the legend, finding a label), not saved and not an edit: the
    // drawing returns it and whoever drew hands it over.
    struct Platzierung
    {
        std::optional<Pixelrechteck> Legende; // screen pixels; unset: not placed by that drawing
        std::optional<Pixelrechteck> Massstab;
        // Which territory labels the drawing showed, by territory position
        // (0 and up: shown); empty when it showed all it had.
        std::optional<std::vector<int8_t>> Gebietsbezeichnungen;
        friend bool operator==(const Platzierung&, const Platzierung&) = default;
    };
    // Takes what is set in p and keeps the rest.
    void PlatzierungUebernehmen(const Platzierung& p);
    void GetLegendenKoord(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
    void GetMassstabKoord(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
    const Pixelrechteck& Legendenrechteck() const { return m_legende; }
    const Pixelrechteck& Massstabrechteck() const { return m_massstab; }
    const std::vector<int8_t>& GezeigteGebietsbezeichnungen() const { return m_gezeigteGebietsbezeichnungen; }

    // True when (x, y) lies in the legend (scale-bar) rectangle, borders
    // included; x and y then become the rectangle's centre.
    bool LegendeFinden(int32_t& x, int32_t& y) const;
    bool MassstabFinden(int32_t& x, int32_t& y) const;

    // Places the legend (scale bar) so that its centre lies at the screen
    // point (x, y) of a page shown at the given zoom. A direction in which
    // it fills the frame completely keeps its position. True when it moved.
    bool LegendeAusrichten(double x, double y, double zoom);
    bool MassstabAusrichten(double x, double y, double zoom);

    // Pixels per map unit of this view for the extent dX, dY of its
    // document; 0 when there is no extent.
    double Massstab() const;

    // Puts the map point (fx, fy) into the middle of the view, as far as the
    // section may go (its offset stays at most 0).
    void Zentrieren(double fx, double fy);

    // ---- the section and the frame as they follow the window; no edit
    // (what they change is saved with the next edit). The windows reach them
    // through the document's view-state operations (clsDokument::
    // KartenrahmenSetzen, KartenausschnittSetzen, KarteRollen, ...).
    void RahmenSetzen(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    void AusschnittSetzen(double x, double y);

    // ---- the window's zoom and map tools; the document's operations of
    // the same names call them and report the edit (names as in the undo history)
    // Pixels per map unit at which a frame of this size shows the whole
    // document extent dX, dY at magnification 1; 0 without an extent.
    static double Fit(double breite, double hoehe, double dX, double dY);
    // The same for this frame at zoom 100 % and its document's extent.
    double Fit() const;
    // Magnifies the section by faktor (above 1 in, below 1 out) so that
    // the frame point (px, py) (pixels at zoom 100 %) comes to the middle;
    // the offsets stay within -64000..0. Zooming in stops before the whole
    // map would be 320000 pixels wide or high ("Zoom"); false when
    // nothing changed.
    bool Zoomen(double px, double py, double faktor);
    // Scroll range of one axis in steps of 10 pixels (at most 32000); 0
    // when the map fits into the frame.
    int Rollbereich(bool waagrecht) const;
    // Keeps the offsets within the scroll range; an axis on which the map
    // fits is put in the middle in the normal view, at the corner on a page.
    void AusschnittBegrenzen();
    // A scroll-bar position on one axis becomes the offset (not an edit,
    // as scrolling never was); false without an extent.
    bool Rollen(bool waagrecht, int wert);
    // Shifts the section with a drag of (dx, dy) surface pixels at the
    // display zoom, within the scroll range ("Verschieben"); false
    // when the section stayed where it was.
    bool Verschieben(double dx, double dy, double zoom);
    // The whole map: magnification 1 and no offset.
    void Uebersicht();
    // Sets the bottom right corner of the frame, limited to the picture
    // (breite, hoehe at zoom 100 %) and to at least 100 pixels of size.
    void RahmenAnpassen(int32_t x2, int32_t y2, double breite, double hoehe);
    // Moves frame edges by (dx, dy) pixels at zoom 100 %: grip 1..4 a
    // corner (top left, top right, bottom right, bottom left), 5 the whole
    // frame. Crossed edges swap; the frame keeps at least one pixel
    // ("Verschieben").
    void RahmenVerschieben(int dx, int dy, int griff);
    // LegendeAusrichten / MassstabAusrichten as a drag of the user, who
    // sees it as "Legende verschieben" / "Maßstab verschieben".
    void LegendeVerschieben(double x, double y, double zoom);
    void MassstabVerschieben(double x, double y, double zoom);
    // Switches the flags on (the flag tool shows what it sets); false when they were.
    bool FahnenEinblenden();
    // Places the cities from the given number of inhabitants on, with or
    // without marker point ("Städtenamen"); false when nothing changed.
    bool StaedteEinstellen(bool anzeigen, int ab, bool punkte);

private:
    bool Ausrichten(const Pixelrechteck& r, double x, double y, double zoom, int16_t& px, int16_t& py);

    clsDokument* m_dokument;
    const Kartenumfeld* m_umfeld;
    int16_t m_plzFontMin = 4;
    int16_t m_legendeX = 100;
    int16_t m_legendeY = 100;
    int16_t m_massstabX = 0;
    int16_t m_massstabY = 100;
    Pixelrechteck m_legende;
    Pixelrechteck m_massstab;
    std::vector<int8_t> m_gezeigteGebietsbezeichnungen;

    QString m_name;
    int32_t m_x1 = 40;
    int32_t m_y1 = 40;
    int32_t m_x2 = 400;
    int32_t m_y2 = 600;
    double m_x0 = 0.0;
    double m_y0 = 0.0;
    double m_f = 1.0;
    bool m_fahnenAnzeigen = true;
    bool m_strassenAnzeigen = false;
    bool m_gebieteAnzeigen = true;
    bool m_orteAnzeigen = true;
    bool m_plzGebieteAnzeigen = true;
    bool m_ortsbezeichnungenAnzeigen = true;
    bool m_postleitzahlenAnzeigen = true;
    bool m_datenbeschriftung = true;
    bool m_rahmen = false;
    int32_t m_staedteAb = 1;
    bool m_staedtePunkte = false;
    bool m_legendeAnzeigen = false;
    bool m_legendeAnzeigenIndividuell = false;
    QString m_legendeText = StandardLegendeText();
    QString m_legendeTextIndividuell = StandardLegendeTextIndividuell();
    QString m_legendeTextAutomatisch;
    QString m_legendeTextIndividuellAutomatisch;
    bool m_massstabAnzeigen = false;
    bool m_fahneTextFeld = false;
    int16_t m_fahneZeilen = 9;
    int16_t m_dezimalstellen = 0;
    bool m_autoEinstellungen = false;
    bool m_beschriftungenOhneUeberschneidung = true;
    clsFont m_plzFont;
    clsFont m_orteFont;
    clsFont m_gebieteFont;
    clsFont m_fahnenFont;
    clsFont m_legendeFont;
    clsFont m_massstabFont;
};
