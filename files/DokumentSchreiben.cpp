// The document writer: every element of a document file in its order.

#include "files/Dokumentdatei.h"

#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/Cachedatei.h"
#include "files/Dateiformat.h"
#include "files/Dokumentformat.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "territories/Ausgleichseinstellungen.h"
#include "territories/Ebenen.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <optional>
#include <type_traits>

using namespace Dateiformat;

namespace {

// Collects the document text in `Text`. Each line is indented by two spaces per depth level and
// ends with CR LF. `E` puts content between the tags exactly as given, so callers first turn
// values into text with Text, Zahl, Schalter, Farbe or Hex.
class Schreiber
{
public:
    // The text built so far. TeilSchreiben may reserve room in it for large parts, and hands it to
    // Kodieren at the end.
    QString Text;

    // Example: Zeile(2, u"<X>3</X>") appends four spaces, then the content, then CR LF.
    void Zeile(int ebene, QStringView inhalt)
    {
        Text.append(QString(2 * ebene, u' '));
        Text.append(inhalt);
        Text.append(QLatin1String("\r\n"));
    }
    // An empty line, written without indentation.
    void Leerzeile() { Text.append(QLatin1String("\r\n")); }
    // Builds one element string without writing it, so that several elements can share one line
    // through Zeile. The reserve covers two copies of the name, the content and the five bracket
    // characters of "<", ">", "</" and ">".
    static QString E(QStringView name, QStringView inhalt)
    {
        QString s;
        s.reserve(name.size() * 2 + inhalt.size() + 5);
        s.append(u'<').append(name).append(u'>').append(inhalt).append(QLatin1String("</")).append(name).append(u'>');
        return s;
    }
    void Element(int ebene, QStringView name, QStringView inhalt) { Zeile(ebene, E(name, inhalt)); }
    // Integers are written in decimal through QString::number. The int16_t and int fields that
    // callers pass arrive here too.
    void Element(int ebene, QStringView name, qint64 zahl) { Element(ebene, name, QString::number(zahl)); }
    // Anfang and Ende put the opening and closing tags on lines of their own. Callers must pair
    // them at the same depth and with the same name.
    void Anfang(int ebene, QStringView name) { Zeile(ebene, QString(u'<').append(name).append(u'>')); }
    void Ende(int ebene, QStringView name) { Zeile(ebene, QStringLiteral("</").append(name).append(u'>')); }
};

// Maps an alignment code to its word: 0 gives "Links" and 2 gives "Rechts". Every other value, 1
// included, falls back to "Zentriert". The flag source writes the same words in lower case.
QString Ausrichtung(int16_t a)
{
    switch (a) {
    case 0:
        return QStringLiteral("Links");
    case 2:
        return QStringLiteral("Rechts");
    default:
        return QStringLiteral("Zentriert");
    }
}

// A postal code with country: "D-41516".
QString PLZMitLand(const Programmumgebung& app, int land, int32_t plz)
{
    // The base map's own text for the code wins. Only when it is empty is the number padded to
    // five digits, so 1234 becomes "01234".
    QString text = app.Grundkarte().PLZText(land, plz).trimmed();
    if (text.isEmpty())
        text = QStringLiteral("%1").arg(plz, 5, 10, QLatin1Char('0'));
    // The country's short name is always put in front, whether the code text came from the map or
    // from the padding.
    return app.KartenDef().Kurzname(land) + QLatin1Char('-') + text;
}

// Writes a font block with name, size, bold, italic and colour. With `alle` false, the underline
// and strikethrough flags are left out, but no call in this file passes false.
void SchriftSchreiben(Schreiber& w, int ebene, const clsFont& f, bool alle = true)
{
    w.Anfang(ebene, u"Schrift");
    w.Element(ebene + 1, u"Name", Text(f.Name, Textart::Einzeilig));
    w.Element(ebene + 1, u"Groesse", Zahl(f.Size));
    w.Element(ebene + 1, u"Fett", Schalter(f.Bold));
    w.Element(ebene + 1, u"Kursiv", Schalter(f.Italic));
    w.Element(ebene + 1, u"Farbe", Farbe(f.Color));
    if (alle) {
        w.Element(ebene + 1, u"Unterstrichen", Schalter(f.Underline));
        w.Element(ebene + 1, u"Durchgestrichen", Schalter(f.StrikeThru));
    }
    w.Ende(ebene, u"Schrift");
}

// Writes the header elements directly under <Dokument>, at depth 1. TeilSchreiben writes the XML
// declaration and the opening tag before calling this.
void KopfSchreiben(Schreiber& w, const clsDokument& dok)
{
    w.Element(1, u"Version", Dokumentformat::kVersion);
    // The page layout view is written as "Layout"; any other view type is written as "Normal".
    w.Element(1, u"Ansicht", dok.View().Typ() == clsView::kSeitenlayout ? u"Layout" : u"Normal");
    w.Element(1, u"Zoom", Text(dok.View().Zoom(), Textart::Einzeilig));
    const clsPageSetup& seite = dok.PageSetup();
    w.Element(1, u"Seitenausrichtung",
              seite.Orientation() == clsPageSetup::kHochformat ? u"Hochformat" : u"Querformat");
    w.Element(1, u"Printer", Text(seite.PrinterDevice(), Textart::Einzeilig));
    QString papier;
    // A3, A4 and A5 are written by name. Any other paper size is written as its numeric code.
    switch (seite.PaperSize()) {
    case clsPageSetup::kA3:
        papier = QStringLiteral("A3");
        break;
    case clsPageSetup::kA4:
        papier = QStringLiteral("A4");
        break;
    case clsPageSetup::kA5:
        papier = QStringLiteral("A5");
        break;
    default:
        papier = QString::number(seite.PaperSize());
    }
    w.Element(1, u"Seitengroesse", papier);
    // Only what differs from the printer's page, so older files stay as they were.
    if (seite.EigeneRaender()) {
        // The margins are written as four numbers separated by semicolons, in the order left, top,
        // right, bottom.
        const QMarginsF& r = seite.EigeneRaenderMm();
        w.Element(1, u"Seitenraender",
                  Zahl(r.left()) + u';' + Zahl(r.top()) + u';' + Zahl(r.right()) + u';' + Zahl(r.bottom()));
    }
    // The overlap is written only when it differs from the standard value, by the same rule as the
    // margins.
    if (seite.Ueberlappung() != clsPageSetup::kStandardUeberlappung)
        w.Element(1, u"Posterueberlappung", Zahl(seite.Ueberlappung()));
}

// Writes one Ort element per place and then one Ort2 element per entry of the second list. Both
// collections are indexed from 1.
void OrteSchreiben(Schreiber& w, const clsDokument& dok)
{
    const Programmumgebung& app = dok.App();
    const clsGrundkarte& karte = app.Grundkarte();
    for (int i = 1; i <= dok.Orte().Count(); ++i) {
        const Ort& o = *dok.Orte().Item(i);
        // The country index is looked up from the trimmed country text.
        const int land = app.KartenDef().index(o.Land.trimmed());
        const QString plzText = o.PLZ.trimmed();
        // The postal code is parsed as a number. Only values from 0 to 99999 are looked up; empty,
        // non-numeric or out-of-range text gives area 0, meaning no area.
        const std::optional<double> plz = Dezimalwert(plzText);
        const int16_t f = plz && *plz >= 0 && *plz <= 99999 ? karte.PLZIndex(land, static_cast<int32_t>(*plz)) : 0;
        // An area index above 0 selects that base-map area; 0 or below leaves `flaeche` null, and
        // the short form is never taken.
        const Flaeche* flaeche = f > 0 ? &karte.Flaechen[static_cast<size_t>(f)] : nullptr;
        // Every Ort line begins with "inhabitants;name".
        const QString kopf = QString::number(o.Einwohner) + QLatin1Char(';') + Text(o.Name, Textart::Feld);
        // With a postal code the reader puts the place just below the area's
        // label point; any other position is written as coordinates, so that
        // a place keeps where it was.
        if (flaeche && o.X == flaeche->BezX && o.Y == flaeche->BezY - Dokumentformat::kOrtUnterBezeichnung) {
            // Short form with four fields, "inhabitants;name;postal code;country", and no
            // coordinates.
            w.Element(1, u"Ort",
                      kopf + QLatin1Char(';') + Text(plzText, Textart::Feld) + QLatin1Char(';')
                          + Text(o.Land, Textart::Feld));
            continue;
        }
        // Long form, "inhabitants;name;X;Y;country". Example: a place at (120, 80) whose code
        // matches the area with label point (120, 80) keeps five fields. The same place at (121,
        // 80) gets its code appended as a sixth field.
        QString zeile = kopf + QStringLiteral(";%1;%2;").arg(o.X).arg(o.Y) + Text(o.Land, Textart::Feld);
        // The reader takes the postal code from the area whose label point is
        // (x, y); one it would not find there is added as a sixth field.
        const bool amBezugspunkt = flaeche && o.X == flaeche->BezX && o.Y == flaeche->BezY
                                   && flaeche->PLZ.trimmed() == plzText;
        // A place with an empty postal code never gets a sixth field.
        if (!plzText.isEmpty() && !amBezugspunkt)
            zeile += QLatin1Char(';') + Text(plzText, Textart::Feld);
        w.Element(1, u"Ort", zeile);
    }
    // Each Ort2 entry is written as "postal code;label;country short name".
    for (int i = 1; i <= dok.Orte2().Count(); ++i) {
        const clsOrt2& o = *dok.Orte2().Item(i);
        w.Element(1, u"Ort2",
                  QString::number(o.PLZ) + QLatin1Char(';') + Text(o.Bezeichnung, Textart::Feld) + QLatin1Char(';')
                      + app.KartenDef().Kurzname(o.Karte));
    }
}

// Each flag becomes one Fahne block at depth 1. Some pairs of elements share one line.
void FahnenSchreiben(Schreiber& w, const clsDokument& dok)
{
    const clsFahnen& fahnen = dok.Fahnen();
    for (int i = 1; i <= fahnen.Count(); ++i) {
        const Fahne& f = fahnen.Item(i);
        w.Anfang(1, u"Fahne");
        w.Zeile(2, Schreiber::E(u"PLZ", Text(PLZMitLand(dok.App(), f.karteidx, f.PLZ), Textart::Einzeilig))
                       + Schreiber::E(u"Bezeichnung", Text(f.Bezeichnung, Textart::Einzeilig)));
        // MEMO, URL and SYMBOL are written as raw text, while the label is written as single-line
        // text.
        w.Element(2, u"MEMO", Text(f.MEMO, Textart::Roh));
        w.Zeile(2, Schreiber::E(u"X", QString::number(f.X)) + Schreiber::E(u"Y", QString::number(f.Y)));
        w.Element(2, u"URL", Text(f.URL, Textart::Roh));
        w.Element(2, u"SYMBOL", Text(f.SYMBOL, Textart::Roh));
        w.Zeile(2, Schreiber::E(u"Farbe", Farbe(f.Farbe)) + Schreiber::E(u"Ausrichtung", Ausrichtung(f.Ausrichtung)));
        // The radius is written as a plain integer.
        w.Element(2, u"Umkreis", f.Umkreis);
        w.Ende(1, u"Fahne");
    }
}

// Matches AutoText() regardless of case. Stage fields holding that value are left to the program
// and are not written.
bool IstAutoWert(const QString& text)
{
    return text.compare(AutoText(), Qt::CaseInsensitive) == 0;
}

// Writes two blocks. DatenAnzeigen holds the display settings; Individuell holds the colour stages
// and the individual legend entries.
void DatenanzeigeSchreiben(Schreiber& w, const clsDokument& dok)
{
    w.Anfang(1, u"DatenAnzeigen");
    w.Element(2, u"Anzeigen", dok.DatenAnzeigen());
    w.Element(2, u"Gebietsweise", Schalter(dok.GebietsweiseEingestellt()));
    w.Element(2, u"Abstufungen", dok.Abstufungen());
    w.Element(2, u"Punktgröße", Zahl(dok.DatenPunktGroesse()));
    w.Element(2, u"PunktgrößeBis", Zahl(dok.DatenPunktGroesseBis()));
    w.Element(2, u"Nullwerte", Schalter(dok.NullwerteAnzeigen()));
    w.Element(2, u"Farbe1", Farbe(dok.prFarbe1()));
    w.Element(2, u"Farbe2", Farbe(dok.prFarbe2()));
    // Only when it is not equal widths: a file without it reads as equal
    // widths, so documents and templates that never chose keep their text.
    if (dok.Einteilung() != Klasseneinteilung::GleicheBreite)
        w.Element(2, u"Klasseneinteilung", KlasseneinteilungKennung(dok.Einteilung()));
    // "Färben nach" likewise only when the areas take the colours of a level
    // above the territories.
    if (dok.Faerbeebene() != 1)
        w.Element(2, u"FaerbenNach", dok.Faerbeebene());
    w.Ende(1, u"DatenAnzeigen");

    const clsFarbtabelle& farben = dok.Farben();
    w.Anfang(1, u"Individuell");
    // Stages run from 0 through ColortableMax, limits included. For each stage only the fields not
    // set to the automatic value are written, so a stage adds zero to three elements named with
    // its index, such as Farbe3.
    for (int i = 0; i <= farben.ColortableMax(); ++i) {
        const Farbstufe& s = farben.Stufe(i);
        if (!IstAutoWert(s.Farbe))
            w.Element(2, QStringLiteral("Farbe%1").arg(i), Hex(farben.StufeFarbe(i)));
        if (!IstAutoWert(s.Legende))
            w.Element(2, QStringLiteral("Legende%1").arg(i), Text(s.Legende, Textart::Einzeilig));
        if (!IstAutoWert(s.WertBis))
            w.Element(2, QStringLiteral("WertBis%1").arg(i), Text(s.WertBis, Textart::Roh));
    }
    // Individual legend entries start at 1, and each entry always writes all three of its fields.
    for (int i = 1; i <= farben.LegTableMax(); ++i) {
        const Legendeneintrag& e = farben.LegEintrag(i);
        w.Element(2, QStringLiteral("FarbeI%1").arg(i), Hex(e.Farbe));
        w.Element(2, QStringLiteral("LegendeI%1").arg(i), Text(e.Text, Textart::Einzeilig));
        w.Element(2, QStringLiteral("SymbolI%1").arg(i), Text(e.Symbol, Textart::Roh));
    }
    w.Ende(1, u"Individuell");
}

// The caller passes `erste` for index 1, so the first map is written as Karte0 and every other map
// as Karte.
void KarteSchreiben(Schreiber& w, const clsKarte& k, bool erste)
{
    const QStringView element = erste ? u"Karte0" : u"Karte";
    w.Anfang(1, element);
    w.Element(2, u"Rahmen", Schalter(k.Rahmen()));
    w.Element(2, u"AutoEinstellungen", Schalter(k.AutoEinstellungen()));
    // X0 and y0 are written negated and not scaled.
    w.Zeile(2, Schreiber::E(u"X0", Zahl(-k.x0())) + Schreiber::E(u"y0", Zahl(-k.y0())));
    // X1 to y2 are multiplied by MillimeterJePixel, which converts pixels into the file's unit.
    const double mm = Dokumentformat::MillimeterJePixel();
    w.Zeile(2, Schreiber::E(u"X1", Zahl(k.x1() * mm)) + Schreiber::E(u"y1", Zahl(k.y1() * mm)));
    w.Zeile(2, Schreiber::E(u"X2", Zahl(k.x2() * mm)) + Schreiber::E(u"y2", Zahl(k.y2() * mm)));
    // The full value rather than two decimals: a zoomed view must come back
    // exactly as it was.
    w.Element(2, u"Zoom", Zahl(k.F()));
    w.Element(2, u"Fahnenfarbe", Schalter(k.FahneTextFeld()));
    w.Element(2, u"FahneZeilen", k.FahneZeilen());
    w.Element(2, u"Strassen", Schalter(k.StrassenAnzeigen()));

    w.Anfang(2, u"Legende");
    w.Element(3, u"Anzeigen", Schalter(k.LegendeAnzeigen()));
    SchriftSchreiben(w, 3, k.LegendeFont());
    w.Element(3, u"Text", Text(k.LegendeText(), Textart::Einzeilig));
    w.Element(3, u"AnzeigenIndividuell", Schalter(k.LegendeAnzeigenIndividuell()));
    w.Element(3, u"TextIndividuell", Text(k.LegendeTextIndividuell(), Textart::Einzeilig));
    // Headings the program put there say so; without the mark a heading
    // other than the default is the user's.
    if (k.LegendeText() != clsKarte::StandardLegendeText() && k.LegendeText() == k.LegendeTextAutomatisch())
        w.Element(3, u"TextAutomatisch", Schalter(true));
    if (k.LegendeTextIndividuell() != clsKarte::StandardLegendeTextIndividuell()
        && k.LegendeTextIndividuell() == k.LegendeTextIndividuellAutomatisch())
        w.Element(3, u"TextIndividuellAutomatisch", Schalter(true));
    w.Element(3, u"X", k.LegendeX());
    w.Element(3, u"Y", k.LegendeY());
    w.Ende(2, u"Legende");

    w.Anfang(2, u"Maßstab");
    w.Element(3, u"Anzeigen", Schalter(k.MassstabAnzeigen()));
    SchriftSchreiben(w, 3, k.MassstabFont());
    w.Element(3, u"X", k.MassstabX());
    w.Element(3, u"Y", k.MassstabY());
    w.Ende(2, u"Maßstab");

    // Opens a group and writes its Anzeigen flag and, when given, its font. The group is left open
    // so that the caller can add fields; each call below is followed by Ende with the same name.
    auto gruppe = [&](QStringView name, bool anzeigen, const clsFont* schrift) {
        w.Anfang(2, name);
        w.Element(3, u"Anzeigen", Schalter(anzeigen));
        if (schrift)
            SchriftSchreiben(w, 3, *schrift);
    };
    gruppe(u"Fahnen", k.FahnenAnzeigen(), &k.FahnenFont());
    w.Ende(2, u"Fahnen");
    gruppe(u"Gebiete", k.PLZGebieteAnzeigen(), &k.PLZFont());
    w.Ende(2, u"Gebiete");
    gruppe(u"Gebietsbezeichnungen", k.GebieteAnzeigen(), &k.GebieteFont());
    w.Ende(2, u"Gebietsbezeichnungen");
    gruppe(u"Staedte", k.OrteAnzeigen(), &k.OrteFont());
    // The cities group adds its inhabitant threshold and its dot switch before it is closed.
    w.Element(3, u"AbEinwohner", k.StaedteAb());
    w.Element(3, u"Städtepunkte", Schalter(k.StaedtePunkte()));
    w.Ende(2, u"Staedte");
    gruppe(u"Postleitzahlen", k.PostleitzahlenAnzeigen(), nullptr);
    w.Element(3, u"MinGröße", k.PLZFontMin());
    w.Ende(2, u"Postleitzahlen");
    gruppe(u"Ortsbezeichnungen", k.OrtsbezeichnungenAnzeigen(), nullptr);
    w.Ende(2, u"Ortsbezeichnungen");
    gruppe(u"Datenbeschriftung", k.Datenbeschriftung(), nullptr);
    w.Element(3, u"Dezimalstellen", k.Dezimalstellen());
    w.Ende(2, u"Datenbeschriftung");
    // Written after the groups, back at depth 2, just before the map element is closed.
    w.Element(2, u"BeschriftungenOhneÜberschneidung", Schalter(k.BeschriftungenOhneUeberschneidung()));
    w.Ende(1, element);
}

// What the writer needs of a plan: the document's live plan or the stored
// plan of a variant.
struct Schreibplan
{
    // Pointers to the territories, borrowed from the document or from a stored plan.
    std::vector<const clsGebiet*> Gebiete; // the real territories
    std::vector<clsGebGruppe> Liste;       // the range list
    // The assignment table, with one row of 100000 entries per country. It is borrowed, so its
    // owner must outlive the Schreibplan.
    const std::vector<int16_t>* Tabelle = nullptr;
    // The number of country rows in `Tabelle`.
    int Zeilen = 0;
    // The levels, borrowed like the table. EbenenSchreiben and PlanStand dereference it without
    // checking.
    const clsEbenen* Ebenen = nullptr;

