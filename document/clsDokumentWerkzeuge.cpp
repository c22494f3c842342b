// The document's edits made with the window's map tools and the city-name
// dialog: each does the whole change and reports it.

#include "document/clsDokument.h"
#include "data/clsFarbtabelle.h"

#include "document/Modellzugang.h"
#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/clsOrte.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <tuple>
#include <vector>
#include <QCoreApplication>

namespace {

// Clamps into the int16_t range before the cast, so a coordinate that is out of range stops at the
// edge instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
int16_t Kurz(int v)
{
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

}

// Flag numbers run from 1 to Count(), and any other number does nothing. The flag gets the clamped
// x and y, the flags are sorted again, and every number whose content changed is reported.
void clsDokument::FahneVerschieben(int fahne, int x, int y)
{
    clsFahnen& fahnen = *m_fahnen;
    if (fahne < 1 || fahne > fahnen.Count())
        return;
    Fahne& f = fahnen.Item(fahne);
    // The distance marker counts as attached when it sits exactly on the flag's old point. This
    // must be checked before the move, because afterwards the old point is gone.
    const bool marker = m_entfPx == f.X && m_entfPy == f.Y;
    f.X = Kurz(x);
    f.Y = Kurz(y);
    if (marker) {
        // The marker takes the clamped values, so marker and flag stay exactly equal.
        m_entfPx = f.X;
        m_entfPy = f.Y;
    }
    // Sorting may move the flag to another number: every number that holds
    // another flag afterwards is reported with it.
    const auto kennzeichen = [&fahnen](int i) {
        const Fahne& g = fahnen.Item(i);
        return std::make_tuple(g.X, g.Y, g.PLZ, g.karteidx, g.Kennung, g.Bezeichnung);
    };
    // The snapshot is taken after the move but before Sortieren. A comparison with it therefore
    // sees only the renumbering that the sort causes.
    std::vector<decltype(kennzeichen(1))> vorher;
    vorher.reserve(static_cast<size_t>(fahnen.Count()));
    for (int i = 1; i <= fahnen.Count(); ++i)
        vorher.push_back(kennzeichen(i));
    fahnen.Sortieren();
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Fahne verschieben"), Aenderungsart::Fahne);
    for (int i = 1; i <= fahnen.Count(); ++i) {
        // The moved number is always reported, because without any reordering its tuple equals the
        // snapshot. Example: moving flag 2 of 3 so that it sorts last reports 2 (now holding the
        // old 3) and 3 (now holding the moved flag).
        if (i == fahne || kennzeichen(i) != vorher[static_cast<size_t>(i - 1)])
            was.Fahnen.push_back(i);
    }
    Bearbeitet(was);
}

// Adds a flag with the list's default colour and symbol, and returns the number Add gives it. The
// change is reported only when bestaetigt is true.
int clsDokument::FahneStecken(int32_t plz, int land, int x, int y, const QString& text, bool bestaetigt)
{
    clsFahnen& fahnen = *m_fahnen;
    // The kKeinSymbol default is passed to Add as an empty string; any other default symbol is
    // passed as it stands.
    const QString symbol = fahnen.SymbolDefault() == QLatin1String(clsFahnen::kKeinSymbol) ? QString()
                                                                                           : fahnen.SymbolDefault();
    const int fahne = fahnen.Add(plz, static_cast<int16_t>(land), static_cast<int16_t>(x), static_cast<int16_t>(y),
                                 text, fahnen.FarbeDefault(), 2, true, QString(), symbol, QString());
    if (bestaetigt) {
        Aenderung was(QCoreApplication::translate("clsVerlauf", "Neue Fahne"), Aenderungsart::Fahne);
        was.Fahnen = {fahne};
        Bearbeitet(was);
    }
    return fahne;
}

const clsText* clsDokument::TextEinfuegen(int x, int y)
{
    clsTexte& texte = m_texte;
    // This is read before Add. The last existing text supplies the font and the transparency, and
    // it is null when the list is empty.
    const clsText* vorher = texte.Count() > 0 ? texte.Item(texte.Count()) : nullptr;
    clsText* t = texte.Add();
    if (!t)
        return nullptr;
    // The first text in the document keeps the default font from Add, set to size 28.
    if (!vorher) {
        clsFont schrift = t->Font();
        schrift.Size = 28;
        t->SetFont(schrift);
    } else {
        t->SetFont(vorher->Font());
        t->SetTransparent(vorher->Transparent());
    }
    // The user types the text: it starts empty, not as a copy of another.
    t->SetText(QString());
    t->SetRahmen(x, y, x + 10, y + 10);
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Text einfügen"), Aenderungsart::Text);
    // The new text is last, so its number is the new Count().
    was.Texte = {texte.Count()};
    Bearbeitet(was);
    return t;
}

// Looks the text up by name and returns the document's own object only when it is the very object
// passed in. A copy, or a text from another list with the same name, gives null, so the setters
// below leave it alone.
clsText* clsDokument::EigenerText(const clsText& text)
{
    clsText* t = m_texte.Item(m_texte.Position(text.Name()));
    return t == &text ? t : nullptr;
}

void clsDokument::TextBerichten(const clsText& text, const QString& was)
{
    Aenderung aenderung(was, Aenderungsart::Text);
    // If the name is no longer found, the whole document is reported instead of a single number.
    if (const int nr = m_texte.Position(text.Name()); nr > 0)
        aenderung.Texte = {nr};
    else
        aenderung.Alles = true;
    Bearbeitet(aenderung);
}

void clsDokument::TextVerschieben(const clsText& text, int dx, int dy)
{
    clsText* t = EigenerText(text);
    if (!t)
        return;
    // All four corners shift, so the frame keeps its size: (10,10)-(20,20) moved by (5,-3) becomes
    // (15,7)-(25,17).
    t->SetRahmen(t->x1() + dx, t->y1() + dy, t->x2() + dx, t->y2() + dy);
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Verschieben"), Aenderungsart::Text);
    was.Texte = {m_texte.Position(t->Name())};
    Bearbeitet(was);
}

void clsDokument::TextSetzen(const clsText& text, const QString& inhalt)
{
    // Each setter checks ownership first, then changes the text through m_texte, and reports under
    // its own label only when the text was found.
    if (clsText* t = EigenerText(text)) {
        m_texte.TextSetzen(*t, inhalt);
        TextBerichten(*t, QCoreApplication::translate("clsTexte", "Text"));
    }
}

void clsDokument::TextSchriftSetzen(const clsText& text, const clsFont& schrift)
{
    if (clsText* t = EigenerText(text)) {
        m_texte.SchriftSetzen(*t, schrift);
        TextBerichten(*t, QCoreApplication::translate("clsTexte", "Schrift"));
    }
}

void clsDokument::TextFarbeSetzen(const clsText& text, uint32_t farbe)
{
    if (clsText* t = EigenerText(text)) {
        m_texte.FarbeSetzen(*t, farbe);
        TextBerichten(*t, QCoreApplication::translate("clsTexte", "Textfarbe"));
    }
}

void clsDokument::TextTransparentSetzen(const clsText& text, bool transparent)
{
    if (clsText* t = EigenerText(text)) {
        m_texte.TransparentSetzen(*t, transparent);
        TextBerichten(*t, QCoreApplication::translate("clsTexte", "Hintergrund transparent"));
    }
}

void clsDokument::TextBearbeitet(const clsText& text)
{
    // The text was already changed by the caller; this only reports it, without an ownership
    // check.
    TextBerichten(text, QCoreApplication::translate("frmText", "Text bearbeiten"));
}

void clsDokument::TextEingefuegt(const clsText& text)
{
    TextBerichten(text, QCoreApplication::translate("frmMain", "Text einfügen"));
}

void clsDokument::TextrahmenGezeichnet(const clsText& text, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Stores the frame the drawing computed, without reporting a change.
    if (clsText* t = EigenerText(text))
        t->SetRahmen(x1, y1, x2, y2);
}

void clsDokument::KlassentextGezeichnet(int klasse, const QString& text)
{
    // Passes the drawn class label to the colour table, without reporting a change.
    m_farben->SetzeLegendeAuto(klasse, text);
}

void clsDokument::FahnenkastenGezeichnet(int fahne, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Flag numbers outside 1..Count() are ignored, and the box is stored without reporting a
    // change.
    if (fahne < 1 || fahne > m_fahnen->Count())
        return;
    Fahne& f = m_fahnen->Item(fahne);
    f.BoxX1 = x1;
    f.BoxY1 = y1;
    f.BoxX2 = x2;
    f.BoxY2 = y2;
}

void clsDokument::HilfsfahneGezeichnet(const Fahne& fahne)
{
    // Slot 0 lies outside the numbers 1..Count() that the other flag methods use. The drawn flag
    // is copied into it without a report.
    m_fahnen->Item(0) = fahne;
}

void clsDokument::TextLoeschen(const clsText& text)
{
    if (!EigenerText(text))
        return;
    // The number and the count are read before TextEntfernen, because the removal changes both.
    // Example: removing 2 of 5 gives nr 2 and vorher 5.
    const int nr = m_texte.Position(text.Name());
    const int vorher = m_texte.Count();
    TextEntfernen(nr);
    // The number the text had and those after it: they moved up by one.
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Texte"), Aenderungsart::Text);
    was.Texte = AenderungsNummern(nr, vorher);
    Bearbeitet(was);
}

void clsDokument::EntfernungsmarkerSetzen(int x, int y)
{
    m_entfPx = static_cast<int16_t>(x);
    m_entfPy = static_cast<int16_t>(y);
    // Setting the point also switches the marker's display on. The change is reported by label
    // only, with no numbers.
    m_entfAnzeigen = true;
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Entfernungsmarker"));
}

void clsDokument::OrtsbezeichnungSetzen(int32_t plz, int land, const QString& bezeichnung)
{
    m_orte2->Add(plz, static_cast<int16_t>(land), bezeichnung);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Ortsbezeichnung"));
}

void clsDokument::PLZWertAendern(int land, int32_t plz, double delta, const clsKarte* karte)
{
    // The legend of the given map is switched on only when the data reports true and a map was
    // passed. The recalculation and the report happen in every case.
    if (m_daten->PLZWertAendern(land, plz, delta) && karte)
        Modellzugang(*this).Karte(*karte).SetLegendeAnzeigen(true);
    DatenNeuBerechnen();
    // Any delta that is not positive, zero included, is reported under the "-1" label.
    Bearbeitet(delta > 0 ? QCoreApplication::translate("clsVerlauf", "PLZ-Wert +1")
                         : QCoreApplication::translate("clsVerlauf", "PLZ-Wert -1"));
}

bool clsDokument::GebietsbezeichnungVerschieben(int position, double dx, double dy, const GebietsAnsicht& ansicht)
{
    // If the territory refuses the alignment, nothing is reported. Otherwise the report uses the
    // territory's Nr(), not the list position.
    if (!m_gebiete->GebietAusrichten(position, dx, dy, ansicht))
        return false;
    // The label's point is the territory's own: its areas and figures stay.
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Gebietsbezeichnung verschieben"), Aenderungsart::Gebiet);
    was.Gebiete = {Gebiete().Item(position)->Nr()};
    Bearbeitet(was);
    return true;
}

void clsDokument::OrtUebernehmen(const QString& ersetzt, const QString& name, int32_t einwohner, int x, int y,
                                 const QString& land, const QString& plz)
{
    // An empty ersetzt only adds the city; a non-empty one removes that entry first.
    if (!ersetzt.isEmpty())
        m_orte->Remove(ersetzt);
    m_orte->Add(name, einwohner, static_cast<int16_t>(x), static_cast<int16_t>(y), land, plz);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Städtenamen"));
}

void clsDokument::OrtNeu(const QString& land)
{
    // The placeholder city gets population 1, position 0,0 and postcode "00000" in the given
    // country.
    m_orte->Add(clsOrte::kNeuerOrt, 1, 0, 0, land, QStringLiteral("00000"));
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Städtenamen"));
}

void clsDokument::OrtLoeschen(const QString& name)
{
    m_orte->Remove(name);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Städtenamen"));
}

void clsDokument::OrteLoeschen()
{
    m_orte->Clear();
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Städtenamen"));
}

void clsDokument::OrteZuruecksetzen(const QString& was)
{
    m_orte->Clear();
    // Clears the list and reads it again from the program's base data. An empty label in was means
    // the default label.
    m_orte->OrteEinlesen(m_app.Programmordner(), QString(), m_app.Grundkarte(), m_app.KartenDef());
    Bearbeitet(was.isEmpty() ? QCoreApplication::translate("clsVerlauf", "Städtenamen") : was);
}
