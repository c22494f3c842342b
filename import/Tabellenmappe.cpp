#include "import/Tabellenmappe.h"

#include "core/Zahlformat.h"
#include "import/Importtexte.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include <freexl.h>
#include <orcus/exception.hpp>
#include <orcus/format_detection.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

// ---------------------------------------------------------------- cells and formats

struct Tabellenmappe::Rohzelle
{
    enum Art : uint8_t { Leer, Zahl, Text, GeteilterText, Wahrheit, Datum };
    Art art = Leer;
    bool mitZeit = false; // Datum: the time of day counts
    size_t xf = 0;
    double zahl = 0;      // Zahl, Wahrheit; Datum as days since 30.12.1899
    uint32_t textNr = 0;  // GeteilterText
    QString text;         // Text
};

struct Tabellenmappe::Blatt
{
    QString name;
    std::map<int, std::vector<Rohzelle>> spalten; // column (1-based) -> rows from 1
    int zeilen = 0;
    int spaltenMax = 0;
};

namespace {

enum class Formatart { Allgemein, Datum, Zeit, DatumZeit, Prozent, Nullen };

struct Formatinfo
{
    Formatart art = Formatart::Allgemein;
    int stellen = 0; // Nullen: digits shown
};

// Category of a number format code: dates, times, percentages and codes made
// of zeros only ("00000" for postal codes) change what a cell shows.
Formatinfo FormatAusCode(const std::string& code)
{
    Formatinfo f;
    QString c = QString::fromUtf8(code);
    const qsizetype semikolon = c.indexOf(u';');
    if (semikolon >= 0)
        c = c.left(semikolon);
    if (c.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ||
        c.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return f;
    static const QRegularExpression nurNullen(QStringLiteral("^0+$"));
    if (nurNullen.match(c).hasMatch()) {
        f.art = Formatart::Nullen;
        f.stellen = static_cast<int>(c.size());
        return f;
    }
    // Literal text, escaped characters and colour or locale brackets say
    // nothing about the kind; elapsed-time brackets ([h]) do.
    QString rein;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const QChar z = c[i];
        if (z == u'"') {
            const qsizetype ende = c.indexOf(u'"', i + 1);
            i = ende < 0 ? c.size() : ende;
        } else if (z == u'\\' || z == u'_' || z == u'*') {
            ++i;
        } else if (z == u'[') {
            const qsizetype ende = c.indexOf(u']', i + 1);
            const QString inhalt = c.mid(i + 1, (ende < 0 ? c.size() : ende) - i - 1).toLower();
            if (!inhalt.isEmpty() && (inhalt[0] == u'h' || inhalt[0] == u'm' || inhalt[0] == u's'))
                rein += inhalt[0];
            i = ende < 0 ? c.size() : ende;
        } else {
            rein += z.toLower();
        }
    }
    const bool datum = rein.contains(u'y') || rein.contains(u'd') || rein.contains(u'j') || rein.contains(u't');
    const bool zeit = rein.contains(u'h') || rein.contains(u's');
    if (datum)
        f.art = zeit ? Formatart::DatumZeit : Formatart::Datum;
    else if (zeit)
        f.art = Formatart::Zeit;
    else if (rein.contains(u'm'))
        f.art = Formatart::Datum;
    else if (rein.contains(u'%'))
        f.art = Formatart::Prozent;
    return f;
}

// Built-in number formats of the workbook formats (no code in the file).
Formatinfo FormatAusNummer(size_t id)
{
    Formatinfo f;
    if (id == 9 || id == 10)
        f.art = Formatart::Prozent;
    else if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        f.art = Formatart::Datum;
    else if (id == 22)
        f.art = Formatart::DatumZeit;
    else if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        f.art = Formatart::Zeit;
    return f;
}

} // namespace

struct Tabellenmappe::Formate
{
    QDate ursprung{1899, 12, 30};
    std::unordered_map<size_t, std::string> codes; // number format id -> code
    std::vector<size_t> xfFormat;                  // cell format -> number format id

    Formatinfo Info(size_t xf) const
    {
        if (xf >= xfFormat.size())
            return {};
        const size_t id = xfFormat[xf];
        const auto it = codes.find(id);
        if (it != codes.end() && !it->second.empty())
            return FormatAusCode(it->second);
        return FormatAusNummer(id);
    }
};

namespace {

QString DatumText(double tage, const QDate& ursprung, bool mitZeit, bool mitDatum = true)
{
    if (!std::isfinite(tage) || std::abs(tage) > 3.0e6)
        return ZahlText(tage);
    const double ganz = std::floor(tage);
    int sekunden = static_cast<int>(std::lround((tage - ganz) * 86400.0));
    qint64 tag = static_cast<qint64>(ganz);
    if (sekunden >= 86400) {
        sekunden -= 86400;
        ++tag;
    }
    QString text;
    if (mitDatum) {
        // The 1900 date system counts a 29 February 1900 that never was.
        if (ursprung == QDate(1899, 12, 30) && tag == 60)
            text = QStringLiteral("29.02.1900");
        else
            text = ursprung.addDays(ursprung == QDate(1899, 12, 30) && tag < 60 ? tag + 1 : tag)
                       .toString(QStringLiteral("dd.MM.yyyy"));
    }
    if (mitZeit && (sekunden != 0 || !mitDatum)) {
        const QTime zeit = QTime(0, 0).addSecs(sekunden);
        const QString z = zeit.toString(zeit.second() != 0 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        text = text.isEmpty() ? z : text + QLatin1Char(' ') + z;
    }
    return text;
}

double TageSeit1899(int jahr, int monat, int tag, int stunde, int minute, double sekunde)
{
    const QDate d(jahr, monat, tag);
    if (!d.isValid())
        return 0;
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d)) + (stunde * 3600.0 + minute * 60.0 + sekunde) / 86400.0;
}

} // namespace