    // Returns the territory for a code in a country row, or 0 outside the table. Example: land 2
    // and code 41516 read entry 2 * 100000 + 41516 = 241516.
    int16_t Gebgruppe(int32_t plz, int land) const
    {
        if (land < 0 || land >= Zeilen || plz < 0 || plz > 99999)
            return 0;
        return (*Tabelle)[static_cast<size_t>(land) * 100000 + static_cast<size_t>(plz)];
    }
    // A linear search by territory number. EbenenSchreiben uses it to drop the level assignments
    // of territories that are not in this plan.
    bool HatGebiet(int nr) const
    {
        return std::any_of(Gebiete.begin(), Gebiete.end(), [nr](const clsGebiet* g) { return g->Nr() == nr; });
    }
};

// The territories are taken from index 2 upward, so item 1 of the collection is left out. The
// range list is copied, while the table and the levels are only referenced.
Schreibplan SchreibplanLebend(const clsDokument& dok)
{
    const clsGebiete& gebiete = dok.Gebiete();
    Schreibplan plan;
    for (int i = 2; i <= gebiete.Count(); ++i)
        plan.Gebiete.push_back(gebiete.Item(i));
    for (int i = 1; i <= gebiete.GebGruppenCount(); ++i)
        plan.Liste.push_back(*gebiete.Gebgruppen(i));
    plan.Tabelle = &gebiete.Zuordnungstabelle();
    plan.Zeilen = gebiete.LaenderZeilen();
    plan.Ebenen = &dok.Ebenen();
    return plan;
}

// Holds pointers into `gespeichert.Gebiete`, so the stored plan must stay alive and unchanged
// while this plan is in use.
Schreibplan SchreibplanGespeichert(const Gebietsplan& gespeichert)
{
    Schreibplan plan;
    for (const clsGebiet& g : gespeichert.Gebiete)
        plan.Gebiete.push_back(&g);
    plan.Liste = gespeichert.Bereiche;
    plan.Tabelle = &gespeichert.Tabelle;
    plan.Zeilen = gespeichert.Zeilen;
    plan.Ebenen = &gespeichert.Ebenen;
    return plan;
}

// The ranges as the reader replays them must give the assignment table the
// document has. Areas assigned in the table alone (a click in the territory
// editor) are not in the range list; then the table itself is written, one
// range per run of equal territories.
std::vector<clsGebGruppe> Bereiche(const Schreibplan& gebiete)
{
    std::vector<clsGebGruppe> liste = gebiete.Liste;

    const int zeilen = gebiete.Zeilen;
    // Replays the stored ranges into a zeroed table shaped like the real one. Later ranges
    // overwrite earlier ones, in list order.
    std::vector<int16_t> nachgespielt(static_cast<size_t>(zeilen) * 100000, 0);
    for (const clsGebGruppe& b : liste) {
        // A range whose country lies outside the table is skipped.
        if (b.karteidx < 0 || b.karteidx >= zeilen)
            continue;
        // Von is clamped into 0..99999, and Bis is kept no lower than Von and no higher than
        // 99999. Example: Von 99990 with Bis 120000 fills 99990..99999. A Bis below Von fills only
        // the single code Von.
        const int32_t von = std::clamp(b.Von, 0, 99999);
        const int32_t bis = std::max(std::min(b.Bis, 99999), von);
        std::fill_n(nachgespielt.begin() + (static_cast<ptrdiff_t>(b.karteidx) * 100000 + von), bis - von + 1,
                    b.Gruppe);
    }
    // When the replay gives the same table, the range list is written unchanged.
    if (nachgespielt.size() == gebiete.Tabelle->size() && nachgespielt == *gebiete.Tabelle)
        return liste;

    // Otherwise the list is rebuilt from the table. Country rows from 1 upward are scanned, and
    // one range is emitted per run of equal territory, with runs of 0 dropped. Example: codes
    // 10000..10499 on territory 3, followed by 10500 on 0, give the range {10000, 10499, 3, land}.
    liste.clear();
    for (int land = 1; land < zeilen; ++land) {
        int32_t plz = 0;
        while (plz <= 99999) {
            const int16_t nr = gebiete.Gebgruppe(plz, land);
            int32_t ende = plz;
            // Extends the run while the next code has the same territory. The bound keeps `ende +
            // 1` at 99999 or below.
            while (ende < 99999 && gebiete.Gebgruppe(ende + 1, land) == nr)
                ++ende;
            if (nr != 0)
                liste.push_back(clsGebGruppe{plz, ende, nr, static_cast<int16_t>(land)});
            // The next run starts right after this one. The loop ends once a run reaches 99999.
            plz = ende + 1;
        }
    }
    return liste;
}

// The levels above the territories, only when there are any: a document
// without levels is written as before they existed. `ebene` is the depth of
// the element (1 at the top of the document, deeper inside a variant).
void EbenenSchreiben(Schreiber& w, const Schreibplan& plan, int ebene0)
{
    const clsEbenen& ebenen = *plan.Ebenen;
    if (ebenen.Leer())
        return;
    // Only at the top level does an empty line come before the block.
    if (ebene0 == 1)
        w.Leerzeile();
    w.Anfang(ebene0, u"Ebenen");
    // Levels are fetched by number from 2 through Anzahl() + 1, so Anzahl() levels are written.
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k) {
        const Ebene& e = *ebenen.EbeneVon(k);
        w.Anfang(ebene0 + 1, u"Ebene");
        w.Element(ebene0 + 2, u"Name", Text(e.Name, Textart::Einzeilig));
        for (const Ebeneneinheit& u : e.Einheiten) {
            // Each unit is one Einheit line with its number, name and hex colour. Leiter is added
            // only when non-empty, and Obereinheit only when non-zero.
            QString zeile = Schreiber::E(u"Nr", QString::number(u.Nr))
                            + Schreiber::E(u"Name", Text(u.Name, Textart::Einzeilig))
                            + Schreiber::E(u"Farbe", Hex(u.Farbe));
            if (!u.Leiter.isEmpty())
                zeile += Schreiber::E(u"Leiter", Text(u.Leiter, Textart::Einzeilig));
            if (u.Obereinheit != 0)
                zeile += Schreiber::E(u"Obereinheit", QString::number(u.Obereinheit));
            w.Element(ebene0 + 2, u"Einheit", zeile);
        }
        w.Ende(ebene0 + 1, u"Ebene");
    }
    // Each assignment is written as "territory;unit". Territories that are not in this plan are
    // skipped, so a variant lists only its own.
    for (const auto& [gebiet, einheit] : ebenen.Gebietszuordnung()) {
        if (plan.HatGebiet(gebiet))
            w.Element(ebene0 + 1, u"Zuordnung", QStringLiteral("%1;%2").arg(gebiet).arg(einheit));
    }
    w.Ende(ebene0, u"Ebenen");
}

