/*
 * Holds the user settings and carries them to and from the settings store under section Benutzer.
 * The constructor lays down the defaults first: the program folder, then the standard folders that
 * exist, then the default colours. Lesen then replaces each default with its stored value wherever
 * that value passes the same checks, and a value that fails leaves the default in place. Speichern
 * writes every setting back as text and saves the store once at the end.
 */
#include "core/clsOptions.h"

#include "core/Einstellungen.h"
#include "core/Zahlen.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kBenutzer = QStringLiteral("Benutzer");

bool IstOrdner(const QString& ordner)
{
    // An empty name never counts as a folder, so an unset key or an absent subfolder cannot
    // replace a folder setting.
    return !ordner.isEmpty() && QFileInfo(ordner).isDir();
}

bool OrdnerSetzen(QString& ziel, const QString& ordner)
{
    if (!IstOrdner(ordner))
        return false;
    ziel = ordner;
    return true;
}

QString Unterordner(const QString& programmordner, const char* name)
{
    // Without a program folder no subfolder path is built; the setter refuses the empty result and
    // the folder keeps its value.
    if (programmordner.isEmpty())
        return {};
    return QDir(programmordner).filePath(QLatin1String(name));
}

}

clsOptions::clsOptions(const QString& programmordner, Einstellungen* speicher)
    : Programmordner(programmordner)
    , m_speicher(speicher)
    , m_dokumentverzeichnis(programmordner)
    , m_vorlagenverzeichnis(programmordner)
    , m_datenverzeichnis(programmordner)
    , m_layerverzeichnis(programmordner)
    , m_symbolverzeichnis(programmordner)
{
    // Each setter keeps the program folder from the initialiser list when its folder does not
    // exist, so a folder setting falls back to the program folder.
    SetDokumentverzeichnis(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    SetVorlagenverzeichnis(Unterordner(programmordner, "Vorlagen"));
    SetDatenverzeichnis(Unterordner(programmordner, "Daten"));
    SetLayerverzeichnis(Unterordner(programmordner, "Layer"));
    SetSymbolverzeichnis(Unterordner(programmordner, "Symbole"));
    SetzeStandardfarben();
    // Reading comes last so that stored values override the defaults set above.
    Lesen();
}

bool clsOptions::SetDokumentverzeichnis(const QString& ordner)
{
    return OrdnerSetzen(m_dokumentverzeichnis, ordner);
}

bool clsOptions::SetVorlagenverzeichnis(const QString& ordner)
{
    return OrdnerSetzen(m_vorlagenverzeichnis, ordner);
}

bool clsOptions::SetDatenverzeichnis(const QString& ordner)
{
    return OrdnerSetzen(m_datenverzeichnis, ordner);
}

bool clsOptions::SetLayerverzeichnis(const QString& ordner)
{
    return OrdnerSetzen(m_layerverzeichnis, ordner);
}

bool clsOptions::SetSymbolverzeichnis(const QString& ordner)
{
    return OrdnerSetzen(m_symbolverzeichnis, ordner);
}

uint32_t clsOptions::Farben(int index) const
{
    if (index < 0 || index >= kAnzahlFarben)
        return 0;
    return m_farben[static_cast<size_t>(index)];
}

void clsOptions::SetFarben(int index, uint32_t farbe)
{
    if (index < 0 || index >= kAnzahlFarben)
        return;
    // Only the low 24 bits are kept; 0x12FF0000 is stored as 0xFF0000.
    m_farben[static_cast<size_t>(index)] = farbe & 0xFFFFFFu;
}

void clsOptions::SetzeStandardfarben()
{
    m_farben = {13434828, 16764108, 13421823, 16777164, 13434879, 10092441, 16751001, 10066431, 16777113, 10092543};
}

QString clsOptions::FarbeAlsHex(uint32_t farbe)
{
    // Example: 255 gives "FF" and 65280 gives "FF00"; HexAlsFarbe reads both back.
    return QString::number(farbe, 16).toUpper();
}

bool clsOptions::HexAlsFarbe(const QString& text, uint32_t& farbe)
{
    const QString t = text.trimmed();
    // At most eight digits fit a uint32_t, so the loop below cannot overflow; a value above FFFFFF
    // is refused after it.
    if (t.isEmpty() || t.size() > 8)
        return false;
    uint32_t wert = 0;
    for (const QChar c : t) {
        const int ziffer = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (ziffer < 0)
            return false;
        wert = wert * 16 + static_cast<uint32_t>(ziffer);
    }
    if (wert > 0xFFFFFFu)
        return false;
    farbe = wert;
    return true;
}

void clsOptions::Lesen()
{
    if (!m_speicher)
        return;
    auto lesen = [this](const char* schluessel) { return m_speicher->Lesen(kBenutzer, QLatin1String(schluessel)); };

    SetVorlagenverzeichnis(lesen("Vorlagenverzeichnis"));
    SetLayerverzeichnis(lesen("Layerverzeichnis"));
    SetSymbolverzeichnis(lesen("Symbolverzeichnis"));
    SetDatenverzeichnis(lesen("Datenverzeichnis"));
    SetDokumentverzeichnis(lesen("Dokumentverzeichnis"));
    // This switch and ISOStandard go through NumWert, so "1.0" or " 1" turn them on, while
    // RadVergroessert and OfficeTasten need exactly "1" after trimming.
    TempFileSpeichern = NumWert(lesen("TempFileSpeichern")) == 1.0;
    // On unless switched off.
    Kantenglaettung = lesen("Kantenglaettung").trimmed() != QLatin1String("0");
    RadVorwaertsVergroessert = lesen("RadVergroessert").trimmed() == QLatin1String("1");
    OfficeTastenkuerzel = lesen("OfficeTasten").trimmed() == QLatin1String("1");
    Sprache = lesen("Sprache").trimmed();
    {
        const double schritte = NumWert(lesen("VerlaufSchritte"));
        // Fractions are cut ("150.7" gives 150); a missing key reads as 0 and so falls back to the
        // default.
        VerlaufSchritte = schritte >= 1 && schritte <= 100000 ? static_cast<int>(schritte) : 200;
        const double mb = NumWert(lesen("VerlaufMB"));
        VerlaufMB = mb >= 1 && mb <= 16384 ? static_cast<int>(mb) : 64;
        // Missing or out of range: the default; "0" switches the copies off.
        const QString minutenText = lesen("WiederherstellungMinuten").trimmed();
        const double minuten = NumWert(minutenText);
        // The emptiness test is needed because a missing key also reads as 0 and would otherwise
        // switch the copies off; a non-empty text that is no number still reads as 0.
        WiederherstellungMinuten = !minutenText.isEmpty() && minuten >= 0 && minuten <= kWiederherstellungMinutenMax
                                       ? static_cast<int>(minuten)
                                       : 5;
    }
    LandDefault = lesen("StandardLand").trimmed();
    if (LandDefault.isEmpty())
        LandDefault = QStringLiteral("D");
    LandISO = NumWert(lesen("ISOStandard")) == 1.0;
    // The separator may be a blank or a tab: not trimmed.
    Trennzeichen = lesen("Trennzeichen");
    if (Trennzeichen.isEmpty())
        Trennzeichen = QStringLiteral(";");

    for (int k = 0; k < kAnzahlFarben; ++k) {
        uint32_t farbe = 0;
        // The keys are Farbe0 to Farbe9; a colour whose text is refused keeps its current value.
        if (HexAlsFarbe(m_speicher->Lesen(kBenutzer, QStringLiteral("Farbe%1").arg(k)), farbe))
            m_farben[static_cast<size_t>(k)] = farbe;
    }
}

void clsOptions::Speichern() const
{
    if (!m_speicher)
        return;
    auto schreiben = [this](const char* schluessel, const QString& wert) {
        m_speicher->Schreiben(kBenutzer, QLatin1String(schluessel), wert);
    };
    schreiben("Vorlagenverzeichnis", m_vorlagenverzeichnis);
    schreiben("Layerverzeichnis", m_layerverzeichnis);
    schreiben("Symbolverzeichnis", m_symbolverzeichnis);
    schreiben("Datenverzeichnis", m_datenverzeichnis);
    schreiben("Dokumentverzeichnis", m_dokumentverzeichnis);
    schreiben("StandardLand", LandDefault);
    m_speicher->SchreibenSchalter(kBenutzer, QStringLiteral("ISOStandard"), LandISO);
    m_speicher->SchreibenSchalter(kBenutzer, QStringLiteral("TempFileSpeichern"), TempFileSpeichern);
    m_speicher->SchreibenSchalter(kBenutzer, QStringLiteral("Kantenglaettung"), Kantenglaettung);
    m_speicher->SchreibenSchalter(kBenutzer, QStringLiteral("RadVergroessert"), RadVorwaertsVergroessert);
    m_speicher->SchreibenSchalter(kBenutzer, QStringLiteral("OfficeTasten"), OfficeTastenkuerzel);
    schreiben("Trennzeichen", Trennzeichen);
    schreiben("Sprache", Sprache);
    schreiben("VerlaufSchritte", QString::number(VerlaufSchritte));
    schreiben("VerlaufMB", QString::number(VerlaufMB));
    schreiben("WiederherstellungMinuten", QString::number(WiederherstellungMinuten));
    for (int k = 0; k < kAnzahlFarben; ++k)
        m_speicher->Schreiben(kBenutzer, QStringLiteral("Farbe%1").arg(k),
                              FarbeAlsHex(m_farben[static_cast<size_t>(k)]));
    // The store is saved once, after all keys are written.
    m_speicher->Sichern();
}

bool clsOptions::KartenpflegeFreigeschaltet() const
{
    // Read from section Editieren, not Benutzer; false without a store.
    return m_speicher && m_speicher->Lesen(QStringLiteral("Editieren"), QStringLiteral("Edit")) == QLatin1String("1");
}
