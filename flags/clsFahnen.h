#pragma once
// The flags of a document: markers on postal-code areas with a box text,
// memo, colour, symbol, alignment, link and radius, plus the optional
// control file that turns memo lines into colours, symbols and box texts.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class clsGrundkarte;
class clsKartenDef;

struct FahnenSatz;

struct Fahne
{
    QString Kennung;
    int16_t X = 0;
    int16_t Y = 0;
    int32_t PLZ = 0;
    int16_t karteidx = 0;
    QString Bezeichnung; // box text, line breaks CR LF
    QString MEMO;
    QString URL;
    uint32_t Farbe = 16711680;
    int16_t Ausrichtung = 0; // 0 links, 1 zentriert, 2 rechts
    QString SYMBOL;
    int16_t Umkreis = 0; // km, 0 = no circle
    // Hit rectangle of the flag as last drawn (pin or symbol picture and
    // box), in map units: left, top, right, bottom, so BoxY1 >= BoxY2 as map
    // y grows upwards. Written by the flag drawing, read by the hit test;
    // all 0 until the flag was drawn once.
    int32_t BoxX1 = 0;
    int32_t BoxY1 = 0;
    int32_t BoxX2 = 0;
    int32_t BoxY2 = 0;
    // The box text as last measured by the flag drawing, kept for the next
    // drawing in the same font; checked against the text, never saved.
    mutable std::shared_ptr<const FahnenSatz> Satz;
    // Where the drawing last placed the box so that it keeps clear of the
    // other flags and stays inside the view's frame: its shift from the
    // place the alignment gives, in heights of "X" of the flag font (0, 0:
    // there), and whether it stands away from its pin (a thin line then
    // leads from the box to the point). Worked out anew by every drawing of
    // the flags; never saved.
    mutable float KastenDx = 0;
    mutable float KastenDy = 0;
    mutable bool KastenAbgesetzt = false;
};

// The same for a flag that belongs to no document; and all addresses of
// one kind at once, in the order they stand (the web link first).
QString FahnenMail(const Fahne& f, int index);
QString FahnenWeb(const Fahne& f, int index);
QStringList FahnenAdressen(const Fahne& f, bool mail);

class clsFahnen
{
public:
    static constexpr const char* kKeinSymbol = "(kein Symbol)";

    clsFahnen(const clsGrundkarte& karte, const clsKartenDef& laender);

    // The colour and symbol of the next new flag (SetVorgaben).
    uint32_t FarbeDefault() const { return m_farbeDefault; }
    const QString& SymbolDefault() const { return m_symbolDefault; }

    // Number of flags (position 0, the scratch record, not counted).
    int Count() const { return static_cast<int>(m_fahnen.size()) - 1; }
    // Position 0..Count; position 0 is a scratch record for callers.
    Fahne& Item(int index);
    const Fahne& Item(int index) const;

    // Adds a flag and returns its position. x or y 0 place it at the area's
    // label point (spread around it when the code already has flags).
    int Add(int32_t plz, int16_t karteidx, int16_t x, int16_t y, const QString& text, uint32_t color,
            int16_t ausrichtung, bool sortieren, const QString& url, const QString& symbol, const QString& memo);
    void Remove(int index);
    void Clear();
    // Orders by Y, largest first.
    void Sortieren();
    int FahnenProPLZ(int karteidx, int32_t plz) const;

    void LetMemo(int fahne, const QString& memo);

    // ---- what the flag editor ("Fahnen bearbeiten") changes of one flag
    struct Angaben
    {
        QString Bezeichnung;
        QString MEMO;
        QString URL;
        uint32_t Farbe = 0;
        int16_t Ausrichtung = 0;
        QString SYMBOL;
        int16_t Umkreis = 0;
        friend bool operator==(const Angaben&, const Angaben&) = default;
    };
    Angaben AngabenVon(int fahne) const;
    // Sets them as they are (the memo derives nothing here); nothing for an
    // invalid position. Not reported: the editor reports the whole edit.
    void SetAngaben(int fahne, const Angaben& a);
    // The colour and symbol of the next new flag.
    void SetVorgaben(uint32_t farbe, const QString& symbol);
    // Moves an unknown postal code to the neighbour that shares more leading
    // digits (the lower one on a tie), staying in the country when it can.
    void FindePLZ(int karte, QString& plz) const;

    // The index-th (1-based) mail or web address in the box text and memo
    // of flag fahne (its link first for the web); empty when there is none.
    QString Mail(int fahne, int index) const;
    QString Web(int fahne, int index) const;

    // ---- control file
    // Loads a control file; an empty path unloads it. A file that cannot be
    // read leaves no control file active.
    void SetSteuerdatei(const QString& pfad);
    const QString& Steuerdatei() const { return m_steuerdatei; }
    // Heading, text-box template and the names of the colour and the
    // symbol field of the control file.
    const QString& BeUeberschrift() const { return m_beUeberschrift; }
    const QString& BeTextfelder() const { return m_beTextfelder; }
    const QString& BeFarben() const { return m_beFarben; }
    const QString& BeSymbole() const { return m_beSymbole; }
    int BeTextCount() const;
    int BEFarbeCount() const;
    int BESymbolCount() const;
    // Row k of text field n: 0 its name, 1..99 its values, 100 the number of values.
    QString BeText(int k, int n) const;
    // Column i (1 value, 2 colour text / symbol name) of an entry given by
    // number or by value (the last entry with that value wins).
    QString BEFarbe(int i, const QString& index) const;
    QString BESymbol(int i, const QString& index) const;

private:
    struct Textfeld
    {
        QString Name;
        QStringList Werte;
    };
    struct Eintrag
    {
        QString Wert;
        QString Ziel; // colour text or symbol name
    };
    static const Eintrag* NachWert(const std::array<Eintrag, 100>& tabelle, const QString& wert);
    static QString Spalte(const std::array<Eintrag, 100>& tabelle, int i, const QString& index);
    void SteuertabellenLeeren();

    const clsGrundkarte& m_karte;
    const clsKartenDef& m_laender;
    std::vector<Fahne> m_fahnen{1};
    std::vector<int16_t> m_proPLZ;
    uint32_t m_farbeDefault = 16711680;
    QString m_symbolDefault = QString::fromLatin1(kKeinSymbol);
    QString m_steuerdatei;
    QString m_beUeberschrift = QStringLiteral("Benutzerdefiniert");
    QString m_beTextfelder;
    QString m_beFarben;
    QString m_beSymbole;
    std::array<Textfeld, 10> m_textfelder;
    std::array<Eintrag, 100> m_farben;
    std::array<Eintrag, 100> m_symbole;
};