// Territories, ranges and levels of a plan, at depth `ebene0` (1 for the
// document's live plan, which keeps its empty line between territories and
// ranges).
void PlanSchreiben(Schreiber& w, const clsDokument& dok, const Schreibplan& plan, int ebene0)
{
    // Each territory is one line: <Gebiet>, a URL element, then "text;number;hex colour;X;Y".
    // Example: text "Nord", number 3, X 100 and Y 200 end in "Nord;3;" + hex +
    // ";100;200</Gebiet>".
    for (const clsGebiet* g : plan.Gebiete) {
        w.Zeile(
            ebene0,
            QLatin1String("<Gebiet>") + Schreiber::E(u"URL", Text(g->URL(), Textart::Roh))
                + Text(g->Text(), Textart::Einzeilig)
                + QStringLiteral(";%1;%2;%3;%4</Gebiet>").arg(g->Nr()).arg(Hex(g->Color())).arg(g->X()).arg(g->Y()));
    }
    if (ebene0 == 1)
        w.Leerzeile();
    const clsKartenDef& laender = dok.App().KartenDef();
    // Writes the ranges that Bereiche yields, as "from;to;territory;country short name" with
    // five-digit codes. Example: {1000, 1999, 4, land} gives "01000;01999;4;" followed by the
    // short name.
    for (const clsGebGruppe& b : Bereiche(plan)) {
        w.Element(ebene0, u"Eintrag",
                  QStringLiteral("%1;%2;%3;%4")
                      .arg(b.Von, 5, 10, QLatin1Char('0'))
                      .arg(b.Bis, 5, 10, QLatin1Char('0'))
                      .arg(b.Gruppe)
                      .arg(laender.Kurzname(b.karteidx)));
    }
    // The levels come last, after the territories and ranges, at the same depth.
    EbenenSchreiben(w, plan, ebene0);
}