// ---------------------------------------------------------------- reading through liborcus

class TabellenmappeLeser
{
public:
    TabellenmappeLeser(Tabellenmappe& mappe, const Tabellenmappe::Auswahl& auswahl,
                       const Tabellenmappe::Fortschritt& fortschritt)
        : m_mappe(mappe)
        , m_auswahl(auswahl)
        , m_spalten(auswahl.Spalten.begin(), auswahl.Spalten.end())
        , m_fortschritt(fortschritt)
    {
    }

    Tabellenmappe::Blatt& NeuesBlatt(const QString& name)
    {
        m_mappe.m_blaetter.push_back(std::make_unique<Tabellenmappe::Blatt>());
        m_mappe.m_blaetter.back()->name = name;
        return *m_mappe.m_blaetter.back();
    }

    // The cell to fill, or null when the selection does not keep it.
    Tabellenmappe::Rohzelle* Zelle(int blatt, int zeile, int spalte)
    {
        if (blatt < 1 || blatt > m_mappe.Blattanzahl() || zeile < 1 || spalte < 1)
            return nullptr;
        if (m_auswahl.Blatt > 0 && blatt != m_auswahl.Blatt)
            return nullptr;
        if (!m_spalten.empty() && !m_spalten.count(spalte))
            return nullptr;
        if (m_auswahl.Zeilen > 0 && zeile > m_auswahl.Zeilen)
            return nullptr;
        Tabellenmappe::Blatt& b = *m_mappe.m_blaetter[static_cast<size_t>(blatt - 1)];
        std::vector<Tabellenmappe::Rohzelle>& s = b.spalten[spalte];
        if (s.size() < static_cast<size_t>(zeile))
            s.resize(static_cast<size_t>(zeile));
        b.zeilen = std::max(b.zeilen, zeile);
        b.spaltenMax = std::max(b.spaltenMax, spalte);
        if (m_fortschritt && zeile >= m_naechsteMeldung) {
            m_naechsteMeldung = (zeile / 2000 + 1) * 2000;
            m_fortschritt(zeile);
        }
        return &s[static_cast<size_t>(zeile - 1)];
    }

    Tabellenmappe::Formate& Formate() { return *m_mappe.m_formate; }
    std::vector<QString>& Texte() { return m_mappe.m_texte; }

private:
    Tabellenmappe& m_mappe;
    Tabellenmappe::Auswahl m_auswahl;
    std::set<int> m_spalten;
    Tabellenmappe::Fortschritt m_fortschritt;
    int m_naechsteMeldung = 2000;
};

namespace {

class Zeichenketten : public iface::import_shared_strings
{
public:
    explicit Zeichenketten(TabellenmappeLeser& leser) : m_leser(leser) {}

    size_t append(std::string_view s) override
    {
        m_leser.Texte().push_back(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
        return m_leser.Texte().size() - 1;
    }
    size_t add(std::string_view s) override
    {
        const QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        const auto it = m_nummern.constFind(t);
        if (it != m_nummern.constEnd())
            return *it;
        m_leser.Texte().push_back(t);
        const size_t nr = m_leser.Texte().size() - 1;
        m_nummern.insert(t, nr);
        return nr;
    }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { m_segmente.append(s.data(), static_cast<qsizetype>(s.size())); }
    size_t commit_segments() override
    {
        m_leser.Texte().push_back(QString::fromUtf8(m_segmente));
        m_segmente.clear();
        return m_leser.Texte().size() - 1;
    }

private:
    TabellenmappeLeser& m_leser;
    QHash<QString, size_t> m_nummern;
    QByteArray m_segmente;
};

// Of all styles only the number formats matter: they decide how a number shows.
class Stile : public iface::import_styles
{
public:
    explicit Stile(TabellenmappeLeser& leser) : m_leser(leser) {}

