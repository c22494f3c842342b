// Territories from text files and spreadsheets, by an import task (the
// wizard's choices or the document's territory link): one range per row (from, to, territory name, country), plus rows
// that give a territory name its display text and colour.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "import/Feldregeln.h"
#include "import/Import.h"
#include "import/Importquelle.h"
#include "import/Importtexte.h"
#include "map/clsKartenDef.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QHash>
#include <map>
#include <optional>
#include <set>

namespace {

// Territory numbers stay within 1..9999; territory 1 is "Karte".
constexpr int kHoechstensNamen = 9998;

class GebieteSammler
{
public:
    // trenn: the separator of a text source, null for a worksheet.
    GebieteSammler(clsDokument& dok, const Importauftrag& auftrag, bool ausTabelle, QChar trenn)
        : m_dok(dok)
        , m_a(auftrag)
        , m_laender(dok.App().KartenDef())
        , m_ausTabelle(ausTabelle)
        , m_trenn(trenn)
    {
    }

    // The heading line counts as a line of the source; it names the levels
    // of the level columns.
    void Kopf(const QStringList& felder)
    {
        m_kopf = 1;
        for (size_t i = 0; i < m_a.Ebenenspalten.size(); ++i) {
            QString name = ImportFeld(felder, m_a.Ebenenspalten[i]).trimmed();
            if (m_ausTabelle)
                name = ImportOhneAnfuehrungszeichen(name).trimmed();
            m_ebenenKopf[i] = name;
        }
    }

    void Zeile(const QStringList& felder)
    {
        ++Ergebnis.Zeilen;
        const clsGebiete& gebiete = m_dok.Gebiete();
        const int gebietFeld = m_a.Spalten[0];
        const int plzFeld = m_a.Spalten[1];
        const int plzFeld2 = m_a.Spalten[2];
        const int landFeld = m_a.Spalten[3];
        const auto melden = [&](Importabweisung art) {
            const QString text = ImportZeilentext(felder, m_trenn, {gebietFeld, plzFeld, plzFeld2, landFeld});
            if (art == Importabweisung::KeinePLZ && ImportOhneInhalt(text, m_trenn))
                ++Ergebnis.Bericht.Leerzeilen;
            else
                Ergebnis.Bericht.Melden(art, Ergebnis.Zeilen + m_kopf, text);
        };
        QString von = ImportFeld(felder, plzFeld);
        QString bis = plzFeld2 > 0 ? ImportFeld(felder, plzFeld2) : von;
        QString name = ImportFeld(felder, gebietFeld);
        if (m_ausTabelle) {
            von = von.trimmed();
            bis = bis.trimmed();
            name = ImportOhneAnfuehrungszeichen(name.trimmed());
        }
        name = ImportZeilenumbrueche(name);
        // A row without a from code (an empty line, a short row) is no range.
        if (von.trimmed().isEmpty()) {
            ++Ergebnis.Uebersprungen;
            melden(Importabweisung::KeinePLZ);
            return;
        }

        if (landFeld > 0) {
            const QString landText = ImportFeld(felder, landFeld).trimmed();
            // An empty country field names no country; the codes keep the default.
            if (!landText.isEmpty()) {
                const int land = ImportLand(m_laender, landText);
                if (land == 0) {
                    // Any other word makes the row a definition: display text
                    // and colour ("#RRGGBB" or RRGGBB in the to column) of the name in the from column.
                    if (!m_ausTabelle || (!von.isEmpty() && !name.isEmpty() && !bis.isEmpty())) {
                        if (!m_definitionen.contains(Schluessel(von))) {
                            // A colour that names no colour leaves the territory
                            // its colour from the list of the settings.
                            Definition def{name, std::nullopt};
                            const QString farbe = bis.trimmed();
                            uint32_t wert = 0;
                            if (farbe.isEmpty())
                                def.farbe = 0;
                            else if (ImportFarbe(farbe, wert))
                                def.farbe = wert;
                            else
                                Ergebnis.Bericht.Melden(
                                    Importabweisung::FarbeUnlesbar, Ergebnis.Zeilen + m_kopf,
                                    ImportZeilentext(felder, m_trenn, {gebietFeld, plzFeld, plzFeld2, landFeld})
                                        + FarbeImBericht(farbe));
                            m_definitionen.insert(Schluessel(von), def);
                        }
                        ++Ergebnis.Uebernommen;
                        return;
                    }
                } else {
                    const QString kurz = m_laender.Kurzname(land);
                    von = kurz + QLatin1Char('-') + von;
                    bis = kurz + QLatin1Char('-') + bis;
                }
            }
        }

        QString plz;
        int land = 0;
        int unbenutzt = 0;
        gebiete.BildePLZ(von, plz, land);
        const double vonNr = NumWertPLZ(plz);
        gebiete.BildePLZ(bis, plz, unbenutzt);
        const double bisNr = NumWertPLZ(plz);
        if (vonNr < 0 || bisNr < 0 || land < 1 || land > m_dok.Laenderzahl()) {
            ++Ergebnis.Uebersprungen;
            melden(Importabweisung::KeinePLZ);
            return;
        }
        int nummer = m_namen.value(Schluessel(name), 0);
        if (nummer == 0) {
            if (m_reihenfolge.size() >= kHoechstensNamen) {
                ++Ergebnis.Uebersprungen;
                melden(Importabweisung::ZuVieleGebiete);
                return;
            }
            m_reihenfolge << name;
            nummer = static_cast<int>(m_reihenfolge.size()) + 1;
            m_namen.insert(Schluessel(name), nummer);
        }
        clsGebGruppe bereich;
        bereich.Von = static_cast<int32_t>(vonNr);
        bereich.Bis = static_cast<int32_t>(bisNr);
        bereich.Gruppe = static_cast<int16_t>(nummer);
        bereich.karteidx = static_cast<int16_t>(land);
        m_bereiche.push_back(bereich);
        m_laenderBenutzt.insert(land);
        ++Ergebnis.Uebernommen;
        EbenenZeile(felder, nummer);
    }