// The variants of the plan, only when there is more than one: the names,
// which one is current, and the plans of the others in the forms of the
// live plan. The current variant's plan is the document's own above, so a
// reader that skips this element opens the current variant.
void VariantenSchreiben(Schreiber& w, const clsDokument& dok)
{
    const clsVarianten& varianten = dok.Varianten();
    if (!varianten.Mehrere())
        return;
    w.Leerzeile();
    w.Anfang(1, u"Varianten");
    // The number of the current variant.
    w.Element(2, u"Aktuell", varianten.Aktuelle());
    // Variants are numbered from 1. Each gets its name, and a plan only when Plan(nr) returns one;
    // a variant without a stored plan is written with its name alone.
    for (int nr = 1; nr <= varianten.Anzahl(); ++nr) {
        w.Anfang(2, u"Variante");
        w.Element(3, u"Name", Text(varianten.Name(nr), Textart::Einzeilig));
        if (const Gebietsplan* plan = varianten.Plan(nr))
            PlanSchreiben(w, dok, SchreibplanGespeichert(*plan), 3);
        w.Ende(2, u"Variante");
    }
    w.Ende(1, u"Varianten");
}

void GebieteSchreiben(Schreiber& w, const clsDokument& dok)
{
    // The live plan is written at depth 1 before the Varianten block.
    PlanSchreiben(w, dok, SchreibplanLebend(dok), 1);
    VariantenSchreiben(w, dok);
}