    void set_font_count(size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(ss::underline_t) override {}
    void set_font_underline_width(ss::underline_width_t) override {}
    void set_font_underline_mode(ss::underline_mode_t) override {}
    void set_font_underline_type(ss::underline_type_t) override {}
    void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_strikethrough_style(ss::strikethrough_style_t) override {}
    void set_strikethrough_type(ss::strikethrough_type_t) override {}
    void set_strikethrough_width(ss::strikethrough_width_t) override {}
    void set_strikethrough_text(ss::strikethrough_text_t) override {}
    size_t commit_font() override { return m_fonts++; }
    void set_fill_count(size_t) override {}
    void set_fill_pattern_type(ss::fill_pattern_t) override {}
    void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    size_t commit_fill() override { return m_fills++; }
    void set_border_count(size_t) override {}
    void set_border_style(ss::border_direction_t, ss::border_style_t) override {}
    void set_border_color(ss::border_direction_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                          ss::color_elem_t) override
    {
    }
    void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
    size_t commit_border() override { return m_borders++; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    size_t commit_cell_protection() override { return m_schutz++; }

    void set_number_format_count(size_t) override {}
    void set_number_format_identifier(size_t id) override
    {
        m_formatId = id;
        m_mitId = true;
    }
    void set_number_format_code(std::string_view s) override { m_formatCode = std::string(s); }
    size_t commit_number_format() override
    {
        // The identifier doubles as the index cell formats refer to, so it
        // does not matter which of the two the reader passes on.
        const size_t id = m_mitId ? m_formatId : m_naechsteEigene++;
        m_leser.Formate().codes[id] = m_formatCode;
        m_formatCode.clear();
        m_mitId = false;
        return id;
    }

    void set_cell_xf_count(size_t) override {}
    void set_cell_style_xf_count(size_t) override {}
    void set_dxf_count(size_t) override {}
    void set_xf_font(size_t) override {}
    void set_xf_fill(size_t) override {}
    void set_xf_border(size_t) override {}
    void set_xf_protection(size_t) override {}
    void set_xf_number_format(size_t index) override { m_xfFormat = index; }
    void set_xf_style_xf(size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    size_t commit_cell_xf() override
    {
        std::vector<size_t>& xf = m_leser.Formate().xfFormat;
        xf.push_back(m_xfFormat);
        m_xfFormat = 0;
        return xf.size() - 1;
    }
    size_t commit_cell_style_xf() override
    {
        m_xfFormat = 0;
        return m_stilXf++;
    }
    size_t commit_dxf() override
    {
        m_xfFormat = 0;
        return m_dxf++;
    }
    void set_cell_style_count(size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(size_t) override {}
    void set_cell_style_builtin(size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    size_t commit_cell_style() override { return m_zellstile++; }

private:
    TabellenmappeLeser& m_leser;
    size_t m_fonts = 0, m_fills = 0, m_borders = 0, m_schutz = 0, m_stilXf = 0, m_dxf = 0, m_zellstile = 0;
    size_t m_formatId = 0;
    bool m_mitId = false;
    size_t m_naechsteEigene = 100000;
    std::string m_formatCode;
    size_t m_xfFormat = 0;
};

class Grundeinstellungen : public iface::import_global_settings
{
public:
    explicit Grundeinstellungen(TabellenmappeLeser& leser) : m_leser(leser) {}
    void set_origin_date(int year, int month, int day) override
    {
        const QDate d(year, month, day);
        if (d.isValid())
            m_leser.Formate().ursprung = d;
    }
    void set_default_formula_grammar(ss::formula_grammar_t grammar) override { m_grammatik = grammar; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return m_grammatik; }
    void set_character_set(orcus::character_set_t) override {}

private:
    TabellenmappeLeser& m_leser;
    ss::formula_grammar_t m_grammatik = ss::formula_grammar_t::unknown;
};

class Tabelle;

// Formulas count with the result the file stores for them.
class Formel : public iface::import_formula
{
public:
    explicit Formel(Tabelle& tabelle) : m_tabelle(tabelle) {}
    void set_position(ss::row_t row, ss::col_t col) override
    {
        m_zeile = row;
        m_spalte = col;
        m_ergebnis = {};
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override
    {
        m_ergebnis.art = Tabellenmappe::Rohzelle::Text;
        m_ergebnis.text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    }
    void set_result_value(double value) override
    {
        m_ergebnis.art = Tabellenmappe::Rohzelle::Zahl;
        m_ergebnis.zahl = value;
    }
    void set_result_bool(bool value) override
    {
        m_ergebnis.art = Tabellenmappe::Rohzelle::Wahrheit;
        m_ergebnis.zahl = value ? 1 : 0;
    }
    void set_result_empty() override { m_ergebnis.art = Tabellenmappe::Rohzelle::Leer; }
    void commit() override;

private:
    Tabelle& m_tabelle;
    ss::row_t m_zeile = 0;
    ss::col_t m_spalte = 0;
    Tabellenmappe::Rohzelle m_ergebnis;
};

class Tabelle : public iface::import_sheet
{
public:
    Tabelle(TabellenmappeLeser& leser, int nummer) : m_leser(leser), m_nummer(nummer), m_formel(*this) {}

    iface::import_formula* get_formula() override { return &m_formel; }

    // Rows and columns come 0-based.
    Tabellenmappe::Rohzelle* Zelle(ss::row_t row, ss::col_t col) { return m_leser.Zelle(m_nummer, row + 1, col + 1); }

    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override
    {
        if (auto* z = Zelle(row, col)) {
            z->art = Tabellenmappe::Rohzelle::Text;
            z->text = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        }
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t sindex) override
    {
        if (auto* z = Zelle(row, col)) {
            z->art = Tabellenmappe::Rohzelle::GeteilterText;
            z->textNr = sindex;
        }
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
        if (auto* z = Zelle(row, col)) {
            z->art = Tabellenmappe::Rohzelle::Zahl;
            z->zahl = value;
        }
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override
    {
        if (auto* z = Zelle(row, col)) {
            z->art = Tabellenmappe::Rohzelle::Wahrheit;
            z->zahl = value ? 1 : 0;
        }
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                       double second) override
    {
        if (auto* z = Zelle(row, col)) {
            z->art = Tabellenmappe::Rohzelle::Datum;
            z->zahl = TageSeit1899(year, month, day, hour, minute, second);
            z->mitZeit = hour != 0 || minute != 0 || second != 0;
        }
    }
    void set_format(ss::row_t row, ss::col_t col, size_t xf_index) override
    {
        if (auto* z = Zelle(row, col))
            z->xf = xf_index;
    }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t src_row, ss::col_t src_col, ss::row_t range_size) override
    {
        const Tabellenmappe::Rohzelle* quelle = Zelle(src_row, src_col);
        if (!quelle)
            return;
        const Tabellenmappe::Rohzelle kopie = *quelle;
        for (ss::row_t i = 1; i <= range_size; ++i) {
            if (auto* z = Zelle(src_row + i, src_col))
                *z = kopie;
        }
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    TabellenmappeLeser& m_leser;
    int m_nummer;
    Formel m_formel;
};

void Formel::commit()
{
    if (auto* z = m_tabelle.Zelle(m_zeile, m_spalte)) {
        const size_t xf = z->xf;
        *z = m_ergebnis;
        z->xf = xf;
    }
}

// Cell and range references in A1 form ("B7", "$A$1:C9", "Blatt!A1"), as
// the reader needs them for the extent of a sheet; 0-based.
class Bezuege : public iface::import_reference_resolver
{
public:
    ss::src_address_t resolve_address(std::string_view address) override
    {
        std::string_view a = address;
        if (const size_t ausruf = a.rfind('!'); ausruf != std::string_view::npos)
            a.remove_prefix(ausruf + 1);
        ss::src_address_t ergebnis{0, 0, 0};
        int spalte = 0;
        int zeile = 0;
        size_t i = 0;
        if (i < a.size() && a[i] == '$')
            ++i;
        const size_t buchstaben = i;
        while (i < a.size() && std::isalpha(static_cast<unsigned char>(a[i])) && spalte < 100000)
            spalte = spalte * 26 + (std::toupper(static_cast<unsigned char>(a[i++])) - 'A' + 1);
        if (i < a.size() && a[i] == '$')
            ++i;
        const size_t ziffern = i;
        while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i])) && zeile < 10000000)
            zeile = zeile * 10 + (a[i++] - '0');
        if (i != a.size() || i == buchstaben || ziffern == i || spalte == 0 || zeile == 0)
            throw orcus::invalid_arg_error("invalid cell reference");
        ergebnis.row = zeile - 1;
        ergebnis.column = spalte - 1;
        return ergebnis;
    }
    ss::src_range_t resolve_range(std::string_view range) override
    {
        const size_t doppelpunkt = range.find(':');
        ss::src_range_t ergebnis;
        ergebnis.first = resolve_address(range.substr(0, doppelpunkt));
        ergebnis.last = doppelpunkt == std::string_view::npos ? ergebnis.first : resolve_address(range.substr(doppelpunkt + 1));
        return ergebnis;
    }
};

class Fabrik : public iface::import_factory
{
public:
    explicit Fabrik(TabellenmappeLeser& leser)
        : m_leser(leser)
        , m_texte(leser)
        , m_stile(leser)
        , m_einstellungen(leser)
    {
    }

    iface::import_global_settings* get_global_settings() override { return &m_einstellungen; }
    iface::import_shared_strings* get_shared_strings() override { return &m_texte; }
    iface::import_styles* get_styles() override { return &m_stile; }
    iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override { return &m_bezuege; }

    iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        m_leser.NeuesBlatt(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        m_tabellen.push_back(std::make_unique<Tabelle>(m_leser, static_cast<int>(m_tabellen.size()) + 1));
        m_namen.push_back(std::string(name));
        return m_tabellen.back().get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (size_t i = 0; i < m_namen.size(); ++i) {
            if (m_namen[i] == name)
                return m_tabellen[i].get();
        }
        return nullptr;
    }
    iface::import_sheet* get_sheet(ss::sheet_t sheet_index) override
    {
        if (sheet_index < 0 || static_cast<size_t>(sheet_index) >= m_tabellen.size())
            return nullptr;
        return m_tabellen[static_cast<size_t>(sheet_index)].get();
    }
    void finalize() override {}

private:
    TabellenmappeLeser& m_leser;
    Zeichenketten m_texte;
    Stile m_stile;
    Grundeinstellungen m_einstellungen;
    Bezuege m_bezuege;
    std::vector<std::unique_ptr<Tabelle>> m_tabellen;
    std::vector<std::string> m_namen;
};

// OpenDocument spreadsheets are read from their content.xml: the library's
// own reader of this format drops currency, percentage, boolean and time
// cells and keeps only the last paragraph of a cell.
class OdsLeser
{
public:
    explicit OdsLeser(TabellenmappeLeser& leser) : m_leser(leser) {}

    // False when the content is no readable spreadsheet.
    bool Lesen(const QByteArray& inhalt)
    {
        QXmlStreamReader xml(inhalt);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.namespaceUri() == kTabelle && xml.name() == u"table")
                Tabelle(xml);
        }
        return !xml.hasError();
    }

private:
    inline static const QString kTabelle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    inline static const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    inline static const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    static constexpr int kZeilenMax = 1048576;
    static constexpr int kSpaltenMax = 16384;

    static int Wiederholung(const QXmlStreamAttributes& a, const QString& name)
    {
        bool ok = false;
        const int n = a.value(kTabelle, name).toInt(&ok);
        return ok && n > 1 ? n : 1;
    }

    void Tabelle(QXmlStreamReader& xml)
    {
        m_leser.NeuesBlatt(xml.attributes().value(kTabelle, QStringLiteral("name")).toString());
        const int blatt = ++m_blaetter;
        int zeile = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.namespaceUri() == kTabelle && xml.name() == u"table")
                return;
            if (!xml.isStartElement() || xml.namespaceUri() != kTabelle)
                continue;
            if (xml.name() == u"table-row") {
                const int wiederholt = Wiederholung(xml.attributes(), QStringLiteral("number-rows-repeated"));
                std::vector<std::pair<int, Tabellenmappe::Rohzelle>> zellen;
                Zeile(xml, zellen);
                // Repeated empty rows (to the end of the sheet) cost nothing.
                const int bis = zellen.empty() ? zeile + wiederholt : std::min(zeile + wiederholt, kZeilenMax);
                for (int r = zeile + 1; r <= bis && !zellen.empty(); ++r) {
                    for (const auto& [spalte, roh] : zellen) {
                        if (Tabellenmappe::Rohzelle* z = m_leser.Zelle(blatt, r, spalte))
                            *z = roh;
                    }
                }
                zeile = bis;
            } else if (xml.name() == u"table") {
                xml.skipCurrentElement(); // a table inside a cell's shapes
            }
        }
    }