    bool HatBereiche() const { return !m_bereiche.empty(); }

    void Uebernehmen(Importstatus& status)
    {
        clsGebiete& gebiete = Modellzugang(m_dok).Gebiete();
        const clsOptions& optionen = m_dok.App().Options();
        gebiete.AddGebietsGruppe(clsGebGruppe{});
        gebiete.EchteEntfernen();

        gebiete.Add(0, 0, 1, QCoreApplication::translate("Import", "Karte"), optionen.Farben(0), QString());
        if (m_definitionen.isEmpty()) {
            for (const int land : m_laenderBenutzt) {
                clsGebGruppe ganz;
                ganz.Von = 0;
                ganz.Bis = 99999;
                ganz.Gruppe = 1;
                ganz.karteidx = static_cast<int16_t>(land);
                gebiete.AddGebietsGruppe(ganz);
            }
        }
        for (qsizetype k = 1; k <= m_reihenfolge.size(); ++k) {
            const QString& name = m_reihenfolge[k - 1];
            QString text = name;
            uint32_t farbe = optionen.Farben(static_cast<int>((k + 1) % 10));
            const auto def = m_definitionen.constFind(Schluessel(name));
            if (def != m_definitionen.constEnd()) {
                text = def->text;
                farbe = def->farbe.value_or(farbe);
            }
            gebiete.Add(0, 0, static_cast<int16_t>(k + 1), text, farbe, QString());
        }
        for (const clsGebGruppe& b : m_bereiche)
            gebiete.AddGebietsGruppe(b);
        EbenenUebernehmen();

        // The range list then says exactly what the table holds, without overlaps.
        status.Text(QCoreApplication::translate("Import", "Bereiche berechnen..."));
        QString bereiche = gebiete.PLZGebieteNeuBerechnen();
        bool meldungen = false;
        gebiete.EintraegeUebernehmen(bereiche, QString(), meldungen);
        Modellzugang(m_dok).GrenzenBilden();
        Modellzugang(m_dok).KartengroesseGebieteErmitteln();
        Modellzugang(m_dok).GebieteNeuBerechnen();
        Modellzugang(m_dok).ColorIndexNeu();
        Modellzugang(m_dok).GebietsbezeichnungenAusrichten();
    }

    ImportErgebnis Ergebnis;

private:
    // The units of one level column: names in order of first appearance,
    // and for every part (a territory number on the first column, a unit
    // of the column below on the others) the unit it belongs to.
    struct Ebenenspalte
    {
        QStringList namen;
        QHash<QString, int> index; // key -> index into namen
        std::map<int, int> teile;  // part -> index into namen
    };