// A tab separator is written as the word TAB; any other separator is written as raw text.
QString TrennzeichenText(const QString& trennzeichen)
{
    return trennzeichen == QLatin1String("\t") ? QStringLiteral("TAB") : Text(trennzeichen, Textart::Roh);
}

// Writes the link blocks for data, flags and territories, then the computation choices. The
// Ausgleich and Webkarte blocks are added only when they are set.
void QuellenSchreiben(Schreiber& w, const clsDokument& dok)
{
    const clsDaten::Datenverknuepfung& d = dok.Daten().Verknuepfung();
    w.Anfang(1, u"Datenquelle");
    w.Element(2, u"Dateiname", Text(d.Dateiname, Textart::Roh));
    w.Element(2, u"Trennzeichen", TrennzeichenText(d.Trennzeichen));
    w.Element(2, u"Spaltenüberschriften", Schalter(d.Spaltenueberschriften));
    w.Element(2, u"Tabelle", d.Tabelle);
    w.Element(2, u"PLZFeld", d.PLZSpalte);
    w.Element(2, u"WertFeld", d.WertSpalte);
    w.Element(2, u"Autostart", Schalter(d.Autostart));
    w.Element(2, u"Intervall", d.AktIntervall);
    w.Element(2, u"Aktualisieren", Schalter(d.AutoAktualisieren));
    // KorrekturAus stores the negation of Korrektur, so true in the file means that correction is
    // off. The flag source does the same.
    w.Element(2, u"KorrekturAus", Schalter(!d.Korrektur));
    w.Element(2, u"BereichStattPLZ", Schalter(d.PLZAusGebiet));
    w.Ende(1, u"Datenquelle");

    const clsDokument::Fahnenverknuepfung& f = dok.FahnenAkt();
    w.Anfang(1, u"Fahnenquelle");
    w.Element(2, u"Dateiname", Text(f.Dateiname, Textart::Roh));
    w.Element(2, u"Trennzeichen", TrennzeichenText(f.Trennzeichen));
    w.Element(2, u"Spaltenüberschriften", Schalter(f.Ueberschriften));
    w.Element(2, u"KorrekturAus", Schalter(!f.Korrektur));
    // The flag alignment is written in lower case, for example "rechts".
    w.Element(2, u"Ausrichtung", Ausrichtung(f.Ausrichtung).toLower());
    w.Element(2, u"Farbe", Farbe(f.Farbe));
    w.Element(2, u"Symbol", Text(f.Symbol, Textart::Roh));
    w.Element(2, u"Tabelle", f.Tabelle);
    w.Element(2, u"PLZFeld", f.PLZFeld);
    w.Element(2, u"BezeichnungFeld", f.BezeichnungFeld);
    w.Element(2, u"FarbeFeld", f.FarbeFeld);
    w.Element(2, u"AusrichtungFeld", f.AusrichtungFeld);
    w.Element(2, u"SymbolFeld", f.SymbolFeld);
    // Only when there is one, so that links without it are written as before.
    if (f.LandFeld > 0)
        w.Element(2, u"LandFeld", f.LandFeld);
    // Several text columns and the memo columns likewise only when chosen.
    const auto spaltenliste = [](const QList<int16_t>& liste) {
        QStringList teile;
        for (const int16_t s : liste)
            teile << QString::number(s);
        return teile.join(u';');
    };
    if (!f.BezeichnungFelder.isEmpty())
        w.Element(2, u"BezeichnungFelder", spaltenliste(f.BezeichnungFelder));
    if (!f.InfoFelder.isEmpty())
        w.Element(2, u"InfoFelder", spaltenliste(f.InfoFelder));
    w.Element(2, u"Autostart", Schalter(f.Autostart));
    w.Element(2, u"Intervall", f.Intervall);
    w.Element(2, u"Aktualisieren", Schalter(f.Aktualisieren));
    w.Element(2, u"Steuerdatei", Text(dok.Fahnen().Steuerdatei(), Textart::Roh));
    w.Ende(1, u"Fahnenquelle");

    const clsGebiete& g = dok.Gebiete();
    const clsDokument::Gebieteverknuepfung& v = dok.GebieteAkt();
    w.Anfang(1, u"Gebietequelle");
    w.Element(2, u"Dateiname", Text(v.Dateiname, Textart::Roh));
    w.Element(2, u"Autostart", Schalter(v.Autostart));
    w.Element(2, u"Intervall", v.Intervall);
    // Some fields of this block come from clsGebiete itself, the rest from the document's
    // territory link settings.
    w.Element(2, u"Spaltenüberschriften", Schalter(g.Spaltenueberschriften()));
    w.Element(2, u"Aktualisieren", Schalter(v.Aktualisieren));
    w.Element(2, u"Tabelle", g.Tabelle());
    w.Element(2, u"PLZFeld", g.PLZFeld());
    w.Element(2, u"PLZFeld2", g.PLZFeld2());
    w.Element(2, u"GebietFeld", g.GebietFeld());
    w.Element(2, u"LandFeld", g.LandFeld());
    w.Element(2, u"Trennzeichen", TrennzeichenText(g.Trennzeichen()));
    // The level columns only when chosen, so that links without them are written as before.
    if (!v.Ebenenfelder.empty()) {
        QStringList teile;
        for (const int s : v.Ebenenfelder)
            teile << QString::number(s);
        w.Element(2, u"EbenenFelder", teile.join(u';'));
    }
    w.Ende(1, u"Gebietequelle");

    // The choices of "Länder und PLZ-Bereiche berechnen"; countries by short
    // name, so that they survive a base map with other country numbers.
    const clsKartenDef& laender = dok.App().KartenDef();
    QStringList gewaehlt;
    // Entry 0 is skipped. Each country with a non-zero selection entry adds its short name;
    // entries {_, 1, 0, 1} give the short names of countries 1 and 3, joined by ";".
    for (size_t land = 1; land < g.LaenderAuswahl().size(); ++land) {
        if (g.LaenderAuswahl()[land] != 0)
            gewaehlt << laender.Kurzname(static_cast<int>(land));
    }
    w.Anfang(1, u"GebieteBerechnen");
    w.Element(2, u"Details", g.Details());
    w.Element(2, u"Farbig", Schalter(g.Farbig()));
    w.Element(2, u"Laender", Text(gewaehlt.join(u';'), Textart::Roh));
    w.Ende(1, u"GebieteBerechnen");

    // The settings of "Gebiete ausgleichen", only when they are not those of
    // a new document, so that files without them stay as they were.
    const Ausgleichseinstellungen& a = g.Ausgleich();
    // The settings are compared with a default-constructed value, which stands for a new document.
    if (a != Ausgleichseinstellungen{}) {
        QStringList fest;
        for (const FestePLZ& f : a.Fest)
            fest << PLZMitLand(dok.App(), f.Land, f.PLZ);
        QStringList gesperrt;
        for (int nr : a.Gesperrt)
            gesperrt << QString::number(nr);
        w.Anfang(1, u"Ausgleich");
        w.Element(2, u"Kriterium", AusgleichsmassSchluessel(a.Kriterium));
        w.Element(2, u"Kriterium2", AusgleichsmassSchluessel(a.Kriterium2));
        w.Element(2, u"Gewicht2", Zahl(a.Gewicht2));
        w.Element(2, u"Toleranz", Zahl(a.Toleranz));
        w.Element(2, u"Kompaktheit", a.Kompaktheit);
        w.Element(2, u"FestePLZ", Text(fest.join(u';'), Textart::Roh));
        w.Element(2, u"Gesperrt", gesperrt.join(u';'));
        // Only when set: files of the default stay as they were.
        if (a.UeberLaendergrenzen)
            w.Element(2, u"UeberLaendergrenzen", Schalter(true));
        w.Ende(1, u"Ausgleich");
    }

    // What "Als Webkarte veröffentlichen..." publishes, only once chosen, so
    // that other files stay as they were.
    const clsDokument::Webkarteneinstellungen& web = dok.Webkarte();
    // As with the balancing settings, a default-constructed value means that nothing was chosen.
    if (web != clsDokument::Webkarteneinstellungen{}) {
        QStringList ebenen;
        for (int k : web.Ebenen)
            ebenen << QString::number(k);
        w.Anfang(1, u"Webkarte");
        w.Element(2, u"Titel", Text(web.Titel, Textart::Einzeilig));
        w.Element(2, u"Ebenen", ebenen.join(u';'));
        w.Element(2, u"Werte", Schalter(web.Werte));
        w.Element(2, u"Anzahl", Schalter(web.Anzahl));
        w.Element(2, u"Kontakt", Schalter(web.Kontakt));
        w.Element(2, u"Fahnen", Schalter(web.Fahnen));
        w.Ende(1, u"Webkarte");
    }
}