    void Zeile(QXmlStreamReader& xml, std::vector<std::pair<int, Tabellenmappe::Rohzelle>>& zellen)
    {
        int spalte = 0;
        while (xml.readNextStartElement()) {
            const bool zelle = xml.namespaceUri() == kTabelle &&
                               (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell");
            if (!zelle) {
                xml.skipCurrentElement();
                continue;
            }
            const int wiederholt = Wiederholung(xml.attributes(), QStringLiteral("number-columns-repeated"));
            const Tabellenmappe::Rohzelle roh = Zelle(xml);
            if (roh.art != Tabellenmappe::Rohzelle::Leer) {
                for (int k = 1; k <= wiederholt && spalte + k <= kSpaltenMax; ++k)
                    zellen.emplace_back(spalte + k, roh);
            }
            spalte = std::min(spalte + wiederholt, kSpaltenMax);
        }
    }

    Tabellenmappe::Rohzelle Zelle(QXmlStreamReader& xml)
    {
        const QXmlStreamAttributes a = xml.attributes();
        const QString art = a.value(kOffice, QStringLiteral("value-type")).toString();
        const QString wert = a.value(kOffice, QStringLiteral("value")).toString();
        const QString datum = a.value(kOffice, QStringLiteral("date-value")).toString();
        const QString wahr = a.value(kOffice, QStringLiteral("boolean-value")).toString();
        const QString kette = a.value(kOffice, QStringLiteral("string-value")).toString();
        const bool mitKette = a.hasAttribute(kOffice, QStringLiteral("string-value"));
        const QString text = Absaetze(xml);

        Tabellenmappe::Rohzelle roh;
        bool ok = false;
        const double zahl = wert.toDouble(&ok);
        if ((art == u"float" || art == u"currency") && ok) {
            roh.art = Tabellenmappe::Rohzelle::Zahl;
            roh.zahl = zahl;
            // Codes shown with leading zeros ("01067") keep them, as shown.
            static const QRegularExpression ziffern(QStringLiteral("^0\\d+$"));
            if (ziffern.match(text).hasMatch() && text.toDouble() == zahl) {
                roh.art = Tabellenmappe::Rohzelle::Text;
                roh.text = text;
            }
        } else if (art == u"percentage" && ok) {
            roh.art = Tabellenmappe::Rohzelle::Text;
            roh.text = ZahlText(zahl * 100.0) + QLatin1Char('%');
        } else if (art == u"date" && !datum.isEmpty()) {
            QDateTime dt = QDateTime::fromString(datum.left(19), Qt::ISODate);
            if (!dt.isValid())
                dt = QDateTime(QDate::fromString(datum.left(10), Qt::ISODate), QTime(0, 0));
            if (dt.isValid()) {
                roh.art = Tabellenmappe::Rohzelle::Datum;
                roh.zahl = TageSeit1899(dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                                        dt.time().minute(), dt.time().second());
                roh.mitZeit = dt.time() != QTime(0, 0);
            } else {
                roh.art = Tabellenmappe::Rohzelle::Text;
                roh.text = text;
            }
        } else if (art == u"boolean") {
            roh.art = Tabellenmappe::Rohzelle::Wahrheit;
            roh.zahl = (wahr == u"true" || wahr == u"1") ? 1 : 0;
        } else if (mitKette || !text.isEmpty()) {
            roh.art = Tabellenmappe::Rohzelle::Text;
            roh.text = mitKette ? kette : text;
        }
        if (roh.art == Tabellenmappe::Rohzelle::Text && roh.text.isEmpty())
            roh.art = Tabellenmappe::Rohzelle::Leer;
        return roh;
    }

    // The paragraphs of a cell, one line each; notes attached to the cell are left out.
    QString Absaetze(QXmlStreamReader& xml)
    {
        QStringList absaetze;
        while (xml.readNextStartElement()) {
            if (xml.namespaceUri() == kText && (xml.name() == u"p" || xml.name() == u"h")) {
                QString absatz;
                Inhalt(xml, absatz);
                absaetze << absatz;
            } else {
                xml.skipCurrentElement();
            }
        }
        return absaetze.join(u'\n');
    }

    void Inhalt(QXmlStreamReader& xml, QString& text)
    {
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) {
                text += xml.text();
            } else if (xml.isEndElement()) {
                return;
            } else if (xml.isStartElement()) {
                if (xml.namespaceUri() == kText && xml.name() == u"s") {
                    bool ok = false;
                    const int c = xml.attributes().value(kText, QStringLiteral("c")).toInt(&ok);
                    text += QString(ok && c > 0 ? std::min(c, 1000) : 1, u' ');
                    xml.skipCurrentElement();
                } else if (xml.namespaceUri() == kText && xml.name() == u"tab") {
                    text += u'\t';
                    xml.skipCurrentElement();
                } else if (xml.namespaceUri() == kText && xml.name() == u"line-break") {
                    text += u'\n';
                    xml.skipCurrentElement();
                } else if (xml.namespaceUri() == kOffice && xml.name() == u"annotation") {
                    xml.skipCurrentElement();
                } else {
                    Inhalt(xml, text); // spans, links
                }
            }
        }
    }