    // The level cells of a range row; gebietNr: its territory. An empty cell
    // gives no parent; the first non-empty cell of a part wins, any other
    // is reported.
    void EbenenZeile(const QStringList& felder, int gebietNr)
    {
        int teil = gebietNr;
        for (size_t i = 0; i < m_ebenen.size(); ++i) {
            QString name = ImportFeld(felder, m_a.Ebenenspalten[i]).trimmed();
            if (m_ausTabelle)
                name = ImportOhneAnfuehrungszeichen(name).trimmed();
            name = ImportZeilenumbrueche(name);
            if (name.isEmpty())
                return; // no parent here, and nothing above to say
            Ebenenspalte& e = m_ebenen[i];
            int idx = e.index.value(Schluessel(name), -1);
            if (idx < 0) {
                idx = static_cast<int>(e.namen.size());
                e.namen << name;
                e.index.insert(Schluessel(name), idx);
            }
            const auto [it, neu] = e.teile.emplace(teil, idx);
            if (!neu && it->second != idx) {
                const QString teilname = i == 0 ? m_reihenfolge[static_cast<qsizetype>(gebietNr) - 2]
                                                : m_ebenen[i - 1].namen[static_cast<qsizetype>(teil)];
                Ergebnis.Bericht.Melden(Importabweisung::EbeneWiderspruch, Ergebnis.Zeilen + m_kopf,
                                        QCoreApplication::translate("Import", "\"%1\" unter %2 \"%3\" statt \"%4\"")
                                            .arg(teilname.simplified(), EbenenName(i), name.simplified(),
                                                 e.namen[static_cast<qsizetype>(it->second)].simplified()));
            }
            teil = idx; // the row goes on with its own unit
        }
    }

    // The name of level column i: its heading, else the name the level has
    // in the document, else "Ebene n".
    QString EbenenName(size_t i) const
    {
        if (!m_ebenenKopf[i].isEmpty())
            return m_ebenenKopf[i];
        if (const Ebene* e = m_dok.Ebenen().EbeneVon(static_cast<int>(i) + 2))
            return e->Name;
        return QCoreApplication::translate("Import", "Ebene %1").arg(i + 2);
    }

    // The levels of the level columns into the document (after the
    // territories): level i + 2 is the level of column i, reused (and named
    // after the heading) when it exists, added on top when not; units are
    // found by name or added with the next palette colour; every territory
    // and every unit named in the file gets the parent the file gives (none
    // for an empty cell).
    void EbenenUebernehmen()
    {
        if (m_ebenen.empty())
            return;
        clsEbenen& ebenen = Modellzugang(m_dok).Ebenen();
        const clsOptions& optionen = m_dok.App().Options();
        std::vector<std::vector<int>> nummern(m_ebenen.size());
        for (size_t i = 0; i < m_ebenen.size(); ++i) {
            const int stufe = static_cast<int>(i) + 2;
            const QString name = EbenenName(i);
            if (const Ebene* e = ebenen.EbeneVon(stufe)) {
                if (e->Name != name)
                    ebenen.EbeneUmbenennen(stufe, name);
            } else {
                ebenen.EbeneAnhaengen(name);
            }
            for (const QString& einheit : m_ebenen[i].namen) {
                int nr = 0;
                for (const Ebeneneinheit& vorhanden : ebenen.EbeneVon(stufe)->Einheiten) {
                    if (Schluessel(vorhanden.Name) == Schluessel(einheit)) {
                        nr = vorhanden.Nr;
                        break;
                    }
                }
                if (nr == 0) {
                    const int farbe = static_cast<int>(ebenen.EbeneVon(stufe)->Einheiten.size() + 2) % 10;
                    nr = ebenen.EinheitAnlegen(stufe, einheit, optionen.Farben(farbe), QString(), 0);
                }
                nummern[i].push_back(nr);
            }
        }
        // Territories: every one of the import, with or without a cell.
        for (qsizetype k = 1; k <= m_reihenfolge.size(); ++k) {
            const auto it = m_ebenen[0].teile.find(static_cast<int>(k) + 1);
            ebenen.GebietVerschieben(static_cast<int>(k) + 1,
                                     it == m_ebenen[0].teile.end() ? 0 : nummern[0][static_cast<size_t>(it->second)]);
        }
        // Units of a column with one above it: every unit named in the file.
        for (size_t i = 0; i + 1 < m_ebenen.size(); ++i) {
            for (size_t idx = 0; idx < nummern[i].size(); ++idx) {
                const auto it = m_ebenen[i + 1].teile.find(static_cast<int>(idx));
                ebenen.EinheitVerschieben(
                    static_cast<int>(i) + 2, nummern[i][idx],
                    it == m_ebenen[i + 1].teile.end() ? 0 : nummern[i + 1][static_cast<size_t>(it->second)]);
            }
        }
    }

    struct Definition
    {
        QString text;
        std::optional<uint32_t> farbe; // none: the colour could not be read
    };

    static QString Schluessel(const QString& name) { return name.trimmed().toCaseFolded(); }