// Writes one Wert line per data entry, as "country-code;count;value". An entry with value 0 and a
// count of 0 or less is skipped; value 0 with count 2 is still written.
void WerteSchreiben(Schreiber& w, const clsDokument& dok)
{
    const clsDaten& d = dok.Daten();
    for (int i = 1; i <= d.Count(); ++i) {
        const DatenEintrag e = d.Daten(i);
        if (e.Wert == 0 && e.Anzahl <= 0)
            continue;
        w.Element(1, u"Wert",
                  PLZMitLand(dok.App(), e.karteidx, e.PLZ) + QLatin1Char(';') + QString::number(e.Anzahl)
                      + QLatin1Char(';') + Zahl(e.Wert));
    }
}

}

namespace {

// ---- the parts of the text and what they are written from ---------------

// Fingerprint of the state a part is written from. Each step is a bijection
// of the running value for a fixed input word, so a change of one word always
// changes the result.
class Stand
{
public:
    // Starts from the running value mixed with the length and folds in full 8-byte words one at a
    // time. The 0 to 7 leftover bytes go in as one more zero-padded word. Because of the length,
    // inputs that differ only by trailing zero bytes start from different values.
    void Bytes(const void* p, size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        uint64_t h = m_h ^ n;
        for (; n >= 8; n -= 8, b += 8) {
            uint64_t w;
            // memcpy reads the word without any alignment requirement. Byte order follows the
            // machine.
            std::memcpy(&w, b, 8);
            h = Mischen(h ^ w);
        }
        // Here n is below 8. When n is 0, nothing is copied and w stays 0, and the final mix is
        // applied even to empty input.
        uint64_t w = 0;
        std::memcpy(&w, b, n);
        m_h = Mischen(h ^ w);
    }
    template <typename T>
    void Wert(T wert)
    {
        // Only arithmetic types are accepted, so the raw bytes of the value are its whole content
        // and no struct padding can enter.
        static_assert(std::is_arithmetic_v<T>);
        Bytes(&wert, sizeof wert);
    }
    // Hashes the UTF-16 code units, two bytes per QChar. Bytes mixes in the length, so "ab"
    // followed by "c" differs from "a" followed by "bc".
    void Text(const QString& t) { Bytes(t.constData(), static_cast<size_t>(t.size()) * sizeof(QChar)); }
    uint64_t Wert() const { return m_h; }

private:
    static uint64_t Mischen(uint64_t h)
    {
        // Both steps can be undone on 64 bits: multiplication by an odd constant, and xor with a
        // right shift of the value itself.
        h *= 0x9e3779b97f4a7c15ull;
        return h ^ (h >> 29);
    }
    uint64_t m_h = 0xcbf29ce484222325ull;
};

// Hashes the fields of each place and of each Ort2 entry, in a fixed order.
uint64_t OrteStand(const clsDokument& dok)
{
    Stand s;
    for (int i = 1; i <= dok.Orte().Count(); ++i) {
        const Ort& o = *dok.Orte().Item(i);
        s.Text(o.Name);
        s.Wert(o.X);
        s.Wert(o.Y);
        s.Wert(o.Einwohner);
        s.Text(o.Land);
        s.Text(o.PLZ);
    }
    // The marker puts the boundary between the two lists into the fingerprint, so an entry cannot
    // silently move from one list to the other.
    s.Wert(-1);
    for (int i = 1; i <= dok.Orte2().Count(); ++i) {
        const clsOrt2& o = *dok.Orte2().Item(i);
        s.Wert(o.PLZ);
        s.Wert(o.Karte);
        s.Text(o.Bezeichnung);
    }
    return s.Wert();
}

// Hashes the same flag fields that FahnenSchreiben writes.
uint64_t FahnenStand(const clsDokument& dok)
{
    Stand s;
    const clsFahnen& fahnen = dok.Fahnen();
    for (int i = 1; i <= fahnen.Count(); ++i) {
        const Fahne& f = fahnen.Item(i);
        s.Wert(f.PLZ);
        s.Wert(f.karteidx);
        s.Text(f.Bezeichnung);
        s.Text(f.MEMO);
        s.Wert(f.X);
        s.Wert(f.Y);
        s.Text(f.URL);
        s.Text(f.SYMBOL);
        s.Wert(f.Farbe);
        s.Wert(f.Ausrichtung);
        s.Wert(f.Umkreis);
    }
    return s.Wert();
}

// Adds a plan to a running fingerprint instead of returning one, so that the live plan and every
// variant plan go into one value. The markers -1, -2 and -3 mark where each section starts.
void PlanStand(Stand& s, const Schreibplan& plan)
{
    for (const clsGebiet* g : plan.Gebiete) {
        s.Text(g->URL());
        s.Text(g->Text());
        s.Wert(g->Nr());
        s.Wert(g->Color());
        s.Wert(g->X());
        s.Wert(g->Y());
    }
    s.Wert(-1);
    // Hashes the stored range list, while PlanSchreiben writes what Bereiche derives from it. The
    // table is hashed below as well, so a change to either one changes the fingerprint.
    for (const clsGebGruppe& b : plan.Liste) {
        s.Wert(b.Von);
        s.Wert(b.Bis);
        s.Wert(b.Gruppe);
        s.Wert(b.karteidx);
    }
    const clsEbenen& ebenen = *plan.Ebenen;
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k) {
        const Ebene& e = *ebenen.EbeneVon(k);
        s.Wert(-2);
        s.Text(e.Name);
        for (const Ebeneneinheit& u : e.Einheiten) {
            s.Wert(u.Nr);
            s.Text(u.Name);
            s.Wert(u.Farbe);
            s.Text(u.Leiter);
            s.Wert(u.Obereinheit);
        }
    }
    s.Wert(-3);
    for (const auto& [gebiet, einheit] : ebenen.Gebietszuordnung()) {
        s.Wert(gebiet);
        s.Wert(einheit);
    }
    s.Wert(plan.Zeilen);
    // The whole table goes in byte for byte: Zeilen * 100000 entries of two bytes each.
    s.Bytes(plan.Tabelle->data(), plan.Tabelle->size() * sizeof(int16_t));
}