    TabellenmappeLeser& m_leser;
    int m_blaetter = 0;
};

// A part of a zip package; false when the package cannot be read or lacks it.
bool ZipTeil(const QByteArray& daten, std::string_view name, QByteArray& inhalt)
{
    orcus::zip_archive_stream_blob strom(reinterpret_cast<const uint8_t*>(daten.constData()),
                                         static_cast<size_t>(daten.size()));
    orcus::zip_archive archiv(&strom);
    archiv.load();
    std::vector<unsigned char> puffer;
    if (!archiv.read_file_entry(name, puffer))
        return false;
    inhalt = QByteArray(reinterpret_cast<const char*>(puffer.data()), static_cast<qsizetype>(puffer.size()));
    // The library ends the buffer with a NUL byte of its own.
    while (!inhalt.isEmpty() && inhalt.back() == '\0')
        inhalt.chop(1);
    return true;
}

enum class Dateiart { Unbekannt, Zip, Verbund };

Dateiart ArtErkennen(const QByteArray& kopf)
{
    if (kopf.startsWith(QByteArray("PK\x03\x04", 4)) || kopf.startsWith(QByteArray("PK\x05\x06", 4)))
        return Dateiart::Zip;
    if (kopf.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
        return Dateiart::Verbund;
    return Dateiart::Unbekannt;
}

// A zip archive ends with its directory; a copy that broke off lacks it.
bool ZipVollstaendig(const QByteArray& daten)
{
    const qsizetype von = std::max<qsizetype>(0, daten.size() - 65557);
    return daten.lastIndexOf(QByteArray("PK\x05\x06", 4)) >= von;
}

// An encrypted workbook of today's formats is a compound file holding the
// streams "EncryptionInfo" and "EncryptedPackage".
bool IstVerschluesseltesPaket(const QByteArray& daten)
{
    const QString name = QStringLiteral("EncryptedPackage");
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    return daten.contains(utf16);
}

QString FreexlFehler(int code, const QString& datei)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return ImportDateifehler(datei);
    case FREEXL_INSUFFICIENT_MEMORY:
        return ImportTr("Für die Datei \"%1\" reicht der Arbeitsspeicher nicht aus.").arg(ImportPfad(datei));
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return ImportTr("Die Datei \"%1\" ist keine Excel-Arbeitsmappe.").arg(ImportPfad(datei));
    default:
        return ImportTr("Die Datei \"%1\" ist beschädigt oder unvollständig und kann nicht gelesen werden.")
            .arg(ImportPfad(datei));
    }
}

} // namespace

