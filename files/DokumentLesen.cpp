// The document reader: maps the node table of a document file onto a
// document, element by element, with the older forms of earlier versions.
// Every value from the file is range-checked before it reaches the model.

#include "files/Dokumentdatei.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "files/Dokumentaufbau.h"
#include "document/clsDokument.h"
#include "document/Suche.h"
#include "document/clsKarte.h"
#include "files/Dateiformat.h"
#include "files/Dokumentformat.h"
#include "files/clsXML.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "territories/Ausgleichseinstellungen.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QHash>
#include <QMarginsF>
#include <array>
#include <algorithm>
#include <type_traits>
#include <limits>
#include <optional>

using namespace Dateiformat;

namespace {

// Element names as the node table holds them (upper case).
struct Namen
{
    static QString G(const char16_t* name) { return clsXML::Gross(QStringView(name)); }
    // All names are built once, when N() first creates the object; element names from the file are
    // compared with them by plain equality.
    const QString FOKUS = G(u"Fokus"), DATENANZEIGEN = G(u"DatenAnzeigen"), WERT = G(u"Wert"),
                  INDIVIDUELL = G(u"Individuell"), ZOOM = G(u"Zoom"), SEITENAUSRICHTUNG = G(u"Seitenausrichtung"),
                  SEITENGROESSE = G(u"Seitengroesse"), SEITENRAENDER = G(u"Seitenraender"),
                  POSTERUEBERLAPPUNG = G(u"Posterueberlappung"), PRINTER = G(u"Printer"), DRUCKER = G(u"Drucker"),
                  ORTE = G(u"Orte"), ORT = G(u"Ort"), ORT2 = G(u"Ort2"), FAHNE = G(u"Fahne"), LAYER = G(u"Layer"),
                  GEBIET = G(u"Gebiet"), EINTRAG = G(u"Eintrag"), ANSICHT = G(u"Ansicht"), VERSION = G(u"Version"),
                  TEXTOBJEKT = G(u"Textobjekt"), KARTE0 = G(u"Karte0"), KARTE = G(u"Karte"),
                  DATENQUELLE = G(u"Datenquelle"), FAHNENQUELLE = G(u"Fahnenquelle"),
                  GEBIETEQUELLE = G(u"Gebietequelle"), GEBIETEBERECHNEN = G(u"GebieteBerechnen"),
                  AUSGLEICH = G(u"Ausgleich"), EBENEN = G(u"Ebenen"), VARIANTEN = G(u"Varianten");
    // children
    const QString ANZEIGEN = G(u"Anzeigen"), GEBIETSWEISE = G(u"Gebietsweise"), ABSTUFUNGEN = G(u"Abstufungen"),
                  PUNKTGROESSE = G(u"Punktgröße"), PUNKTGROESSEBIS = G(u"PunktgrößeBis"), NULLWERTE = G(u"Nullwerte"),
                  FARBE1 = G(u"Farbe1"), FARBE2 = G(u"Farbe2"), KLASSENEINTEILUNG = G(u"Klasseneinteilung"),
                  FAERBENNACH = G(u"FaerbenNach"), BEREICHVON = G(u"BereichVon"), NAME = G(u"Name"),
                  PAPIER = G(u"Papier"), AUSRICHTUNG = G(u"Ausrichtung"), PLZ = G(u"PLZ"), X = G(u"X"), Y = G(u"Y"),
                  FARBE = G(u"Farbe"), BEZEICHNUNG = G(u"Bezeichnung"), MEMO = G(u"MEMO"), URL = G(u"URL"),
                  SYMBOL = G(u"Symbol"), UMKREIS = G(u"Umkreis"), DATEINAME = G(u"Dateiname"), SCHRIFT = G(u"Schrift"),
                  GROESSE = G(u"Groesse"), FETT = G(u"Fett"), KURSIV = G(u"Kursiv"),
                  UNTERSTRICHEN = G(u"Unterstrichen"), DURCHGESTRICHEN = G(u"Durchgestrichen"), TEXT = G(u"Text"),
                  TRANSPARENT = G(u"Transparent"), RAHMEN = G(u"Rahmen"), AUTOEINSTELLUNGEN = G(u"AutoEinstellungen"),
                  STRASSEN = G(u"Strassen"), FAHNENFARBE = G(u"Fahnenfarbe"), LEGENDE = G(u"Legende"),
                  FAHNEZEILEN = G(u"FahneZeilen"), X0 = G(u"X0"), Y0 = G(u"Y0"), X1 = G(u"X1"), Y1 = G(u"Y1"),
                  X2 = G(u"X2"), Y2 = G(u"Y2"), TEXTINDIVIDUELL = G(u"TextIndividuell"),
                  TEXTAUTOMATISCH = G(u"TextAutomatisch"),
                  TEXTINDIVIDUELLAUTOMATISCH = G(u"TextIndividuellAutomatisch"),
                  ANZEIGENINDIVIDUELL = G(u"AnzeigenIndividuell"), MASSSTAB = G(u"Maßstab"), STAEDTE = G(u"Staedte"),
                  ABEINWOHNER = G(u"AbEinwohner"), STAEDTEPUNKTE = G(u"Städtepunkte"), GEBIETE = G(u"Gebiete"),
                  GEBIETSBEZEICHNUNGEN = G(u"Gebietsbezeichnungen"), FAHNEN = G(u"Fahnen"),
                  POSTLEITZAHLEN = G(u"Postleitzahlen"), MINGROESSE = G(u"MinGröße"),
                  ORTSBEZEICHNUNGEN = G(u"Ortsbezeichnungen"), DATENBESCHRIFTUNG = G(u"Datenbeschriftung"),
                  DEZIMALSTELLEN = G(u"Dezimalstellen"), OHNEUEBERSCHNEIDUNG = G(u"BeschriftungenOhneÜberschneidung"),
                  INTERVALL = G(u"Intervall"), AKTUALISIEREN = G(u"Aktualisieren"),
                  SPALTENUEBERSCHRIFTEN = G(u"Spaltenüberschriften"), BEREICHSTATTPLZ = G(u"BereichStattPLZ"),
                  AUTOSTART = G(u"Autostart"), KORREKTURAUS = G(u"KorrekturAus"), TRENNZEICHEN = G(u"Trennzeichen"),
                  TABELLE = G(u"Tabelle"), PLZFELD = G(u"PLZFeld"), PLZFELD2 = G(u"PLZFeld2"),
                  WERTFELD = G(u"WertFeld"), BEZEICHNUNGFELD = G(u"BezeichnungFeld"), FARBEFELD = G(u"FarbeFeld"),
                  AUSRICHTUNGFELD = G(u"AusrichtungFeld"), SYMBOLFELD = G(u"SymbolFeld"),
                  STEUERDATEI = G(u"Steuerdatei"), GEBIETFELD = G(u"GebietFeld"), LANDFELD = G(u"LandFeld"),
                  BEZEICHNUNGFELDER = G(u"BezeichnungFelder"), INFOFELDER = G(u"InfoFelder"),
                  EBENENFELDER = G(u"EbenenFelder"), DETAILS = G(u"Details"), FARBIG = G(u"Farbig"),
                  LAENDER = G(u"Laender"), KRITERIUM = G(u"Kriterium"), KRITERIUM2 = G(u"Kriterium2"),
                  GEWICHT2 = G(u"Gewicht2"), TOLERANZ = G(u"Toleranz"), KOMPAKTHEIT = G(u"Kompaktheit"),
                  FESTEPLZ = G(u"FestePLZ"), GESPERRT = G(u"Gesperrt"), UEBERLAENDERGRENZEN = G(u"UeberLaendergrenzen"),
                  EBENE = G(u"Ebene"), EINHEIT = G(u"Einheit"), NR = G(u"Nr"), LEITER = G(u"Leiter"),
                  OBEREINHEIT = G(u"Obereinheit"), ZUORDNUNG = G(u"Zuordnung"), VARIANTE = G(u"Variante"),
                  AKTUELL = G(u"Aktuell");
    const QString WEBKARTE = G(u"Webkarte"), TITEL = G(u"Titel"), ANZAHL = G(u"Anzahl"), WERTE = G(u"Werte"),
                  KONTAKT = G(u"Kontakt");
};

// A function-local static: built on the first call, then shared by every reader.
const Namen& N()
{
    static const Namen namen;
    return namen;
}

// Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
int16_t Int16(int64_t v)
{
    return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

// Blanks around the text are ignored and case does not matter, so " querformat " equals
// "QUERFORMAT".
bool Gleich(const QString& text, const char* wort)
{
    return text.trimmed().compare(QLatin1String(wort), Qt::CaseInsensitive) == 0;
}

// Any text but these two words, the empty one included, gives the middle value 1.
int16_t AusrichtungAusText(const QString& text)
{
    if (Gleich(text, "LINKS"))
        return 0;
    if (Gleich(text, "RECHTS"))
        return 2;
    return 1;
}

// "Tab" in any case stands for the tab character; every other text is the delimiter itself.
QString TrennzeichenAusText(const QString& text)
{
    return Gleich(text, "TAB") ? QStringLiteral("\t") : text;
}

// Reads one node table into one document in a single pass over the root's children. Some values
// (focus, printer, paper, margins, orientation, view, the Varianten node) are only gathered during
// the pass and applied afterwards by Varianten and Abschluss. The flags record which optional
// elements appeared, so that Abschluss can give the missing ones the settings of a new document.
class Leser
{
public:
    Leser(clsDokument& dok, const clsXML& xml, Dateiabschnitt auswahl, Meldungen& meldungen)
        : d(dok)
        , x(xml)
        , app(dok.App())
        , auswahl(auswahl)
        , meldungen(meldungen)
    {
    }

    void Lesen();

private:
    // Alles takes every element; any other choice takes only the elements of that one section.
    bool Alles() const { return auswahl == Dateiabschnitt::Alles; }
    bool Nimmt(Dateiabschnitt a) const { return Alles() || auswahl == a; }

    // ---- child values
    bool Hat(int k, const QString& name) const { return x.Kind(k, name) != 0; }
    const QString& W(int k, const QString& name) const { return x.Wert(k, name); }
    // A name or a text: longer than any plan uses, it is cut (and said so at
    // the end), so that a damaged or hostile file cannot fill the memory
    // with one label.
    std::optional<QString> Text(int k, const QString& name) const
    {
        // None when the child is missing, so callers tell an absent element (keep the current
        // value) from an empty one.
        const int kind = x.Kind(k, name);
        if (!kind)
            return std::nullopt;
        const QString& inhalt = x.Inhalt(kind);
        if (inhalt.size() <= Dokumentformat::kMaxTextlaenge)
            return inhalt;
        // Mutable because the helpers are const; Lesen shows one message for all cuts at the end.
        gekuerzt = true;
        return inhalt.left(Dokumentformat::kMaxTextlaenge);
    }
    // A name, cut likewise to a name's length.
    QString Kurz(const QString& name) const
    {
        if (name.size() <= Dokumentformat::kMaxNamenlaenge)
            return name;
        gekuerzt = true;
        return name.left(Dokumentformat::kMaxNamenlaenge);
    }
    // A list of postal codes or countries, which may be long.
    std::optional<QString> Liste(int k, const QString& name) const
    {
        // Unlike Text, the content is never cut.
        const int kind = x.Kind(k, name);
        return kind ? std::optional<QString>(x.Inhalt(kind)) : std::nullopt;
    }
    std::optional<int64_t> Ganz(int k, const QString& name, int64_t min, int64_t max) const
    {
        const int kind = x.Kind(k, name);
        if (!kind)
            return std::nullopt;
        // Checked first because Ganzzahl would turn a non-number into its default 0; here such a
        // child gives none and leaves the target unchanged. A number is rounded and limited: "150"
        // with [0, 100] gives 100.
        const std::optional<double> v = Dezimalwert(x.Inhalt(kind));
        if (!v)
            return std::nullopt;
        return Ganzzahl(x.Inhalt(kind), min, max, 0);
    }
    std::optional<double> Dezimal(int k, const QString& name) const
    {
        const int kind = x.Kind(k, name);
        return kind ? Dezimalwert(x.Inhalt(kind)) : std::nullopt;
    }
    std::optional<bool> Schalter(int k, const QString& name) const
    {
        const int kind = x.Kind(k, name);
        return kind ? std::optional<bool>(Schalterwert(x.Inhalt(kind))) : std::nullopt;
    }
    std::optional<uint32_t> FarbeVon(int k, const QString& name) const
    {
        const int kind = x.Kind(k, name);
        return kind ? Farbwert(x.Inhalt(kind)) : std::nullopt;
    }
    // Assigns only a present value, so a missing child keeps what the document already has. The
    // cast narrows; the ranges given to Ganz keep the value within the target type.
    template <typename T, typename W>
    static void Setze(T& ziel, const std::optional<W>& wert)
    {
        if (wert)
            ziel = static_cast<T>(*wert);
    }

    int LandDefault() const { return app.LandDefault(); }
    // Country of a text; the default country when it names none.
    int Land(const QString& text) const
    {
        // An index of 0 or below means the base map knows no such country.
        const int land = app.KartenDef().index(text.trimmed());
        return land > 0 ? land : LandDefault();
    }
    // The ";" fields of an element whose texts protect their own ";" as a
    // reference "&#59;": the ";" that ends a reference separates nothing.
    static QStringList Felder(const clsXML& x, int k)
    {
        // The raw content is split before any reference is resolved, and each field is resolved on
        // its own: raw "10&#59;5;Name" gives the fields "10;5" and "Name".
        const QString& roh = x.RohInhalt(k);
        QStringList felder;
        qsizetype anfang = 0;
        const qsizetype n = roh.size();
        for (qsizetype i = 0; i < n; ++i) {
            // A reference here is at most eight letters or digits after "&#" or "&#x"; when its
            // ";" follows, the scan is set onto that ";" and the loop steps past it.
            if (roh[i] == u'&' && i + 1 < n && roh[i + 1] == u'#') {
                qsizetype j = i + 2;
                if (j < n && (roh[j] == u'x' || roh[j] == u'X'))
                    ++j;
                const qsizetype ziffern = j;
                while (j < n && j - ziffern < 8 && roh[j].isLetterOrNumber())
                    ++j;
                // Without a closing ";" only the "&" is passed over, and the scan goes on with the
                // next character.
                if (j > ziffern && j < n && roh[j] == u';')
                    i = j; // the reference's own ";"
                continue;
            }
            if (roh[i] == u';') {
                felder.append(ReferenzenAufloesen(roh.mid(anfang, i - anfang)));
                anfang = i + 1;
            }
        }
        // The part after the last separator is always a field: a text without ";" gives one field,
        // a trailing ";" an empty last one.
        felder.append(ReferenzenAufloesen(roh.mid(anfang)));
        return felder;
    }

    void Schrift(int k, clsFont& font) const;
    void Datenanzeige(int k);
    void Wert(int k);
    void Individuell(int k);
    void Ort(int k);
    void Ort2(int k);
    void Fahne(int k);
    void Layer(int k);
    void Gebiet(int k);
    void Eintrag(int k);
    void Textobjekt(int k);
    void Karte(int k, clsKarte& karte);
    void Datenquelle(int k);
    void Fahnenquelle(int k);
    void Gebietequelle(int k);
    void GebieteBerechnen(int k);
    void Ausgleich(int k);
    void Webkarte(int k);
    void Ebenen(int k);
    void Varianten(int k);
    void Abschluss();

    clsDokument& d;
    const clsXML& x;
    Programmumgebung& app;
    Dateiabschnitt auswahl;
    Meldungen& meldungen;

    std::optional<QString> fokus;
    std::optional<QString> bereichVon;
    std::optional<QString> printer;
    std::optional<QString> papier;
    std::optional<QString> raender;
    std::optional<double> ueberlappung;
    std::optional<int> ausrichtung;
    std::optional<int> ansicht;
    int unbekannteLaender = 0;     // Wert lines skipped for their country
    int varianten = 0;             // the node of the element Varianten, 0 when none
    mutable bool gekuerzt = false; // a name or text was cut to its greatest length
    QString ersteUnbekannte;
    bool layerGelesen = false;
    bool karte0Gelesen = false;
    bool gebieteBerechnenGelesen = false;
    bool ausgleichGelesen = false;
    bool webkarteGelesen = false;
    QHash<qint64, int> bezugspunkte; // (land, x, y) -> area, for places given by position
};

// A node of 0 (no Schrift child) leaves the font as it is; each missing child keeps its part of
// the font.
void Leser::Schrift(int k, clsFont& font) const
{
    if (!k)
        return;
    // A blank name keeps the current font name.
    if (const std::optional<QString> name = Text(k, N().NAME); name && !name->trimmed().isEmpty())
        font.Name = name->trimmed();
    if (const std::optional<double> g = Dezimal(k, N().GROESSE))
        font.Size = std::clamp(*g, 1.0, 1000.0);
    Setze(font.Bold, Schalter(k, N().FETT));
    Setze(font.Italic, Schalter(k, N().KURSIV));
    Setze(font.Underline, Schalter(k, N().UNTERSTRICHEN));
    Setze(font.StrikeThru, Schalter(k, N().DURCHGESTRICHEN));
    Setze(font.Color, FarbeVon(k, N().FARBE));
}

void Leser::Datenanzeige(int k)
{
    // Starts from the document's current settings, so a missing child keeps its value.
    int16_t modus = d.DatenAnzeigen();
    bool gebietsweise = d.GebietsweiseEingestellt();
    bool nullwerte = d.NullwerteAnzeigen();
    Setze(modus, Ganz(k, N().ANZEIGEN, 0, 2));
    Setze(gebietsweise, Schalter(k, N().GEBIETSWEISE));
    Setze(nullwerte, Schalter(k, N().NULLWERTE));
    Dokumentaufbau(d).SetDatenAnzeigen(modus);
    Dokumentaufbau(d).SetGebietsweise(gebietsweise);
    Dokumentaufbau(d).SetNullwerteAnzeigen(nullwerte);
    // Sizes are positive; the upper one may stay 0 (the drawing gives the
    // larger of the two sizes to the top class).
    if (const std::optional<double> g = Dezimal(k, N().PUNKTGROESSE))
        Dokumentaufbau(d).SetDatenPunktGroesse(*g > 0 ? std::min(*g, 999.0) : 1.0);
    if (const std::optional<double> g = Dezimal(k, N().PUNKTGROESSEBIS))
        Dokumentaufbau(d).SetDatenPunktGroesseBis(std::clamp(*g, 0.0, 999.0));
    // Classes are limited to 1 to 99; without the child the current number is used, and the
    // colours likewise fall back to the current ones.
    const int abstufungen = static_cast<int>(Ganz(k, N().ABSTUFUNGEN, 1, 99).value_or(d.Abstufungen()));
    d.Skala(std::max(abstufungen, 1), FarbeVon(k, N().FARBE1).value_or(d.prFarbe1()),
            FarbeVon(k, N().FARBE2).value_or(d.prFarbe2()));
    // Kept for Abschluss, which writes it into the colour table after every element, so it wins
    // over a later Individuell.
    if (const std::optional<QString> b = Text(k, N().BEREICHVON))
        bereichVon = b;
    // Without the element (older files) or with a word this program does
    // not know: equal widths, as such files were always shown.
    Klasseneinteilung einteilung = Klasseneinteilung::GleicheBreite;
    if (const std::optional<QString> t = Text(k, N().KLASSENEINTEILUNG))
        einteilung = KlasseneinteilungAusKennung(*t).value_or(Klasseneinteilung::GleicheBreite);
    Dokumentaufbau(d).Farben().SetzeEinteilung(einteilung);
    // Without it: by territory. A level the document lacks reads as that too
    // (clsDokument::Faerbeebene).
    Dokumentaufbau(d).SetFaerbeebene(static_cast<int>(Ganz(k, N().FAERBENNACH, 1, 999).value_or(1)));
}

// A Wert element holds "postal code;count;value", for example "12345;3;7,5"; content with fewer
// than two ";" is skipped.
void Leser::Wert(int k)
{
    const QString& inhalt = x.Inhalt(k);
    const qsizetype p1 = inhalt.indexOf(u';');
    if (p1 < 0)
        return;
    const qsizetype p2 = inhalt.indexOf(u';', p1 + 1);
    if (p2 < 0)
        return;
    QString plz;
    int land = 0;
    // BildePLZ takes postal code and country from the first field; a code that gives no positive
    // number skips the line.
    d.Gebiete().BildePLZ(inhalt.left(p1), plz, land);
    const int32_t nummer = PLZNummerAusText(plz);
    if (nummer <= 0)
        return;
    // A country this map does not know: the value belongs to no area here,
    // and moving it onto the default country would put it on a wrong one.
    if (land <= 0 || land > d.Laenderzahl()) {
        // Only the first unknown entry is kept, for the message Lesen shows once at the end.
        if (unbekannteLaender++ == 0)
            ersteUnbekannte = inhalt.left(p1).trimmed();
        return;
    }
    // The value is read from everything after the second ";"; without a number there the line is
    // skipped. The count between the separators is limited to [0, INT32_MAX] and is 0 when it is
    // no number.
    const std::optional<double> wert = Dezimalwert(QStringView(inhalt).mid(p2 + 1));
    if (!wert)
        return;
    const auto anzahl = static_cast<int32_t>(Ganzzahl(QStringView(inhalt).mid(p1 + 1, p2 - p1 - 1), 0, INT32_MAX, 0));
    Dokumentaufbau(d).Daten().SetzeZelle(land, nummer, *wert, anzahl);
}

void Leser::Individuell(int k)
{
    // Children by name; with duplicate names the first one counts.
    QHash<QString, int> kinder;
    for (int kind : x.Kinder(k)) {
        if (!kinder.contains(x.Name(kind)))
            kinder.insert(x.Name(kind), kind);
    }
    // Looks a child up by name and index, as "FARBE7"; an absent one gives 0.
    auto kind = [&](const char* name, int i) {
        return kinder.value(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
    };

    constexpr int kKlassen = 100;
    clsFarbtabelle& farben = Dokumentaufbau(d).Farben();
    // The table is sized before its texts are set; all 100 slots start as the automatic text and
    // change only where the file has an entry.
    farben.ColortableGroesse(kKlassen - 1);
    std::vector<QString> farbe(kKlassen, AutoText());
    std::vector<QString> legende(kKlassen, AutoText());
    std::vector<QString> wertBis(kKlassen, AutoText());
    for (int i = 0; i < kKlassen; ++i) {
        // Colours are read as hexadecimal and kept as decimal text: "FF" becomes "255".
        if (const int f = kind("FARBE", i))
            if (const std::optional<uint32_t> wert = Hexwert(x.Inhalt(f)))
                farbe[static_cast<size_t>(i)] = QString::number(*wert);
        if (const int l = kind("LEGENDE", i))
            legende[static_cast<size_t>(i)] = Kurz(x.Inhalt(l));
        if (const int w = kind("WERTBIS", i))
            wertBis[static_cast<size_t>(i)] = x.Inhalt(w);
    }
    farben.ColortableTexteSetzen(farbe, legende, wertBis);

    // Index 0 of the legend lists is a placeholder; the file's entries start at 1.
    std::vector<uint32_t> legFarben{0};
    std::vector<QString> legTexte{QString()};
    std::vector<QString> legSymbole{QString()};
    // Entries are read from FARBEI1 upward and end at the first missing colour, so a gap drops
    // every entry after it.
    for (int i = 1;; ++i) {
        const int f = kind("FARBEI", i);
        if (!f)
            break;
        // A colour that is no hexadecimal number becomes 0.
        legFarben.push_back(Hexwert(x.Inhalt(f)).value_or(0));
        legTexte.push_back(Kurz(x.Inhalt(kind("LEGENDEI", i))));
        legSymbole.push_back(x.Inhalt(kind("SYMBOLI", i)));
    }
    farben.LegTableSet(legFarben, legTexte, legSymbole);
}

void Leser::Ort(int k)
{
    // Four fields are population;name;postal code;country, five are population;name;x;y;country,
    // and six or more add the postal code after the country.
    const QStringList f = Felder(x, k);
    if (f.size() < 4)
        return;
    // Population is at least 1; a field without a number also gives 1.
    const auto einwohner = static_cast<int32_t>(Ganzzahl(f[0], 1, INT32_MAX, 1));
    const QString name = Kurz(f[1]);
    const clsGrundkarte& karte = app.Grundkarte();
    QString land;
    QString plz;
    int16_t ox = 0;
    int16_t oy = 0;
    if (f.size() == 4) {
        // With a postal code: just below the label point of its area.
        plz = f[2].trimmed();
        land = f[3].trimmed();
        // The code is limited to [-1, 100000], and text without a number gives -1; a code the base
        // map has no area for skips the place.
        const int16_t flaeche = karte.PLZIndex(app.KartenDef().index(land),
                                               static_cast<int32_t>(Ganzzahl(plz, -1, 100000, -1)));
        if (flaeche <= 0)
            return;
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(flaeche)];
        ox = fl.BezX;
        // Placed below the area's label point by kOrtUnterBezeichnung, kept within the 16-bit
        // range.
        oy = Int16(fl.BezY - Dokumentformat::kOrtUnterBezeichnung);
    } else {
        ox = Int16(Ganzzahl(f[2], INT16_MIN, INT16_MAX, 0));
        oy = Int16(Ganzzahl(f[3], INT16_MIN, INT16_MAX, 0));
        land = f[4].trimmed();
        if (f.size() >= 6) {
            plz = f[5].trimmed();
        } else {
            // The postal code is that of the area whose label point is (x, y).
            if (bezugspunkte.isEmpty()) {
                // Built once per read, on first use, from the last area down, so of two areas with
                // the same label point the lower index is inserted last and wins.
                for (int i = karte.AnzahlFlaechen(); i >= 1; --i) {
                    const Flaeche& fl = karte.Flaechen[static_cast<size_t>(i)];
                    // Key: country in the upper 32 bits, then x and y as unsigned 16-bit values;
                    // country 1 at (-1, 5) gives 0x1FFFF0005.
                    bezugspunkte.insert(
                        (qint64(fl.Landindex) << 32) | (quint32(quint16(fl.BezX)) << 16) | quint16(fl.BezY), i);
                }
            }
            const qint64 schluessel = (qint64(app.KartenDef().index(land)) << 32) | (quint32(quint16(ox)) << 16)
                                      | quint16(oy);
            // Area indices start at 1, so the 0 that value() gives for a missing key means no area
            // and leaves the code empty.
            if (const int i = bezugspunkte.value(schluessel))
                plz = karte.Flaechen[static_cast<size_t>(i)].PLZ.trimmed();
        }
    }
    // Without a country the default country's short name is stored.
    if (land.isEmpty())
        land = app.KartenDef().BezeichnungKurz(LandDefault());
    Dokumentaufbau(d).Orte().Add(name, einwohner, ox, oy, land, plz);
}

void Leser::Ort2(int k)
{
    const QStringList f = Felder(x, k);
    if (f.size() < 2)
        return;
    // "plz;text" belongs to country 1; with a third field the country is read from it, the default
    // one when it is unknown.
    const auto plz = static_cast<int32_t>(Ganzzahl(f[0], 0, 99999, 0));
    const int land = f.size() == 2 ? 1 : Land(f[2]);
    Dokumentaufbau(d).Orte2().Add(plz, static_cast<int16_t>(land), f[1]);
}

void Leser::Fahne(int k)
{
    const QString plzText = W(k, N().PLZ).trimmed();
    int land = LandDefault();
    int32_t plz = 0;
    // A plain number without "-" is a code of the default country. Otherwise the country comes
    // from the whole text and the code from its first digit on: "A-1010" gives 1010.
    if (Dezimalwert(plzText) && !plzText.contains(u'-')) {
        plz = static_cast<int32_t>(Ganzzahl(plzText, 0, 99999, 0));
    } else {
        land = Land(plzText);
        qsizetype i = 0;
        while (i < plzText.size() && !plzText[i].isDigit())
            ++i;
        plz = static_cast<int32_t>(Ganzzahl(QStringView(plzText).mid(i), 0, 99999, 0));
    }
    // Position children are optional and limited to 16 bits; missing ones give 0.
    const int16_t fx = Int16(Ganz(k, N().X, INT16_MIN, INT16_MAX).value_or(0));
    const int16_t fy = Int16(Ganz(k, N().Y, INT16_MIN, INT16_MAX).value_or(0));
    // Without a colour the flag gets 16777215, that is 0xFFFFFF.
    const uint32_t farbe = FarbeVon(k, N().FARBE).value_or(16777215);
    const int16_t ausrichtung = AusrichtungAusText(W(k, N().AUSRICHTUNG));
    const QString bezeichnung = Kurz(W(k, N().BEZEICHNUNG));
    // The memo is cut to 32000 characters.
    const QString memo = W(k, N().MEMO).left(32000);
    clsFahnen& fahnen = Dokumentaufbau(d).Fahnen();
    // Add returns the flag's position, used to reach the stored flag and overwrite parts of it.
    const int pos = fahnen.Add(plz, static_cast<int16_t>(land), fx, fy, bezeichnung, farbe, ausrichtung, false,
                               W(k, N().URL), W(k, N().SYMBOL), memo);
    ::Fahne& f = fahnen.Item(pos);
    // The text as it was: Add would also turn a typed "<BR/>" into a break.
    // With a control file the text comes from the memo instead.
    if (fahnen.Steuerdatei().isEmpty())
        f.Bezeichnung = bezeichnung;
    // Radius limited to [0, 999], 0 when missing.
    f.Umkreis = Int16(Ganz(k, N().UMKREIS, 0, 999).value_or(0));
}

void Leser::Layer(int k)
{
    clsLayern& layern = Dokumentaufbau(d).Layern();
    // Only the first Layer element clears the list; later ones append, so a file without Layer
    // elements keeps the current layers.
    if (!layerGelesen) {
        // The file lists the layers in their order, the document's own
        // territories among them.
        layern.Clear();
        layerGelesen = true;
    }
    const QString datei = W(k, N().DATEINAME);
    const int schrift = x.Kind(k, N().SCHRIFT);
    // The colour of the Schrift child comes first; without it the element's own colour is used,
    // and without that none is passed.
    std::optional<uint32_t> farbe = FarbeVon(schrift, N().FARBE);
    if (!farbe)
        farbe = FarbeVon(k, N().FARBE);
    // A layer that Add refuses is skipped together with its font.
    if (!layern.Add(datei, meldungen, farbe))
        return;
    // Every layer with this file name gets the font, earlier ones with the same name included.
    for (int i = 1; i <= layern.Count(); ++i) {
        if (layern.Item(i)->FName == datei)
            Schrift(schrift, layern.Item(i)->Font);
    }
}

void Leser::Gebiet(int k)
{
    const QStringList f = x.Inhalt(k).split(u';');
    if (f.size() < 3)
        return;
    // text;Nr;colour;X;Y, taken from the right: the text may hold ";" itself.
    QString text;
    QString nr;
    QString farbe;
    QString gx;
    QString gy;
    // For example "A;B;5;FF0000;10;20" gives text "A;B", number 5, colour FF0000 and position (10,
    // 20).
    if (f.size() >= 5) {
        text = f.mid(0, f.size() - 4).join(u';');
        nr = f[f.size() - 4];
        farbe = f[f.size() - 3];
        gx = f[f.size() - 2];
        gy = f[f.size() - 1];
    } else {
        // With three or four fields the text comes first and y is missing (read as 0); with three,
        // x too.
        text = f[0];
        nr = f[1];
        farbe = f[2];
        gx = f.value(3);
    }
    text = Kurz(text);
    // Limited to [0, 100000] first, then it must fit an int16: 40000 is refused rather than cut to
    // 32767, and text without a number gives 0 and is refused as well.
    const int64_t nummer = Ganzzahl(nr, 0, 100000, 0);
    // 0 is the entry of the areas without territory; it must stay first.
    if (nummer < 1 || nummer > INT16_MAX)
        return;
    // Position and colour fall back to 0 and 16777215 when their fields are no number.
    clsGebiet* g = Dokumentaufbau(d).Gebiete().Add(
        Int16(Ganzzahl(gx, INT16_MIN, INT16_MAX, 0)), Int16(Ganzzahl(gy, INT16_MIN, INT16_MAX, 0)),
        static_cast<int16_t>(nummer), text, Hexwert(farbe).value_or(16777215), W(k, N().URL));
    if (g)
        g->SetText(text);
}

void Leser::Eintrag(int k)
{
    // Ranges are "from;to;territory[;country]".
    const QStringList f = x.Inhalt(k).split(u';');
    if (f.size() < 3)
        return;
    // The territory must already be in the document, so its Gebiet element has to come before its
    // ranges; a range naming none is dropped.
    const auto gruppe = Ganzzahl(f[2], -1, 100000, -1);
    if (gruppe < 0 || gruppe > INT16_MAX || d.Gebiete().Position(static_cast<int>(gruppe)) == 0)
        return;
    int land = LandDefault();
    // A fourth field is a country only when it is not blank and no number; otherwise the range
    // belongs to the default country.
    if (f.size() >= 4 && !f[3].trimmed().isEmpty() && !Dezimalwert(f[3]))
        land = Land(f[3]);
    clsGebGruppe bereich;
    // Bounds are limited to [0, 99999], and text without a number gives 0.
    bereich.Von = static_cast<int32_t>(Ganzzahl(f[0], 0, 99999, 0));
    bereich.Bis = static_cast<int32_t>(Ganzzahl(f[1], 0, 99999, 0));
    bereich.Gruppe = static_cast<int16_t>(gruppe);
    bereich.karteidx = static_cast<int16_t>(land);
    Dokumentaufbau(d).Gebiete().AddGebietsGruppe(bereich);
}

void Leser::Textobjekt(int k)
{
    // Every Textobjekt adds a new text, whose defaults stand for missing children.
    clsText* t = Dokumentaufbau(d).Texte().Add();
    QString inhalt = t->Text();
    Setze(inhalt, Text(k, N().TEXT));
    t->SetText(inhalt);
    const auto grenze = static_cast<int64_t>(Dokumentformat::kMaxPixel);
    int32_t x1 = t->x1();
    int32_t y1 = t->y1();
    // Only the top-left corner is read; x2 and y2 keep the new text's values. Both coordinates are
    // limited to plus or minus kMaxPixel.
    Setze(x1, Ganz(k, clsXML::Gross(u"x"), -grenze, grenze));
    Setze(y1, Ganz(k, clsXML::Gross(u"y"), -grenze, grenze));
    t->SetRahmen(x1, y1, t->x2(), t->y2());
    bool transparent = t->Transparent();
    Setze(transparent, Schalter(k, N().TRANSPARENT));
    t->SetTransparent(transparent);
    clsFont schrift = t->Font();
    Schrift(x.Kind(k, N().SCHRIFT), schrift);
    t->SetFont(schrift);
}

void Leser::Karte(int k, clsKarte& karte)
{
    // Each switch is taken only when present; a missing one keeps the map's value.
    if (const auto w = Schalter(k, N().RAHMEN))
        karte.SetRahmen(*w);
    if (const auto w = Schalter(k, N().AUTOEINSTELLUNGEN))
        karte.SetAutoEinstellungen(*w);
    if (const auto w = Schalter(k, N().STRASSEN))
        karte.SetStrassenAnzeigen(*w);
    // Files from before the setting keep their labels as they were drawn.
    karte.SetBeschriftungenOhneUeberschneidung(Schalter(k, N().OHNEUEBERSCHNEIDUNG).value_or(false));
    if (const auto w = Schalter(k, N().FAHNENFARBE))
        karte.SetFahneTextFeld(*w);
    // A zoom of 0 or below is ignored; others are limited to [1e-6, 1e6].
    if (const std::optional<double> f = Dezimal(k, N().ZOOM); f && *f > 0)
        karte.SetF(std::clamp(*f, 1.0e-6, 1.0e6));
    if (const auto w = Ganz(k, N().FAHNEZEILEN, 0, 9))
        karte.SetFahneZeilen(static_cast<int16_t>(*w));
    // The file holds the origin with the opposite sign; adding 0.0 turns -0 into 0. Y0 is read
    // only together with X0.
    if (const std::optional<double> x0 = Dezimal(k, N().X0)) {
        karte.SetX0(-std::clamp(*x0, -1.0e7, 1.0e7) + 0.0);
        if (const std::optional<double> y0 = Dezimal(k, N().Y0))
            karte.SetY0(-std::clamp(*y0, -1.0e7, 1.0e7) + 0.0);
    }
    auto pixel = [&](const QString& name) -> std::optional<int32_t> {
        const std::optional<double> mm = Dezimal(k, name);
        if (!mm)
            return std::nullopt;
        // Page positions are stored in millimetres and kept in pixels, rounded after the limit: at
        // 0.25 mm per pixel, 50 mm gives 200.
        const double px = *mm / Dokumentformat::MillimeterJePixel();
        return RundenInt(std::clamp(px, -Dokumentformat::kMaxPixel, Dokumentformat::kMaxPixel));
    };
    if (const auto w = pixel(N().X1))
        karte.SetX1(static_cast<int32_t>(*w));
    if (const auto w = pixel(N().Y1))
        karte.SetY1(static_cast<int32_t>(*w));
    if (const auto w = pixel(N().X2))
        karte.SetX2(static_cast<int32_t>(*w));
    if (const auto w = pixel(N().Y2))
        karte.SetY2(static_cast<int32_t>(*w));
    // After all four corners are set: an x2 below x1 becomes x1, giving a width of zero, and
    // likewise for y.
    karte.SetX2(std::max(karte.x2(), karte.x1()));
    karte.SetY2(std::max(karte.y2(), karte.y1()));

    if (const int g = x.Kind(k, N().LEGENDE)) {
        // A Legende element without children is the older form; only the content "1" switches the
        // legend on, anything else leaves it as it is.
        if (x.Kinder(g).empty()) {
            // Older files: the legend switch alone.
            if (x.Inhalt(g).trimmed() == QLatin1String("1"))
                karte.SetLegendeAnzeigen(true);
        } else {
            if (const auto w = Schalter(g, N().ANZEIGEN))
                karte.SetLegendeAnzeigen(*w);
            {
                clsFont schrift = karte.LegendeFont();
                Schrift(x.Kind(g, N().SCHRIFT), schrift);
                karte.SetLegendeFont(schrift);
            }
            if (const auto w = Text(g, N().TEXT))
                karte.SetLegendeText(*w);
            if (const auto w = Text(g, N().TEXTINDIVIDUELL))
                karte.SetLegendeTextIndividuell(*w);
            // A true switch stores the legend text just read as the automatic one; false or
            // missing clears it. SetLegendeText therefore has to come first.
            karte.SetLegendeTextAutomatisch(Schalter(g, N().TEXTAUTOMATISCH).value_or(false) ? karte.LegendeText()
                                                                                             : QString());
            karte.SetLegendeTextIndividuellAutomatisch(Schalter(g, N().TEXTINDIVIDUELLAUTOMATISCH).value_or(false)
                                                           ? karte.LegendeTextIndividuell()
                                                           : QString());
            if (const auto w = Schalter(g, N().ANZEIGENINDIVIDUELL))
                karte.SetLegendeAnzeigenIndividuell(*w);
            // Positions are limited to [0, 100] and kept when missing.
            if (const auto v = Ganz(g, N().X, 0, 100))
                karte.SetLegendeX(static_cast<int>(*v));
            if (const auto v = Ganz(g, N().Y, 0, 100))
                karte.SetLegendeY(static_cast<int>(*v));
        }
    }
    if (const int g = x.Kind(k, N().MASSSTAB)) {
        if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetMassstabAnzeigen(*w);
        {
            clsFont schrift = karte.MassstabFont();
            Schrift(x.Kind(g, N().SCHRIFT), schrift);
            karte.SetMassstabFont(schrift);
        }
        if (const auto v = Ganz(g, N().X, 0, 100))
            karte.SetMassstabX(static_cast<int>(*v));
        if (const auto v = Ganz(g, N().Y, 0, 100))
            karte.SetMassstabY(static_cast<int>(*v));
    }
    if (const int g = x.Kind(k, N().STAEDTE)) {
        if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetOrteAnzeigen(*w);
        {
            clsFont schrift = karte.OrteFont();
            Schrift(x.Kind(g, N().SCHRIFT), schrift);
            karte.SetOrteFont(schrift);
        }
        // The population threshold is at least 1.
        if (const auto w = Ganz(g, N().ABEINWOHNER, 1, INT32_MAX))
            karte.SetStaedteAb(static_cast<int32_t>(*w));
        if (const auto w = Schalter(g, N().STAEDTEPUNKTE))
            karte.SetStaedtePunkte(*w);
    }
    if (const int g = x.Kind(k, N().GEBIETE)) {
        if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetPLZGebieteAnzeigen(*w);
        {
            clsFont schrift = karte.PLZFont();
            Schrift(x.Kind(g, N().SCHRIFT), schrift);
            karte.SetPLZFont(schrift);
        }
    }
    if (const int g = x.Kind(k, N().GEBIETSBEZEICHNUNGEN)) {
        if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetGebieteAnzeigen(*w);
        {
            clsFont schrift = karte.GebieteFont();
            Schrift(x.Kind(g, N().SCHRIFT), schrift);
            karte.SetGebieteFont(schrift);
        }
    }
    if (const int g = x.Kind(k, N().FAHNEN)) {
        if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetFahnenAnzeigen(*w);
        {
            clsFont schrift = karte.FahnenFont();
            Schrift(x.Kind(g, N().SCHRIFT), schrift);
            karte.SetFahnenFont(schrift);
        }
    }
    if (const int g = x.Kind(k, N().POSTLEITZAHLEN)) {
        if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetPostleitzahlenAnzeigen(*w);
        // The minimum size is limited to [0, 8].
        if (const auto v = Ganz(g, N().MINGROESSE, 0, 8))
            karte.SetPLZFontMin(static_cast<int>(*v));
    }
    if (const int g = x.Kind(k, N().ORTSBEZEICHNUNGEN))
        if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetOrtsbezeichnungenAnzeigen(*w);
    if (const int g = x.Kind(k, N().DATENBESCHRIFTUNG)) {
        // Numbers 0 to 2 are read first, any non-zero one meaning on; a word such as "True" is no
        // number and goes to the switch instead.
        if (const auto v = Ganz(g, N().ANZEIGEN, 0, 2))
            karte.SetDatenbeschriftung(*v != 0);
        else if (const auto w = Schalter(g, N().ANZEIGEN))
            karte.SetDatenbeschriftung(*w);
        // Decimal places are limited to [-9, 9].
        if (const auto w = Ganz(g, N().DEZIMALSTELLEN, -9, 9))
            karte.SetDezimalstellen(static_cast<int16_t>(*w));
    }
}

void Leser::Datenquelle(int k)
{
    clsDaten& daten = Dokumentaufbau(d).Daten();
    // Starts from the current link; only present children change it.
    clsDaten::Datenverknuepfung link = daten.Verknuepfung();
    Setze(link.Dateiname, Text(k, N().DATEINAME));
    // An empty delimiter becomes ";" and "Tab" the tab character.
    if (const std::optional<QString> t = Text(k, N().TRENNZEICHEN))
        link.Trennzeichen = t->isEmpty() ? QStringLiteral(";") : TrennzeichenAusText(*t);
    Setze(link.Tabelle, Ganz(k, N().TABELLE, 0, INT16_MAX));
    // Column 0, a missing child and text without a number all give the first column.
    link.PLZSpalte = Int16(Ganz(k, N().PLZFELD, 0, INT16_MAX).value_or(0));
    if (link.PLZSpalte == 0)
        link.PLZSpalte = 1;
    Setze(link.WertSpalte, Ganz(k, N().WERTFELD, 0, INT16_MAX));
    Setze(link.AktIntervall, Ganz(k, N().INTERVALL, 1, 9999));
    Setze(link.AutoAktualisieren, Schalter(k, N().AKTUALISIEREN));
    Setze(link.Spaltenueberschriften, Schalter(k, N().SPALTENUEBERSCHRIFTEN));
    Setze(link.PLZAusGebiet, Schalter(k, N().BEREICHSTATTPLZ));
    Setze(link.Autostart, Schalter(k, N().AUTOSTART));
    // Stored inverted: only a true KorrekturAus turns the correction off; without the child it is
    // on.
    link.Korrektur = !Schalter(k, N().KORREKTURAUS).value_or(false);
    daten.VerknuepfungSetzen(link);
}

void Leser::Fahnenquelle(int k)
{
    // Starts from the current flag link; only present children change it.
    clsDokument::Fahnenverknuepfung f = d.FahnenAkt();
    Setze(f.Autostart, Schalter(k, N().AUTOSTART));
    Setze(f.Dateiname, Text(k, N().DATEINAME));
    if (const std::optional<QString> t = Text(k, N().TRENNZEICHEN))
        f.Trennzeichen = t->isEmpty() ? QStringLiteral(";") : TrennzeichenAusText(*t);
    Setze(f.Ueberschriften, Schalter(k, N().SPALTENUEBERSCHRIFTEN));
    f.Korrektur = !Schalter(k, N().KORREKTURAUS).value_or(false);
    Setze(f.Farbe, FarbeVon(k, N().FARBE));
    Setze(f.Symbol, Text(k, N().SYMBOL));
    // The alignment changes only when the child is present; its text is then read like a flag's.
    if (Hat(k, N().AUSRICHTUNG))
        f.Ausrichtung = AusrichtungAusText(W(k, N().AUSRICHTUNG));
    Setze(f.Tabelle, Ganz(k, N().TABELLE, 0, INT16_MAX));
    Setze(f.PLZFeld, Ganz(k, N().PLZFELD, 0, INT16_MAX));
    Setze(f.BezeichnungFeld, Ganz(k, N().BEZEICHNUNGFELD, 0, INT16_MAX));
    Setze(f.FarbeFeld, Ganz(k, N().FARBEFELD, 0, INT16_MAX));
    Setze(f.AusrichtungFeld, Ganz(k, N().AUSRICHTUNGFELD, 0, INT16_MAX));
    Setze(f.SymbolFeld, Ganz(k, N().SYMBOLFELD, 0, INT16_MAX));
    Setze(f.LandFeld, Ganz(k, N().LANDFELD, 0, INT16_MAX));
    // Column lists "3;4;5"; numbers that are no column are left out.
    const auto spaltenliste = [&](const QString& name) {
        QList<int16_t> liste;
        // Empty parts give no entry, and parts that are no whole number or lie outside 1 to 32767
        // are dropped: "3;;x;0;5" gives 3 and 5.
        for (const QString& teil : W(k, name).split(u';', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = teil.trimmed().toInt(&ok);
            if (ok && n >= 1 && n <= INT16_MAX)
                liste << static_cast<int16_t>(n);
        }
        return liste;
    };
    f.BezeichnungFelder = spaltenliste(N().BEZEICHNUNGFELDER);
    f.InfoFelder = spaltenliste(N().INFOFELDER);
    Setze(f.Intervall, Ganz(k, N().INTERVALL, 1, 9999));
    Setze(f.Aktualisieren, Schalter(k, N().AKTUALISIEREN));
    Dokumentaufbau(d).FahnenAktSetzen(f);
    // Once the document takes the control file, each flag already read gets its memo again through
    // LetMemo, passed as a copy made before the call; flags read later do not restore their label
    // in Fahne.
    const QString steuerdatei = W(k, N().STEUERDATEI).trimmed();
    if (!steuerdatei.isEmpty()) {
        clsFahnen& fahnen = Dokumentaufbau(d).Fahnen();
        fahnen.SetSteuerdatei(steuerdatei);
        if (!fahnen.Steuerdatei().isEmpty()) {
            for (int i = 1; i <= fahnen.Count(); ++i)
                fahnen.LetMemo(i, QString(fahnen.Item(i).MEMO));
        }
    }
}

void Leser::Gebietequelle(int k)
{
    // Territory columns and the delimiter go straight into the territories; file name, interval
    // and level columns go into the link set at the end.
    clsGebiete& g = Dokumentaufbau(d).Gebiete();
    clsDokument::Gebieteverknuepfung v = d.GebieteAkt();
    Setze(v.Autostart, Schalter(k, N().AUTOSTART));
    Setze(v.Dateiname, Text(k, N().DATEINAME));
    if (const auto w = Schalter(k, N().SPALTENUEBERSCHRIFTEN))
        g.SetSpaltenueberschriften(static_cast<bool>(*w));
    Setze(v.Intervall, Ganz(k, N().INTERVALL, 1, 9999));
    Setze(v.Aktualisieren, Schalter(k, N().AKTUALISIEREN));
    if (const auto w = Ganz(k, N().TABELLE, 0, INT16_MAX))
        g.SetTabelle(static_cast<int16_t>(*w));
    if (const auto w = Ganz(k, N().PLZFELD, 0, INT16_MAX))
        g.SetPLZFeld(static_cast<int16_t>(*w));
    if (const auto w = Ganz(k, N().PLZFELD2, 0, INT16_MAX))
        g.SetPLZFeld2(static_cast<int16_t>(*w));
    if (const auto w = Ganz(k, N().GEBIETFELD, 0, INT16_MAX))
        g.SetGebietFeld(static_cast<int16_t>(*w));
    if (const auto w = Ganz(k, N().LANDFELD, 0, INT16_MAX))
        g.SetLandFeld(static_cast<int16_t>(*w));
    if (const std::optional<QString> t = Text(k, N().TRENNZEICHEN))
        g.SetTrennzeichen(t->isEmpty() ? QStringLiteral(";") : TrennzeichenAusText(*t));
    // The level columns "3;4"; a link without them has none.
    v.Ebenenfelder.clear();
    // Same rule as the column lists of Fahnenquelle: only whole numbers from 1 to 32767.
    for (const QString& teil : W(k, N().EBENENFELDER).split(u';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = teil.trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= INT16_MAX)
            v.Ebenenfelder.push_back(n);
    }
    Dokumentaufbau(d).GebieteAktSetzen(v);
}

void Leser::GebieteBerechnen(int k)
{
    clsGebiete& g = Dokumentaufbau(d).Gebiete();
    gebieteBerechnenGelesen = true;
    // Defaults first, so that only the children present override them; the flag set above keeps
    // Abschluss from setting them again.
    g.BerechnungsvorgabenSetzen();
    if (const std::optional<int64_t> details = Ganz(k, N().DETAILS, 0, 3))
        g.SetDetails(static_cast<int>(*details));
    if (const std::optional<bool> farbig = Schalter(k, N().FARBIG))
        g.SetFarbig(*farbig);
    if (const std::optional<QString> laender = Liste(k, N().LAENDER)) {
        // The selection is cleared only when Laender is present; each code is looked up on the
        // base map.
        g.LaenderAuswahlLeeren();
        // Countries this base map does not know are left out.
        for (const QString& kurz : laender->split(u';', Qt::SkipEmptyParts))
            g.SetLandGewaehlt(app.KartenDef().index(kurz.trimmed()), true);
    }
}

void Leser::Ausgleich(int k)
{
    ausgleichGelesen = true;
    Ausgleichseinstellungen a;
    // An unknown key leaves the first criterion as it was; the second is taken as the key gives
    // it.
    if (const std::optional<QString> t = Text(k, N().KRITERIUM); t && AusgleichsmassAusSchluessel(*t) >= 0)
        a.Kriterium = AusgleichsmassAusSchluessel(*t);
    if (const std::optional<QString> t = Text(k, N().KRITERIUM2))
        a.Kriterium2 = AusgleichsmassAusSchluessel(*t);
    Setze(a.Gewicht2, Dezimal(k, N().GEWICHT2));
    Setze(a.Toleranz, Dezimal(k, N().TOLERANZ));
    if (const std::optional<int64_t> kompakt = Ganz(k, N().KOMPAKTHEIT, 0, 100))
        a.Kompaktheit = static_cast<int>(*kompakt);
    if (const std::optional<QString> fest = Liste(k, N().FESTEPLZ)) {
        for (const QString& eintrag : fest->split(u';', Qt::SkipEmptyParts)) {
            QString plz;
            int land = 0;
            d.Gebiete().BildePLZ(eintrag.trimmed(), plz, land);
            const int32_t nummer = PLZNummerAusText(plz);
            // Fixed postal codes are kept only with a positive number and a country of this
            // document.
            if (nummer > 0 && land > 0 && land <= d.Laenderzahl())
                a.Fest.push_back({static_cast<int16_t>(land), nummer});
        }
    }
    if (const std::optional<QString> gesperrt = Liste(k, N().GESPERRT)) {
        for (const QString& nr : gesperrt->split(u';', Qt::SkipEmptyParts)) {
            // Locked entries are rounded numbers limited to [-1, 99999]; parts without a number
            // are dropped.
            if (const std::optional<double> zahl = Dezimalwert(nr))
                a.Gesperrt.push_back(RundenInt(std::clamp(*zahl, -1.0, 99999.0)));
        }
    }
    Setze(a.UeberLaendergrenzen, Schalter(k, N().UEBERLAENDERGRENZEN));
    // Bereinigen runs on the gathered settings before they reach the territories.
    a.Bereinigen();
    Dokumentaufbau(d).Gebiete().SetAusgleich(a);
}

void Leser::Webkarte(int k)
{
    webkarteGelesen = true;
    clsDokument::Webkarteneinstellungen w;
    Setze(w.Titel, Text(k, N().TITEL));
    // Trimmed before the cut, so leading blanks do not count against the name length.
    w.Titel = Kurz(w.Titel.trimmed());
    if (const std::optional<QString> ebenen = Liste(k, N().EBENEN)) {
        for (const QString& teil : ebenen->split(u';', Qt::SkipEmptyParts)) {
            bool ok = false;
            // Levels 2 to 999 are kept, each once, and sorted: "5;3;5;1" gives 3 and 5.
            const int ebene = teil.trimmed().toInt(&ok);
            // A level the document lacks is left out when the folder is written.
            if (ok && ebene >= 2 && ebene <= 999
                && std::find(w.Ebenen.begin(), w.Ebenen.end(), ebene) == w.Ebenen.end())
                w.Ebenen.push_back(ebene);
        }
        std::sort(w.Ebenen.begin(), w.Ebenen.end());
    }
    Setze(w.Werte, Schalter(k, N().WERTE));
    Setze(w.Anzahl, Schalter(k, N().ANZAHL));
    Setze(w.Kontakt, Schalter(k, N().KONTAKT));
    Setze(w.Fahnen, Schalter(k, N().FAHNEN));
    Dokumentaufbau(d).SetWebkarte(w);
}

void Leser::Ebenen(int k)
{
    // The levels are emptied first; this element replaces them wholly.
    clsEbenen& ebenen = Modellzugang(d).Ebenen();
    ebenen.Leeren();
    // Problems are counted and only the first is described; the message at the end gives both.
    int fehler = 0;
    QString erster;
    auto melden = [&](const QString& text) {
        if (fehler++ == 0)
            erster = text;
    };
    const Namen& n = N();
    // The units first, then their parents: a parent stands in the level read after them.
    struct Oben
    {
        int Ebene;
        int Nr;
        int64_t Obereinheit;
    };
    std::vector<Oben> oben;
    for (int e : x.Kinder(k)) {
        if (x.Name(e) != n.EBENE)
            continue;
        QString name = Kurz(W(e, n.NAME)).trimmed();
        // Levels are numbered from 2 in file order: the first Ebene is level 2, the next 3.
        const int ebene = ebenen.Anzahl() + 2;
        if (name.isEmpty()) {
            name = QCoreApplication::translate("Dokumentdatei", "Ebene %1").arg(ebene);
            melden(QCoreApplication::translate("Dokumentdatei", "Eine Ebene hat keinen Namen; sie heißt jetzt \"%1\".")
                       .arg(name));
        }
        ebenen.EbeneAnhaengen(name);
        for (int u : x.Kinder(e)) {
            if (x.Name(u) != n.EINHEIT)
                continue;
            Ebeneneinheit einheit;
            // A unit needs a number of at least 1 (text without one gives 0) and a name; a number
            // already in the level is refused by EinheitEinfuegen.
            einheit.Nr = static_cast<int>(Ganzzahl(W(u, n.NR), 0, INT32_MAX, 0));
            einheit.Name = Kurz(W(u, n.NAME)).trimmed();
            // The colour is hexadecimal, 0xFFFFFF when missing or unreadable, and only its lower
            // 24 bits are kept.
            einheit.Farbe = Hexwert(W(u, n.FARBE)).value_or(0xFFFFFF) & 0xFFFFFFu;
            einheit.Leiter = Kurz(W(u, n.LEITER)).trimmed();
            if (einheit.Nr < 1) {
                melden(QCoreApplication::translate("Dokumentdatei",
                                                   "Eine Einheit der Ebene \"%1\" hat keine gültige Nummer.")
                           .arg(name));
                continue;
            }
            if (einheit.Name.isEmpty()) {
                melden(QCoreApplication::translate("Dokumentdatei", "Die Einheit %1 der Ebene \"%2\" hat keinen Namen.")
                           .arg(einheit.Nr)
                           .arg(name));
                continue;
            }
            if (!ebenen.EinheitEinfuegen(ebene, einheit)) {
                melden(QCoreApplication::translate("Dokumentdatei", "Die Nummer %1 steht in der Ebene \"%2\" mehrfach.")
                           .arg(einheit.Nr)
                           .arg(name));
                continue;
            }
            // Parent links are collected and applied after every level is read, since a parent
            // unit stands in a later level.
            if (Hat(u, n.OBEREINHEIT))
                oben.push_back({ebene, einheit.Nr, Ganzzahl(W(u, n.OBEREINHEIT), -1, INT32_MAX, -1)});
        }
    }
    for (const Oben& o : oben) {
        // 0 means no parent; text without a number gives -1 and is passed on to
        // EinheitVerschieben.
        if (o.Obereinheit == 0)
            continue;
        if (!ebenen.EinheitVerschieben(o.Ebene, o.Nr, static_cast<int>(o.Obereinheit)))
            melden(QCoreApplication::translate(
                       "Dokumentdatei", "Die Einheit %1 der Ebene \"%2\" verweist auf eine unbekannte Obereinheit.")
                       .arg(o.Nr)
                       .arg(ebenen.EbeneVon(o.Ebene)->Name));
    }
    for (int z : x.Kinder(k)) {
        if (x.Name(z) != n.ZUORDNUNG)
            continue;
        const QStringList f = x.Inhalt(z).split(u';');
        // Exactly two fields, "territory;unit". The territory is limited to [-1, 32768], one above
        // int16, so that an over-large number is refused below instead of being cut to 32767.
        const int64_t gebiet = f.size() == 2 ? Ganzzahl(f[0], -1, INT16_MAX + 1, -1) : -1;
        const int64_t einheit = f.size() == 2 ? Ganzzahl(f[1], -1, INT32_MAX, -1) : -1;
        // The territory must be one of the document's, which inside a variant are that variant's
        // own.
        if (gebiet < 1 || gebiet > INT16_MAX || d.Gebiete().Position(static_cast<int>(gebiet)) == 0) {
            melden(QCoreApplication::translate("Dokumentdatei", "Die Zuordnung \"%1\" nennt kein Gebiet des Dokuments.")
                       .arg(x.Inhalt(z)));
            continue;
        }
        // A territory already given a unit keeps its first assignment.
        if (ebenen.ObereinheitVonGebiet(static_cast<int>(gebiet)) != 0) {
            melden(QCoreApplication::translate("Dokumentdatei", "Das Gebiet %1 ist mehrfach zugeordnet.").arg(gebiet));
            continue;
        }
        if (einheit < 1 || !ebenen.GebietVerschieben(static_cast<int>(gebiet), static_cast<int>(einheit)))
            melden(QCoreApplication::translate("Dokumentdatei",
                                               "Die Zuordnung \"%1\" nennt keine Einheit der ersten Ebene.")
                       .arg(x.Inhalt(z)));
    }
    // Everything read is kept; only the reported parts are left out.
    if (fehler > 0) {
        meldungen.Zeigen(
            QCoreApplication::translate(
                "Dokumentdatei", "Die Ebenen des Dokuments sind nicht in Ordnung: %1 Angabe(n) wurden übergangen, der "
                                 "Rest des Dokuments ist eingelesen.\n%2")
                .arg(fehler)
                .arg(erster),
            QCoreApplication::translate("Dokumentdatei", "Achtung:"), MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
    }
}

void Leser::Varianten(int k)
{
    const Namen& n = N();
    std::vector<QString> namen;
    std::vector<int> knoten;
    // Only Variante children count; their names and nodes are kept side by side in file order.
    for (int v : x.Kinder(k)) {
        if (x.Name(v) != n.VARIANTE)
            continue;
        namen.push_back(Kurz(W(v, n.NAME)).trimmed());
        knoten.push_back(v);
    }
    // The current variant is 1-based; a missing or non-numeric one gives -1 and fails the check.
    const int64_t aktuell = Ganz(k, n.AKTUELL, -1, INT32_MAX).value_or(-1);
    QString fehler;
    if (namen.size() < 2) {
        fehler = QCoreApplication::translate("Dokumentdatei", "Es sind weniger als zwei Varianten angegeben.");
    } else if (aktuell < 1 || aktuell > static_cast<int64_t>(namen.size())) {
        fehler = QCoreApplication::translate("Dokumentdatei", "Die aktuelle Variante fehlt oder ist unbekannt.");
    } else {
        // Names must be non-empty and differ regardless of case; the loop stops at the first
        // problem.
        for (size_t i = 0; i < namen.size() && fehler.isEmpty(); ++i) {
            if (namen[i].isEmpty()) {
                fehler = QCoreApplication::translate("Dokumentdatei", "Die Variante %1 hat keinen Namen.").arg(i + 1);
                continue;
            }
            for (size_t j = 0; j < i; ++j) {
                if (namen[j].compare(namen[i], Qt::CaseInsensitive) == 0) {
                    fehler =
                        QCoreApplication::translate("Dokumentdatei", "Der Name \"%1\" steht mehrfach.").arg(namen[i]);
                    break;
                }
            }
        }
    }
    if (!fehler.isEmpty()) {
        meldungen.Zeigen(
            QCoreApplication::translate("Dokumentdatei", "Die Varianten des Dokuments sind nicht in Ordnung und wurden "
                                                         "übergangen; das Dokument ist mit seinem aktuellen Plan "
                                                         "eingelesen.\n%1")
                .arg(fehler),
            QCoreApplication::translate("Dokumentdatei", "Achtung:"), MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
        // On any problem all of the file's variants are dropped; the live plan read before stays
        // the document's plan.
        return;
    }
    // Each stored plan is read with the readers of the live plan, through
    // the document's own parts, which get the live plan back afterwards.
    Dokumentaufbau aufbau(d);
    clsGebiete& g = aufbau.Gebiete();
    // Snapshot of the live plan, read from the root before Varianten is called.
    Gebietsplan lebend = Gebietsplan::Aus(d.Gebiete(), d.Ebenen());
    // One plan per variant; the slot of the current variant is not filled here.
    std::vector<Gebietsplan> plaene(namen.size());
    for (size_t i = 0; i < namen.size(); ++i) {
        if (static_cast<int64_t>(i) + 1 == aktuell)
            continue;
        // Each stored plan starts as the live one does in Lesen: entry 0, one empty range and no
        // levels. Gebiet, Eintrag and Ebenen then check their references against this variant's
        // own territories.
        g.AlleEntfernen();
        g.Add(0, 0, 0, QString(), 16777215, QString());
        g.AddGebietsGruppe(clsGebGruppe{});
        Modellzugang(d).Ebenen().Leeren();
        // Other children of a Variante are ignored.
        for (int e : x.Kinder(knoten[i])) {
            const QString& name = x.Name(e);
            if (name == n.GEBIET)
                Gebiet(e);
            else if (name == n.EINTRAG)
                Eintrag(e);
            else if (name == n.EBENEN)
                Ebenen(e);
        }
        plaene[i] = Gebietsplan::Aus(d.Gebiete(), d.Ebenen());
    }
    // The live plan's parts are moved back into the document before the variants are stored.
    g.PlanSetzen(std::move(lebend.Gebiete), std::move(lebend.Bereiche), std::move(lebend.Tabelle));
    Modellzugang(d).Ebenen() = std::move(lebend.Ebenen);
    aufbau.Varianten().Setzen(std::move(namen), std::move(plaene), static_cast<int>(aktuell));
}

void Leser::Lesen()
{
    // Entry 0 has number 0, no text and colour 16777215, with one empty range; Gebiet refuses
    // number 0, so it stays the only such entry.
    if (Nimmt(Dateiabschnitt::Gebiete)) {
        // Territories and ranges start from the entry of the areas without territory.
        clsGebiete& g = Dokumentaufbau(d).Gebiete();
        g.AlleEntfernen();
        g.Add(0, 0, 0, QString(), 16777215, QString());
        g.AddGebietsGruppe(clsGebGruppe{});
        // The levels belong to the territories: a file without them has none.
        Modellzugang(d).Ebenen().Leeren();
        // So do the variants.
        Dokumentaufbau(d).Varianten().Leeren();
    }
    const Namen& n = N();
    const int wurzel = x.Wurzel();
    // Children of the root in file order; elements of several kinds may interleave, and some
    // readers depend on that order, as Eintrag on an earlier Gebiet.
    for (int k : x.Kinder(wurzel)) {
        const QString& name = x.Name(k);
        // Section elements are matched first; with a partial choice only they are read, and
        // everything after this point is for a full read only.
        if (Nimmt(Dateiabschnitt::Daten)) {
            if (name == n.WERT) {
                Wert(k);
                continue;
            }
            if (name == n.DATENANZEIGEN) {
                Datenanzeige(k);
                continue;
            }
            if (name == n.INDIVIDUELL) {
                Individuell(k);
                continue;
            }
        }
        if (Nimmt(Dateiabschnitt::Fahnen) && name == n.FAHNE) {
            Fahne(k);
            continue;
        }
        if (Nimmt(Dateiabschnitt::Gebiete)) {
            if (name == n.GEBIET) {
                Gebiet(k);
                continue;
            }
            if (name == n.EINTRAG) {
                Eintrag(k);
                continue;
            }
            if (name == n.EBENEN) {
                Ebenen(k);
                continue;
            }
            if (name == n.VARIANTEN) {
                varianten = k;
                continue;
            }
        }
        if (!Alles())
            continue;
        // Page and focus values are only gathered here; Abschluss applies them once.
        if (name == n.FOKUS)
            fokus = x.Inhalt(k);
        else if (name == n.ZOOM)
            Dokumentaufbau(d).View().SetZoom(x.Inhalt(k));
        else if (name == n.SEITENAUSRICHTUNG)
            ausrichtung = Gleich(x.Inhalt(k), "QUERFORMAT") ? clsPageSetup::kQuerformat : clsPageSetup::kHochformat;
        else if (name == n.SEITENGROESSE)
            papier = x.Inhalt(k);
        else if (name == n.PRINTER)
            printer = x.Inhalt(k);
        else if (name == n.SEITENRAENDER)
            raender = x.Inhalt(k);
        else if (name == n.POSTERUEBERLAPPUNG)
            ueberlappung = Dezimalwert(x.Inhalt(k));
        else if (name == n.DRUCKER) {
            // Older files: printer, paper and orientation in one element.
            Setze(printer, Text(k, n.NAME));
            // A missing child keeps what an earlier Printer or Seitengroesse element gave.
            Setze(papier, Text(k, n.PAPIER));
            if (Hat(k, n.AUSRICHTUNG))
                ausrichtung = Gleich(W(k, n.AUSRICHTUNG), "QUERFORMAT") ? clsPageSetup::kQuerformat
                                                                        : clsPageSetup::kHochformat;
        } else if (name == n.ORTE) {
            // Only the content "Standard" (any case) loads the program's own places; other content
            // leaves them as they are.
            if (Gleich(x.Inhalt(k), "STANDARD"))
                Dokumentaufbau(d).Orte().OrteEinlesen(app.Programmordner(), QString(), app.Grundkarte(),
                                                      app.KartenDef());
        } else if (name == n.ORT)
            Ort(k);
        else if (name == n.ORT2)
            Ort2(k);
        else if (name == n.LAYER)
            Layer(k);
        else if (name == n.ANSICHT)
            ansicht = Gleich(x.Inhalt(k), "LAYOUT") ? clsView::kSeitenlayout : clsView::kNormal;
        else if (name == n.VERSION)
            d.VersionSetzen(x.Inhalt(k));
        else if (name == n.TEXTOBJEKT)
            Textobjekt(k);
        else if (name == n.KARTE0) {
            clsKarten& karten = Dokumentaufbau(d).Karten();
            // The first Karte0 reuses the existing first map; later Karte0 elements and every
            // Karte add a map.
            clsKarte* karte = karten.Count() > 0 && !karte0Gelesen ? karten.Item(1) : karten.Add();
            karte0Gelesen = true;
            Karte(k, *karte);
        } else if (name == n.KARTE)
            Karte(k, *Dokumentaufbau(d).Karten().Add());
        else if (name == n.DATENQUELLE)
            Datenquelle(k);
        else if (name == n.FAHNENQUELLE)
            Fahnenquelle(k);
        else if (name == n.GEBIETEQUELLE)
            Gebietequelle(k);
        else if (name == n.GEBIETEBERECHNEN)
            GebieteBerechnen(k);
        else if (name == n.AUSGLEICH)
            Ausgleich(k);
        else if (name == n.WEBKARTE)
            Webkarte(k);
    }
    // After the live plan: the variants' plans are read through it.
    if (varianten != 0)
        Varianten(varianten);
    Abschluss();
    // One message covers the cuts of this reader and those of the node table.
    if (gekuerzt || x.Gekuerzt()) {
        meldungen.Zeigen(QCoreApplication::translate(
                             "Dokumentdatei", "Einige Namen oder Texte des Dokuments waren zu lang und wurden gekürzt "
                                              "(Namen auf %1, Texte auf %2 Zeichen).")
                             .arg(Dokumentformat::kMaxNamenlaenge)
                             .arg(Dokumentformat::kMaxTextlaenge),
                         QCoreApplication::translate("Dokumentdatei", "Achtung:"), MeldungKnoepfe::Ok,
                         MeldungSymbol::Warnung);
    }
    // A single skipped line is named by itself; more give the count and the first as an example.
    if (unbekannteLaender > 0) {
        const QString text =
            unbekannteLaender == 1
                ? QCoreApplication::translate(
                      "Dokumentdatei",
                      "Ein Wert wurde nicht eingelesen, weil sein Land auf dieser Karte unbekannt ist: \"%1\".")
                      .arg(ersteUnbekannte)
                : QCoreApplication::translate(
                      "Dokumentdatei",
                      "%1 Werte wurden nicht eingelesen, weil ihr Land auf dieser Karte unbekannt ist (zum "
                      "Beispiel \"%2\").")
                      .arg(unbekannteLaender)
                      .arg(ersteUnbekannte);
        meldungen.Zeigen(text, QCoreApplication::translate("Dokumentdatei", "Achtung:"), MeldungKnoepfe::Ok,
                         MeldungSymbol::Warnung);
    }
}

void Leser::Abschluss()
{
    // A BereichVon that starts with a number replaces the second upper-bound text of the colour
    // table; with fewer than two entries nothing changes.
    if (bereichVon && Dezimalwert(*bereichVon)) {
        std::vector<uint32_t> farben;
        std::vector<QString> farbe, legende, wertBis;
        d.Farben().ColortableGet(farben, farbe, legende, wertBis);
        if (wertBis.size() > 1) {
            wertBis[1] = bereichVon->trimmed();
            Dokumentaufbau(d).Farben().ColortableTexteSetzen(farbe, legende, wertBis);
        }
    }
    // A plan among variants may be empty on purpose; a document without
    // variants gets the default territory when it has none.
    if (Nimmt(Dateiabschnitt::Gebiete) && !d.Varianten().Mehrere())
        Dokumentaufbau(d).StandardGebietAnlegen();
    // Sorted through a copy and written back by position; stable_sort keeps flags of equal Y in
    // file order: Y 5, 9, 5 gives 9 first, then the two 5 in their order.
    if (Nimmt(Dateiabschnitt::Fahnen)) {
        // By Y, largest first; flags at the same height keep their order.
        clsFahnen& fahnen = Dokumentaufbau(d).Fahnen();
        std::vector<::Fahne> liste;
        for (int i = 1; i <= fahnen.Count(); ++i)
            liste.push_back(fahnen.Item(i));
        std::stable_sort(liste.begin(), liste.end(), [](const ::Fahne& a, const ::Fahne& b) { return a.Y > b.Y; });
        for (int i = 1; i <= fahnen.Count(); ++i)
            fahnen.Item(i) = liste[static_cast<size_t>(i - 1)];
    }
    // A partial read ends here: page, view and focus stay as they were, and only a territory read
    // recomputes the map size.
    if (!Alles()) {
        if (auswahl == Dateiabschnitt::Gebiete)
            Dokumentaufbau(d).KartengroesseGebieteErmitteln();
        return;
    }
    // Files from before these choices were kept get those of a new document.
    if (!gebieteBerechnenGelesen)
        Dokumentaufbau(d).Gebiete().BerechnungsvorgabenSetzen();
    // A missing Ausgleich or Webkarte element resets these to default-constructed settings.
    if (!ausgleichGelesen)
        Dokumentaufbau(d).Gebiete().SetAusgleich({});
    if (!webkarteGelesen)
        Dokumentaufbau(d).SetWebkarte({});
    clsPageSetup& seite = Dokumentaufbau(d).PageSetup();
    // A blank printer or paper name keeps the current setting.
    if (printer && !printer->trimmed().isEmpty())
        seite.SetPrinterDevice(printer->trimmed());
    if (papier && !papier->trimmed().isEmpty())
        seite.SetPaperSize(papier->trimmed());
    if (ausrichtung)
        seite.SetOrientation(*ausrichtung);
    if (raender) {
        // "left;top;right;bottom" in millimetres; anything else keeps the printer's margins.
        const QStringList teile = raender->split(u';');
        // Margins need exactly four non-negative numbers: "10;10;10" or "10;-1;10;10" falls back
        // to the printer's.
        std::array<double, 4> mm{};
        bool gut = teile.size() == 4;
        for (int i = 0; gut && i < 4; ++i) {
            const std::optional<double> v = Dezimalwert(teile[i].trimmed());
            gut = v.has_value() && *v >= 0;
            if (gut)
                mm[static_cast<size_t>(i)] = *v;
        }
        if (gut)
            seite.SetRaender(QMarginsF(mm[0], mm[1], mm[2], mm[3]));
        else
            seite.StandardraenderSetzen();
    } else {
        // A file without them (read again by undo, too) has the printer's.
        seite.StandardraenderSetzen();
    }
    // The overlap defaults to kStandardUeberlappung; content without a number counts as missing.
    seite.SetUeberlappung(ueberlappung.value_or(clsPageSetup::kStandardUeberlappung));
    if (ansicht)
        Dokumentaufbau(d).AnsichtstypSetzen(*ansicht);
    // The map size is computed after territories, areas and variants are all in place.
    Dokumentaufbau(d).KartengroesseGebieteErmitteln();
    // The focus becomes the search word; the first map jumps to it only in the normal view and
    // when there is a map.
    if (fokus && !fokus->trimmed().isEmpty()) {
        clsDokument::Suchoptionen suche = d.Suche();
        suche.Wort = fokus->trimmed();
        d.SucheSetzen(suche);
        if (d.View().Typ() == clsView::kNormal && d.Karten().Count() > 0)
            GeheZu(*Dokumentaufbau(d).Karten().Item(1), suche.Wort);
    }
    // Last, so that nothing set while reading leaves the document marked as changed.
    d.SetGeaendert(false);
}

}

// Returns false only when an exception leaves the reader; problems in the file's content give
// messages but still return true.
bool XMLEinlesen(clsDokument& dok, const clsXML& xml, Dateiabschnitt auswahl, Meldungen& meldungen)
{
    // Held for the whole read and released on return, on both paths.
    clsDokument::AenderungenAussetzen lesen(dok);
    try {
        Leser(dok, xml, auswahl, meldungen).Lesen();
    } catch (const std::exception&) {
        // Any std::exception ends the read with a single file error.
        meldungen.Dateifehler(
            QCoreApplication::translate("Dokumentdatei", "Fehler beim Einlesen der Datei. Vorgang wurde abgebrochen."));
        return false;
    }
    return true;
}