// Follows the order of GebieteSchreiben. The markers -4 and -5 separate the variant header from
// each variant, and variants count only when there is more than one.
uint64_t GebieteStand(const clsDokument& dok)
{
    Stand s;
    PlanStand(s, SchreibplanLebend(dok));
    const clsVarianten& varianten = dok.Varianten();
    if (varianten.Mehrere()) {
        s.Wert(-4);
        s.Wert(varianten.Aktuelle());
        for (int nr = 1; nr <= varianten.Anzahl(); ++nr) {
            s.Wert(-5);
            s.Text(varianten.Name(nr));
            if (const Gebietsplan* plan = varianten.Plan(nr))
                PlanStand(s, SchreibplanGespeichert(*plan));
        }
    }
    return s.Wert();
}

// Hashes every entry, including those WerteSchreiben skips.
uint64_t WerteStand(const clsDokument& dok)
{
    Stand s;
    const clsDaten& d = dok.Daten();
    for (int i = 1; i <= d.Count(); ++i) {
        const DatenEintrag e = d.Daten(i);
        s.Wert(e.Wert);
        s.Wert(e.Anzahl);
        s.Wert(e.karteidx);
        s.Wert(e.PLZ);
    }
    return s.Wert();
}

// Writes one part of the document text. Kopf opens <Dokument>, and Werte closes it and returns
// without the empty line, so joining the parts in enum order gives the whole file. The bytes come
// from Kodieren.
QByteArray TeilSchreiben(Textteil teil, const clsDokument& dok)
{
    Schreiber w;
    switch (teil) {
    case Textteil::Kopf:
        w.Zeile(0, u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
        w.Anfang(0, u"Dokument");
        KopfSchreiben(w, dok);
        break;
    case Textteil::Orte:
        OrteSchreiben(w, dok);
        break;
    case Textteil::Fahnen:
        // A capacity hint of about 300 characters per flag. A longer text only grows the string;
        // Werte uses 40 per entry.
        w.Text.reserve(dok.Fahnen().Count() * 300);
        FahnenSchreiben(w, dok);
        break;
    case Textteil::Datenanzeige:
        DatenanzeigeSchreiben(w, dok);
        break;
    case Textteil::Karten:
        for (int i = 1; i <= dok.Karten().Count(); ++i)
            KarteSchreiben(w, *dok.Karten().Item(i), i == 1);
        break;
    case Textteil::Layer:
        for (int i = 1; i <= dok.Layern().Count(); ++i) {
            const clsLayer& l = *dok.Layern().Item(i);
            w.Anfang(1, u"Layer");
            SchriftSchreiben(w, 2, l.Font);
            w.Element(2, u"Dateiname", Text(l.FName, Textart::Roh));
            w.Ende(1, u"Layer");
        }
        break;
    case Textteil::Texte:
        for (int i = 1; i <= dok.Texte().Count(); ++i) {
            const clsText& t = *dok.Texte().Item(i);
            w.Anfang(1, u"Textobjekt");
            w.Element(2, u"Text", Text(t.Text(), Textart::Roh));
            w.Element(2, u"x", t.x1());
            w.Element(2, u"y", t.y1());
            w.Element(2, u"Transparent", Schalter(t.Transparent()));
            SchriftSchreiben(w, 2, t.Font());
            w.Ende(1, u"Textobjekt");
        }
        break;
    case Textteil::Gebiete:
        GebieteSchreiben(w, dok);
        break;
    case Textteil::Quellen:
        QuellenSchreiben(w, dok);
        break;
    case Textteil::Werte:
        w.Text.reserve(dok.Daten().Count() * 40);
        WerteSchreiben(w, dok);
        w.Ende(0, u"Dokument");
        return Kodieren(w.Text);
    // Anzahl is a count, not a real part; it produces only the empty line below.
    case Textteil::Anzahl:
        break;
    }
    // Every part but the last ends with an empty line.
    w.Leerzeile();
    return Kodieren(w.Text);
}

// The fingerprint of a part that is worth keeping; nullopt for the small ones.
std::optional<uint64_t> TeilStand(Textteil teil, const clsDokument& dok)
{
    // Only Orte, Fahnen, Gebiete and Werte have a fingerprint. Every other part is written anew on
    // each call.
    switch (teil) {
    case Textteil::Orte:
        return OrteStand(dok);
    case Textteil::Fahnen:
        return FahnenStand(dok);
    case Textteil::Gebiete:
        return GebieteStand(dok);
    case Textteil::Werte:
        return WerteStand(dok);
    default:
        return std::nullopt;
    }
}

}