// ---------------------------------------------------------------- Tabellenmappe

Tabellenmappe::Tabellenmappe()
    : m_formate(std::make_unique<Formate>())
{
}

Tabellenmappe::~Tabellenmappe() = default;

bool IstTabellendatei(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix().toUpper();
    return endung == QLatin1String("XLS") || endung == QLatin1String("XLSX") || endung == QLatin1String("XLSM") ||
           endung == QLatin1String("ODS");
}

std::unique_ptr<Tabellenmappe> Tabellenmappe::Oeffnen(const QString& datei, QString& fehler, const Auswahl& auswahl,
                                                      const Fortschritt& fortschritt)
{
    QFile f(datei);
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.exists() || info.isDir() || !f.open(QIODevice::ReadOnly)) {
        fehler = ImportDateifehler(datei);
        return nullptr;
    }
    constexpr qint64 kHoechstgroesse = qint64(512) * 1024 * 1024;
    if (f.size() > kHoechstgroesse) {
        fehler = ImportTr("Die Datei \"%1\" ist mit %2 MB zu groß; es können höchstens %3 MB eingelesen werden.")
                     .arg(ImportPfad(datei))
                     .arg(f.size() / (1024 * 1024))
                     .arg(kHoechstgroesse / (1024 * 1024));
        return nullptr;
    }
    const QByteArray daten = f.readAll();
    f.close();
    if (daten.isEmpty()) {
        fehler = ImportTr("Die Datei \"%1\" ist leer.").arg(ImportPfad(datei));
        return nullptr;
    }
    const QString keineMappe =
        ImportTr("Die Datei \"%1\" ist keine Tabellendatei (Excel- oder OpenDocument-Arbeitsmappe).").arg(ImportPfad(datei));
    const QString beschaedigt =
        ImportTr("Die Datei \"%1\" ist beschädigt oder unvollständig und kann nicht gelesen werden.").arg(ImportPfad(datei));
    const QString geschuetzt = ImportTr("Die Datei \"%1\" ist mit einem Kennwort geschützt und kann nicht gelesen werden."
                                        "\r\n\r\nBitte speichern Sie die Arbeitsmappe ohne Kennwort und lesen Sie sie "
                                        "dann erneut ein.")
                                   .arg(ImportPfad(datei));

    std::unique_ptr<Tabellenmappe> mappe(new Tabellenmappe());
    TabellenmappeLeser leser(*mappe, auswahl, fortschritt);

    switch (ArtErkennen(daten)) {
    case Dateiart::Zip: {
        if (!ZipVollstaendig(daten)) {
            fehler = beschaedigt;
            return nullptr;
        }
        orcus::format_t format = orcus::format_t::unknown;
        try {
            format = orcus::detect(reinterpret_cast<const unsigned char*>(daten.constData()),
                                   static_cast<size_t>(daten.size()));
        } catch (const std::exception&) {
            fehler = beschaedigt;
            return nullptr;
        }
        if (format != orcus::format_t::xlsx && format != orcus::format_t::ods) {
            fehler = keineMappe;
            return nullptr;
        }
        try {
            if (format == orcus::format_t::xlsx) {
                Fabrik fabrik(leser);
                orcus::orcus_xlsx filter(&fabrik);
                filter.read_stream(std::string_view(daten.constData(), static_cast<size_t>(daten.size())));
            } else {
                // A password-protected document keeps its parts encrypted
                // and says so in its manifest.
                QByteArray manifest;
                if (ZipTeil(daten, "META-INF/manifest.xml", manifest) && manifest.contains("encryption-data")) {
                    fehler = geschuetzt;
                    return nullptr;
                }
                QByteArray inhalt;
                OdsLeser ods(leser);
                if (!ZipTeil(daten, "content.xml", inhalt) || !ods.Lesen(inhalt)) {
                    fehler = beschaedigt;
                    return nullptr;
                }
            }
        } catch (const std::exception&) {
            fehler = beschaedigt;
            return nullptr;
        }
        break;
    }
    case Dateiart::Verbund: {
        if (IstVerschluesseltesPaket(daten)) {
            fehler = geschuetzt;
            return nullptr;
        }
        const void* handle = nullptr;
        const QByteArray pfad = QFile::encodeName(datei);
        const int ergebnis = freexl_open(pfad.constData(), &handle);
        struct Schliessen
        {
            const void*& h;
            ~Schliessen()
            {
                if (h)
                    freexl_close(h);
            }
        } schliessen{handle};
        if (ergebnis != FREEXL_OK) {
            fehler = FreexlFehler(ergebnis, datei);
            return nullptr;
        }
        unsigned int wert = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &wert) == FREEXL_OK && wert == FREEXL_BIFF_OBFUSCATED) {
            fehler = geschuetzt;
            return nullptr;
        }
        unsigned int blaetter = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &blaetter) != FREEXL_OK) {
            fehler = beschaedigt;
            return nullptr;
        }
        for (unsigned int b = 0; b < blaetter && b < 65535; ++b) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(b), &name) != FREEXL_OK)
                name = nullptr;
            leser.NeuesBlatt(name ? QString::fromUtf8(name) : ImportTr("Tabelle%1").arg(b + 1));
        }
        for (unsigned int b = 0; b < blaetter && b < 65535; ++b) {
            const int nummer = static_cast<int>(b) + 1;
            if (auswahl.Blatt > 0 && nummer != auswahl.Blatt)
                continue;
            if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(b)) != FREEXL_OK) {
                fehler = beschaedigt;
                return nullptr;
            }
            unsigned int zeilen = 0;
            unsigned short spalten = 0;
            if (freexl_worksheet_dimensions(handle, &zeilen, &spalten) != FREEXL_OK) {
                fehler = beschaedigt;
                return nullptr;
            }
            if (auswahl.Zeilen > 0)
                zeilen = std::min(zeilen, static_cast<unsigned int>(auswahl.Zeilen));
            std::vector<unsigned short> gewaehlt;
            for (unsigned short s = 0; s < spalten; ++s) {
                if (auswahl.Spalten.empty() ||
                    std::find(auswahl.Spalten.begin(), auswahl.Spalten.end(), s + 1) != auswahl.Spalten.end())
                    gewaehlt.push_back(s);
            }
            for (unsigned int r = 0; r < zeilen; ++r) {
                for (const unsigned short s : gewaehlt) {
                    FreeXL_CellValue v;
                    if (freexl_get_cell_value(handle, r, s, &v) != FREEXL_OK)
                        continue; // an unreadable cell counts as empty
                    Rohzelle roh;
                    switch (v.type) {
                    case FREEXL_CELL_INT:
                        roh.art = Rohzelle::Zahl;
                        roh.zahl = v.value.int_value;
                        break;
                    case FREEXL_CELL_DOUBLE:
                        roh.art = Rohzelle::Zahl;
                        roh.zahl = v.value.double_value;
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_TIME:
                        roh.art = Rohzelle::Text;
                        roh.text = QString::fromUtf8(v.value.text_value ? v.value.text_value : "");
                        break;
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME: {
                        const QString t = QString::fromUtf8(v.value.text_value ? v.value.text_value : "");
                        const QDateTime dt = QDateTime::fromString(
                            t, v.type == FREEXL_CELL_DATE ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                        if (dt.isValid()) {
                            roh.art = Rohzelle::Datum;
                            roh.zahl = TageSeit1899(dt.date().year(), dt.date().month(), dt.date().day(),
                                                    dt.time().hour(), dt.time().minute(), dt.time().second());
                            roh.mitZeit = v.type == FREEXL_CELL_DATETIME;
                        } else {
                            roh.art = Rohzelle::Text;
                            roh.text = t;
                        }
                        break;
                    }
                    default:
                        continue;
                    }
                    if (Rohzelle* z = leser.Zelle(nummer, static_cast<int>(r) + 1, s + 1))
                        *z = std::move(roh);
                }
            }
        }
        break;
    }
    case Dateiart::Unbekannt:
        fehler = keineMappe;
        return nullptr;
    }
    return mappe;
}