    // The number of a normalised code; -1 when it is no code 0..99999.
    static double NumWertPLZ(const QString& plz)
    {
        bool ok = false;
        const int v = plz.toInt(&ok);
        return ok && v >= 0 && v <= 99999 ? v : -1;
    }

    clsDokument& m_dok;
    const Importauftrag& m_a;
    const clsKartenDef& m_laender;
    bool m_ausTabelle;
    QHash<QString, Definition> m_definitionen;
    QHash<QString, int> m_namen; // name -> territory number
    QStringList m_reihenfolge;   // names in order of first appearance
    std::vector<clsGebGruppe> m_bereiche;
    std::set<int> m_laenderBenutzt;
    QChar m_trenn;
    int m_kopf = 0;
    std::vector<Ebenenspalte> m_ebenen{m_a.Ebenenspalten.size()};
    std::vector<QString> m_ebenenKopf{m_a.Ebenenspalten.size()};
};

QString BereicheFolgeText()
{
    return QCoreApplication::translate("Import", "Die PLZ-Bereiche konnten nicht eingelesen werden.");
}

ImportErgebnis BereicheAusQuelle(clsDokument& dok, const Importauftrag& a, Importquelle& quelle, QChar trenn,
                                 Importstatus& status, Meldungen& meldungen)
{
    GebieteSammler sammler(dok, a, quelle.AusTabelle(), trenn);
    QStringList felder;
    if (a.Ueberschriften && quelle.Zeile(felder))
        sammler.Kopf(felder);
    while (quelle.Zeile(felder)) {
        sammler.Zeile(felder);
        status.Zeile(sammler.Ergebnis.Zeilen);
        // Cancelled: nothing is taken over.
        if (status.Abgebrochen())
            return sammler.Ergebnis;
    }
    if (!sammler.HatBereiche()) {
        meldungen.Zeigen(QCoreApplication::translate(
                             "Import", "Fehler beim Einlesen der PLZ-Bereiche. Bitte überprüfen Sie Ihre Datenquelle."),
                         QCoreApplication::translate("Import", "Achtung:"), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
        return sammler.Ergebnis;
    }
    GebieteverknuepfungSetzen(dok, a);
    sammler.Uebernehmen(status);
    dok.Bearbeitet(QCoreApplication::translate("Import", "PLZ-Bereiche einlesen"));
    sammler.Ergebnis.Erfolg = true;
    quelle.BerichtErgaenzen(sammler.Ergebnis.Bericht);
    ImportBerichtMelden(meldungen, sammler.Ergebnis, QStringLiteral("Gebiete"), a.Dateiname);
    return sammler.Ergebnis;
}

} // namespace

ImportErgebnis GebieteEinlesenText(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    Importstatus status(dok.App(), a.Fortschritt, QCoreApplication::translate("Import", "PLZ-Bereiche einlesen..."),
                        1000);
    Textleser leser;
    QString fehler;
    if (!TextquelleOeffnen(leser, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, BereicheFolgeText());
        return {};
    }
    const QChar trenn = TrennzeichenAus(a.Trennzeichen);
    TextImportquelle quelle(leser, trenn);
    return BereicheAusQuelle(dok, a, quelle, trenn, status, meldungen);
}

ImportErgebnis GebieteEinlesenExcel(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    Importstatus status(dok.App(), a.Fortschritt, QCoreApplication::translate("Import", "Daten übertragen..."), 1000);
    std::vector<int> spalten;
    for (const int s : {a.Spalten[1], a.Spalten[0], a.Spalten[2], a.Spalten[3]}) {
        if (s >= 1)
            spalten.push_back(s);
    }
    for (const int s : a.Ebenenspalten) {
        if (s >= 1)
            spalten.push_back(s);
    }
    QString fehler;
    int blatt = a.Tabelle;
    const std::unique_ptr<Tabellenmappe> mappe = TabellenquelleOeffnen(a.Dateiname, blatt, spalten, status, fehler);
    if (!mappe) {
        ImportFehlerMelden(meldungen, fehler, BereicheFolgeText());
        return {};
    }
    TabellenImportquelle quelle(*mappe, blatt, spalten);
    return BereicheAusQuelle(dok, a, quelle, QChar(), status, meldungen);
}

ImportErgebnis GebieteEinlesenText(clsDokument& dok, Meldungen& meldungen)
{
    return GebieteEinlesenText(dok, GebieteauftragVon(dok), meldungen);
}

ImportErgebnis GebieteEinlesenExcel(clsDokument& dok, Meldungen& meldungen)
{
    return GebieteEinlesenExcel(dok, GebieteauftragVon(dok), meldungen);
}