// Reserves the total size once and then appends the parts in order.
QByteArray DokumentTextteile::Ganz() const
{
    qsizetype n = 0;
    for (const QByteArray& t : Teile)
        n += t.size();
    QByteArray ganz;
    ganz.reserve(n);
    for (const QByteArray& t : Teile)
        ganz.append(t);
    return ganz;
}

// With a store, a part whose fingerprint matches a valid stored one is copied from the store. A
// part that is written anew and has a fingerprint replaces the store's entry. Without a store,
// every part is written and nothing is kept.
DokumentTextteile DokumentTextInTeilen(const clsDokument& dok, Textteilspeicher* speicher)
{
    DokumentTextteile ergebnis;
    for (int i = 0; i < kTextteile; ++i) {
        const auto teil = static_cast<Textteil>(i);
        // The fingerprint is computed only when a store exists, so the `speicher->` accesses below
        // never see a null pointer.
        const std::optional<uint64_t> stand = speicher ? TeilStand(teil, dok) : std::nullopt;
        if (stand && speicher->Gueltig[static_cast<size_t>(i)] && speicher->Stand[static_cast<size_t>(i)] == *stand) {
            ergebnis.Teile[static_cast<size_t>(i)] = speicher->Text[static_cast<size_t>(i)];
            continue;
        }
        ergebnis.Teile[static_cast<size_t>(i)] = TeilSchreiben(teil, dok);
        if (stand) {
            speicher->Stand[static_cast<size_t>(i)] = *stand;
            speicher->Text[static_cast<size_t>(i)] = ergebnis.Teile[static_cast<size_t>(i)];
            speicher->Gueltig[static_cast<size_t>(i)] = true;
        }
    }
    return ergebnis;
}

QByteArray DokumentText(const clsDokument& dok)
{
    // Called without a store, so every part is written fresh.
    return DokumentTextInTeilen(dok).Ganz();
}

// Shows a wait message, checks the target, builds the text and replaces the file. Each failure
// reports a message and returns false. Only after a successful write does the document take the
// new file name and lose its changed mark.
bool DokumentSpeichern(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    Programmumgebung& app = dok.App();
    app.EventWait(QCoreApplication::translate("Dokumentdatei", "Datei speichern..."));
    // Clears the wait message on every way out of the function, including exceptions.
    struct StatusLoeschen
    {
        Programmumgebung& app;
        ~StatusLoeschen() { app.EventWait(QString()); }
    } status{app};

    const QFileInfo ziel(datei);
    const QFileInfo ordner(ziel.absolutePath());
    // Rejects an empty name, a directory as target, a parent that is not a writable directory, and
    // an existing file that cannot be written.
    if (datei.isEmpty() || ziel.isDir() || !ordner.isDir() || !ordner.isWritable()
        || (ziel.exists() && !ziel.isWritable())) {
        meldungen.Dateifehler(QCoreApplication::translate(
                                  "Dokumentdatei", "Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.")
                              + QStringLiteral("\n\n") + QDir::toNativeSeparators(datei));
        return false;
    }
    // A non-empty result from ZielErsetzbar is taken as the reason the target cannot be replaced,
    // and it is shown with the error.
    const QString sonder = ZielErsetzbar(datei);
    if (!sonder.isEmpty()) {
        meldungen.Dateifehler(QCoreApplication::translate(
                                  "Dokumentdatei", "Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.")
                              + QStringLiteral("\n\n") + sonder);
        return false;
    }
    QByteArray inhalt;
    // Only std::exception is caught while the text is built. The target file is not touched at
    // that point.
    try {
        inhalt = DokumentText(dok);
    } catch (const std::exception&) {
        meldungen.Dateifehler(QCoreApplication::translate(
            "Dokumentdatei", "Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert."));
        return false;
    }
    QString fehler;
    // On failure, DateiSicherErsetzen fills `fehler` with the reason, which is appended to the
    // message.
    if (!DateiSicherErsetzen(datei, inhalt, &fehler)) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Dokumentdatei",
                                        "Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert.")
            + QStringLiteral("\n\n") + fehler);
        return false;
    }
    dok.FilenameSetzen(datei);
    dok.SetGeaendert(false);
    // A failed cache file is reported, but the save still returns true because the document file
    // was written.
    if (app.Options().TempFileSpeichern && !CacheSchreiben(dok, datei))
        meldungen.Dateifehler(QCoreApplication::translate("Dokumentdatei", "VKX-Datei konnte nicht erstellt werden."));
    return true;
}