QString Tabellenmappe::Blattname(int blatt) const
{
    if (blatt < 1 || blatt > Blattanzahl())
        return {};
    return m_blaetter[static_cast<size_t>(blatt - 1)]->name;
}

QStringList Tabellenmappe::Blattnamen() const
{
    QStringList namen;
    for (const auto& b : m_blaetter)
        namen << b->name;
    return namen;
}

int Tabellenmappe::Zeilenanzahl(int blatt) const
{
    if (blatt < 1 || blatt > Blattanzahl())
        return 0;
    return m_blaetter[static_cast<size_t>(blatt - 1)]->zeilen;
}

int Tabellenmappe::Spaltenanzahl(int blatt) const
{
    if (blatt < 1 || blatt > Blattanzahl())
        return 0;
    return m_blaetter[static_cast<size_t>(blatt - 1)]->spaltenMax;
}

QString Tabellenmappe::Text(const Rohzelle& z) const
{
    switch (z.art) {
    case Rohzelle::Leer:
        return {};
    case Rohzelle::Text:
        return z.text;
    case Rohzelle::GeteilterText:
        return z.textNr < m_texte.size() ? m_texte[z.textNr] : QString();
    case Rohzelle::Wahrheit:
        return z.zahl != 0 ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    case Rohzelle::Datum:
        return DatumText(z.zahl, QDate(1899, 12, 30), z.mitZeit);
    case Rohzelle::Zahl:
        break;
    }
    const Formatinfo f = m_formate->Info(z.xf);
    switch (f.art) {
    case Formatart::Datum:
        return DatumText(z.zahl, m_formate->ursprung, false);
    case Formatart::DatumZeit:
        return DatumText(z.zahl, m_formate->ursprung, true);
    case Formatart::Zeit:
        return DatumText(z.zahl, m_formate->ursprung, true, false);
    case Formatart::Prozent:
        return ZahlText(z.zahl * 100.0) + QLatin1Char('%');
    case Formatart::Nullen:
        if (z.zahl >= 0 && z.zahl < 1e15 && z.zahl == std::floor(z.zahl))
            return QStringLiteral("%1").arg(static_cast<qint64>(z.zahl), f.stellen, 10, QLatin1Char('0'));
        break;
    case Formatart::Allgemein:
        break;
    }
    return ZahlText(z.zahl);
}

