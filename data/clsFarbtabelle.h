#pragma once
// The colour model of a document: the scale (class count and end colours),
// the colour classes with the user's overrides, the colour and class of every
// area of the map, and the individual legend.

#include "data/Klassengrenzen.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class clsDaten;
class clsGebiete;
class clsGrundkarte;

// Marks a field that the program computes instead of taking the user's entry.
inline QString AutoText()
{
    return QStringLiteral("(Auto)");
}

struct Farbstufe
{
    uint32_t FarbeBerechnet = 0;
    QString Farbe = AutoText(); // or the user's colour value as decimal digits
    double Untergrenze = 0;
    double Obergrenze = 0;
    QString WertBis = AutoText(); // or the user's upper bound
    QString LegendeAuto;          // the class range as the legend drawing shows it
    QString Legende = AutoText(); // or the user's legend text
};

struct Legendeneintrag
{
    uint32_t Farbe = 0;
    QString Text;
    QString Symbol; // symbol picture without extension, empty for none
};

// The document settings that decide how values become colours.
struct FarbEinstellungen
{
    bool NullwerteAnzeigen = false;
    int16_t DatenAnzeigen = 1; // 0 hidden, 1 coloured areas, 2 data points
    bool Gebietsweise = true;
};

class clsFarbtabelle
{
public:
    clsFarbtabelle();

    // ---- scale (no recomputation; callers run ColorIndexNeu)
    void Skala(int16_t abstufung, uint32_t farbe1, uint32_t farbe2);
    int16_t Abstufungen() const { return m_abstufungen; }
    uint32_t prFarbe1() const { return m_farbe1; }
    uint32_t prFarbe2() const { return m_farbe2; }
    // How the classes 1..Abstufungen are bounded (no recomputation either).
    Klasseneinteilung Einteilung() const { return m_einteilung; }
    void SetzeEinteilung(Klasseneinteilung einteilung) { m_einteilung = einteilung; }

    // ---- colour classes 0..ColortableMax
    int ColortableMax() const { return static_cast<int>(m_stufen.size()) - 1; }
    const Farbstufe& Stufe(int i) const;
    void ColortableGet(std::vector<uint32_t>& farben, std::vector<QString>& farbe, std::vector<QString>& legende,
                       std::vector<QString>& wertBis) const;
    // Takes the three override texts and recomputes.
    void ColortableSet(const std::vector<QString>& farbe, const std::vector<QString>& legende,
                       const std::vector<QString>& wertBis, const FarbEinstellungen& einstellungen, clsDaten& daten,
                       const clsGebiete& gebiete, const clsGrundkarte& karte, std::optional<int> dezimalstellen);
    // For the document reader: size the table to classes 0..max and take the
    // texts without recomputing (the reader recomputes once at its end).
    void ColortableGroesse(int max);
    void ColortableTexteSetzen(const std::vector<QString>& farbe, const std::vector<QString>& legende,
                               const std::vector<QString>& wertBis);
    // What the legend drawing worked out, handed over after it drew.
    void SetzeLegendeAuto(int i, const QString& text);

    uint32_t StufeFarbe(int i) const;
    QString StufeText(int i) const;
    // The same with `automatisch` for a class without the user's text (the
    // legend drawing works its texts out without storing them).
    QString StufeText(int i, const QString& automatisch) const;
    QString StufeBisText(int i) const;

    // Recomputes the value range, the class bounds and colours and the colour
    // and class of every area. dezimalstellen is that of the active map view,
    // none when there is no active view.
    void ColorIndexNeu(const FarbEinstellungen& einstellungen, clsDaten& daten, const clsGebiete& gebiete,
                       const clsGrundkarte& karte, std::optional<int> dezimalstellen);
    // art 1: fill colour, art 2: class number; 0 outside the table.
    int32_t ColorIndex(int art, int karteidx, int32_t plz) const;

    // ---- individual legend 1..LegTableMax (position 0 holds nothing)
    int LegTableMax() const { return static_cast<int>(m_legende.size()) - 1; }
    const Legendeneintrag& LegEintrag(int i) const;
    void LegTableGet(std::vector<uint32_t>& farben, std::vector<QString>& texte, std::vector<QString>& symbole) const;
    void LegTableSet(const std::vector<uint32_t>& farben, const std::vector<QString>& texte,
                     const std::vector<QString>& symbole);
    // One entry per territory (positions 2..), sorted by name, then colour text.
    void LegAutoBereiche(const clsGebiete& gebiete);

private:
    int16_t m_abstufungen = 5;
    uint32_t m_farbe1 = 16777215;
    uint32_t m_farbe2 = 255;
    Klasseneinteilung m_einteilung = Klasseneinteilung::GleicheBreite;
    std::vector<Farbstufe> m_stufen;
    std::vector<Legendeneintrag> m_legende{1};

    int m_colorZeilen = 0;
    std::vector<int32_t> m_colorIndex;   // per cell: colour, class
    std::vector<uint32_t> m_beschrieben; // cells written by the last run
};

// The number in a user's bound text ("1234,5" or "1234.5"); false for
// anything else, "(Auto)" included.
bool ZahlAusText(const QString& text, double& zahl);