QString Tabellenmappe::Zelle(int blatt, int zeile, int spalte) const
{
    if (blatt < 1 || blatt > Blattanzahl() || zeile < 1)
        return {};
    const Blatt& b = *m_blaetter[static_cast<size_t>(blatt - 1)];
    const auto it = b.spalten.find(spalte);
    if (it == b.spalten.end() || static_cast<size_t>(zeile) > it->second.size())
        return {};
    return Text(it->second[static_cast<size_t>(zeile - 1)]);
}

QStringList Tabellenmappe::Spalte(int blatt, int spalte) const
{
    QStringList zeilen;
    const int n = Zeilenanzahl(blatt);
    zeilen.reserve(n);
    for (int r = 1; r <= n; ++r)
        zeilen << Zelle(blatt, r, spalte);
    return zeilen;
}

QString VorschauExcel(const Tabellenmappe& mappe, int dmax, int tabelle, int w1, int w2, int w3, int w4, int w5)
{
    auto zelle = [](const QString& t) { return t.left(10).leftJustified(10, u' ') + QLatin1Char('|'); };
    QStringList zeilen;
    int gezaehlt = 0;
    for (int r = 1; r <= dmax + 20; ++r) {
        QString zeile;
        bool leer = true;
        for (const int w : {w1, w2, w3, w4, w5}) {
            // Line breaks inside a cell would break the preview's columns.
            const QString t = w > 0 ? mappe.Zelle(tabelle, r, w).replace(u'\r', u' ').replace(u'\n', u' ') : QString();
            leer = leer && t.isEmpty();
            zeile += zelle(t);
        }
        if (leer)
            continue;
        ++gezaehlt;
        if (gezaehlt < dmax)
            zeilen << zeile;
    }
    return zeilen.join(QLatin1String("\r\n"));
}
