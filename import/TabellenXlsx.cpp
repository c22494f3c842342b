// Today's workbooks (.xlsx, .xlsm) through liborcus: its import interfaces
// are filled by the classes below. Inline strings, which the library leaves
// out, are taken from the sheets afterwards.

#include "import/TabellenmappeIntern.h"
#include "import/Zippaket.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <exception>
#include <unordered_map>

#include <orcus/exception.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

namespace {

// Declared ahead because the reference resolver below calls it; the definition follows the
// factory.
bool A1Adresse(std::string_view a, int& zeile, int& spalte);

class Zeichenketten : public iface::import_shared_strings
{
public:
    explicit Zeichenketten(TabellenmappeLeser& leser)
        : m_leser(leser)
    {
    }

    // Each call adds a new entry, even for a text already stored; the returned index is its
    // position in the reader's text list, and set_string later stores that same index as the
    // cell's text number.
    size_t append(std::string_view s) override
    {
        m_leser.Texte().push_back(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
        return m_leser.Texte().size() - 1;
    }
    // Same texts share one entry: the map remembers the index each text got here, so a second
    // "Summe" returns the first one's number. Texts added through append or commit_segments are
    // not in the map.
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
    // Rich-text formatting is dropped; only the characters of the segments count.
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { m_segmente.append(s.data(), static_cast<qsizetype>(s.size())); }
    // The segments of one rich string are joined in m_segmente and stored as one entry. Clearing
    // afterwards keeps the next string from starting with this one's text.
    size_t commit_segments() override
    {
        m_leser.Texte().push_back(QString::fromUtf8(m_segmente));
        m_segmente.clear();
        return m_leser.Texte().size() - 1;
    }

private:
    TabellenmappeLeser& m_leser;
    // Text to its index in the reader's list, for add only.
    QHash<QString, size_t> m_nummern;
    QByteArray m_segmente;
};

// Of all styles only the number formats matter: they decide how a number shows.
class Stile : public iface::import_styles
{
public:
    explicit Stile(TabellenmappeLeser& leser)
        : m_leser(leser)
    {
    }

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
    // Fonts, fills, borders, protections and cell styles are not kept, but each commit must still
    // return a running index, which these counters provide.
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
    // Marks that the format in progress brings its own identifier; commit_number_format clears the
    // mark again.
    void set_number_format_identifier(size_t id) override
    {
        m_formatId = id;
        m_mitId = true;
    }
    void set_number_format_code(std::string_view s) override { m_formatCode = std::string(s); }
    // Without an identifier, a format takes the next number from 100000 on as its key. The code
    // goes into the reader's table under that key, and the fields are reset so that the next
    // format starts empty.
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
    // The format index is held until commit_cell_xf, which pairs it with the cell format's
    // position.
    void set_xf_number_format(size_t index) override { m_xfFormat = index; }
    void set_xf_style_xf(size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    // The position in xfFormat is the index that set_format later passes for a cell, so xf 3 looks
    // up xfFormat[3]. Resetting to 0 lets a cell format without a number format fall back to
    // format 0.
    size_t commit_cell_xf() override
    {
        std::vector<size_t>& xf = m_leser.Formate().xfFormat;
        xf.push_back(m_xfFormat);
        m_xfFormat = 0;
        return xf.size() - 1;
    }
    // Style and differential formats are not stored, but their number format must not carry over
    // into the next cell format, hence the reset.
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
    // First key for formats that come without an identifier.
    size_t m_naechsteEigene = 100000;
    std::string m_formatCode;
    size_t m_xfFormat = 0;
};

class Grundeinstellungen : public iface::import_global_settings
{
public:
    explicit Grundeinstellungen(TabellenmappeLeser& leser)
        : m_leser(leser)
    {
    }
    // A date that QDate rejects leaves the reader's origin as it was.
    void set_origin_date(int year, int month, int day) override
    {
        const QDate d(year, month, day);
        if (d.isValid())
            m_leser.Formate().ursprung = d;
    }
    // Kept only so that the getter returns what the library set; formulas are not evaluated here.
    void set_default_formula_grammar(ss::formula_grammar_t grammar) override { m_grammatik = grammar; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return m_grammatik; }
    void set_character_set(orcus::character_set_t) override {}

private:
    TabellenmappeLeser& m_leser;
    ss::formula_grammar_t m_grammatik = ss::formula_grammar_t::unknown;
};

// Formel refers to its sheet; Formel::commit is defined once Tabelle is complete.
class Tabelle;

// Formulas count with the result the file stores for them.
class Formel : public iface::import_formula
{
public:
    explicit Formel(Tabelle& tabelle)
        : m_tabelle(tabelle)
    {
    }
    // A new position starts a new result, so a value from the previous formula cannot reach this
    // cell.
    void set_position(ss::row_t row, ss::col_t col) override
    {
        m_zeile = row;
        m_spalte = col;
        m_ergebnis = {};
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    // These setters keep only the last result given; commit writes it into the cell.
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
    // Each sheet owns exactly one Formel, and the library reuses it for every formula cell of that
    // sheet.
    Tabelle& m_tabelle;
    ss::row_t m_zeile = 0;
    ss::col_t m_spalte = 0;
    // The result of the formula at m_zeile and m_spalte, waiting for commit.
    Tabellenmappe::Rohzelle m_ergebnis;
};

class Tabelle : public iface::import_sheet
{
public:
    Tabelle(TabellenmappeLeser& leser, int nummer)
        : m_leser(leser)
        , m_nummer(nummer)
        , m_formel(*this)
    {
    }

    // Always the same object, which is reset by set_position.
    iface::import_formula* get_formula() override { return &m_formel; }

    // Rows and columns come 0-based.
    Tabellenmappe::Rohzelle* Zelle(ss::row_t row, ss::col_t col) { return m_leser.Zelle(m_nummer, row + 1, col + 1); }

    // Text written directly into the cell; no shared-string index is involved.
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override
    {
        if (auto* z = Zelle(row, col)) {
            z->art = Tabellenmappe::Rohzelle::Text;
            z->text = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        }
    }
    // The text stays an index into the reader's text list, so it is resolved later and not copied
    // here.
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
    // A date counts as a date with a time as soon as any of hour, minute or second is not zero; a
    // time of exactly midnight reads as a plain date.
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                       double second) override
    {
        if (auto* z = Zelle(row, col)) {
            z->art = Tabellenmappe::Rohzelle::Datum;
            z->zahl = TageSeit1899(year, month, day, hour, minute, second);
            z->mitZeit = hour != 0 || minute != 0 || second != 0;
        }
    }
    // The format comes after the value; a formatted empty cell stays no
    // cell. Formula results come at the very end: their formats wait.
    void set_format(ss::row_t row, ss::col_t col, size_t xf_index) override
    {
        // Cells that exist take their format at once. A cell in the chosen rows and columns that
        // does not exist yet may still be a formula whose result comes later, so its format waits
        // in the map.
        if (auto* z = m_leser.VorhandeneZelle(m_nummer, row + 1, col + 1))
            z->xf = xf_index;
        else if (m_leser.SpalteGewaehlt(col + 1) && m_leser.ZeileGewaehlt(row + 1))
            m_wartendeFormate[Schluessel(row, col)] = xf_index;
    }
    // Format 0 when nothing waits for that cell.
    size_t WartendesFormat(ss::row_t row, ss::col_t col) const
    {
        const auto it = m_wartendeFormate.find(Schluessel(row, col));
        return it == m_wartendeFormate.end() ? 0 : it->second;
    }
    // Range formats are ignored; only formats of single cells are used.
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    // The source cell is copied once and written into the range_size rows below it. With source
    // row 4 and range size 3, rows 5, 6 and 7 (0-based) receive the copy; rows for which Zelle
    // gives no cell are skipped.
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
    // The largest sheet of the xlsx format: 1048576 rows by 16384 columns.
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    // Row in the high bits and column in the low 20, which hold any column up to 16384. Row 3,
    // column 2 gives 3 × 1048576 + 2 = 3145730.
    static int64_t Schluessel(ss::row_t row, ss::col_t col) { return (static_cast<int64_t>(row) << 20) | col; }

    TabellenmappeLeser& m_leser;
    int m_nummer;
    Formel m_formel;
    std::unordered_map<int64_t, size_t> m_wartendeFormate;
};

// The result replaces the whole cell, so the format has to be saved first: the cell's own when it
// has one, else the one that set_format parked while the cell did not exist yet. Without this,
// formula cells would lose their date formats.
void Formel::commit()
{
    if (auto* z = m_tabelle.Zelle(m_zeile, m_spalte)) {
        const size_t xf = z->xf != 0 ? z->xf : m_tabelle.WartendesFormat(m_zeile, m_spalte);
        *z = m_ergebnis;
        z->xf = xf;
    }
}

// Cell and range references in A1 form ("B7", "$A$1:C9", "Blatt!A1"), as
// the reader needs them for the extent of a sheet; 0-based.
class Bezuege : public iface::import_reference_resolver
{
public:
    // The sheet index is always 0; a name before "!" is dropped by A1Adresse. An unreadable
    // reference throws, as the library expects.
    ss::src_address_t resolve_address(std::string_view address) override
    {
        ss::src_address_t ergebnis{0, 0, 0};
        if (!A1Adresse(address, ergebnis.row, ergebnis.column))
            throw orcus::invalid_arg_error("invalid cell reference");
        return ergebnis;
    }
    // Without a colon the range is the single cell: "B7" gives first and last (6, 1), while
    // "A1:C9" gives (0, 0) to (8, 2).
    ss::src_range_t resolve_range(std::string_view range) override
    {
        const size_t doppelpunkt = range.find(':');
        ss::src_range_t ergebnis;
        ergebnis.first = resolve_address(range.substr(0, doppelpunkt));
        ergebnis.last = doppelpunkt == std::string_view::npos ? ergebnis.first
                                                              : resolve_address(range.substr(doppelpunkt + 1));
        return ergebnis;
    }
};

// Ties the import objects to one reader: it hands the library the text, style and setting handlers
// and creates one Tabelle per sheet.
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
    // One resolver serves every reference context.
    iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override { return &m_bezuege; }

    // Sheets are numbered from 1 in the order the library appends them, and that order matches the
    // order of the reader's NeuesBlatt calls. m_namen runs parallel to m_tabellen for lookup by
    // name.
    iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override
    {
        m_leser.NeuesBlatt(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        m_tabellen.push_back(std::make_unique<Tabelle>(m_leser, static_cast<int>(m_tabellen.size()) + 1));
        m_namen.push_back(std::string(name));
        return m_tabellen.back().get();
    }
    // Exact, case-sensitive match; the first sheet with that name wins, and an unknown name gives
    // nullptr.
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (size_t i = 0; i < m_namen.size(); ++i) {
            if (m_namen[i] == name)
                return m_tabellen[i].get();
        }
        return nullptr;
    }
    // Negative or too large indexes give nullptr.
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

// 0-based row and column of an A1 reference ("B7", "$A$1", "Blatt!C3");
// false when it is none.
bool A1Adresse(std::string_view a, int& zeile, int& spalte)
{
    // Only the part after the last "!" counts, so "Blatt!C3" becomes "C3".
    if (const size_t ausruf = a.rfind('!'); ausruf != std::string_view::npos)
        a.remove_prefix(ausruf + 1);
    int s = 0;
    int z = 0;
    size_t i = 0;
    if (i < a.size() && a[i] == '$')
        ++i;
    // Marks where the letters start, so that a reference without letters is rejected.
    const size_t buchstaben = i;
    // Letters count in base 26 with A = 1: "AA" gives 1 × 26 + 1 = 27, which becomes column 26.
    // The cap stops the loop early, and the leftover letters then fail the end check below.
    while (i < a.size() && std::isalpha(static_cast<unsigned char>(a[i])) && s < 100000)
        s = s * 26 + (std::toupper(static_cast<unsigned char>(a[i++])) - 'A' + 1);
    if (i < a.size() && a[i] == '$')
        ++i;
    const size_t ziffern = i;
    while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i])) && z < 10000000)
        z = z * 10 + (a[i++] - '0');
    // Rejects leftover characters and a missing letter or digit part; a row of 0 is also rejected
    // because rows start at 1.
    if (i != a.size() || i == buchstaben || ziffern == i || s == 0 || z == 0)
        return false;
    zeile = z - 1;
    spalte = s - 1;
    return true;
}

// The value of an attribute by its local name, whatever its namespace prefix.
QString Attribut(const QXmlStreamReader& xml, QStringView name)
{
    // The first attribute with that local name wins.
    for (const QXmlStreamAttribute& a : xml.attributes()) {
        if (a.name() == name)
            return a.value().toString();
    }
    return {};
}

// A path inside the package: relative to the folder of the part that
// names it, or absolute from the package root.
QString TeilPfad(const QString& ordner, const QString& ziel)
{
    // A leading "/" starts at the package root: "/xl/workbook.xml" gives "xl/workbook.xml".
    if (ziel.startsWith(u'/'))
        return ziel.mid(1);
    // Segments are resolved one by one: folder "xl" with "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml", while "../docProps/app.xml" first drops "xl".
    QStringList teile = ordner.isEmpty() ? QStringList() : ordner.split(u'/');
    for (const QString& t : ziel.split(u'/')) {
        if (t == QLatin1String(".."))
            teile.removeLast();
        else if (!t.isEmpty() && t != QLatin1String("."))
            teile << t;
    }
    return teile.join(u'/');
}

// Relationship id -> target of a relationships part.
QHash<QString, QString> Beziehungen(const QByteArray& rels, QString* hauptdokument = nullptr)
{
    QHash<QString, QString> ziele;
    QXmlStreamReader xml(rels);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"Relationship")
            continue;
        const QString ziel = Attribut(xml, u"Target");
        // A repeated Id keeps the later target, since QHash::insert replaces.
        ziele.insert(Attribut(xml, u"Id"), ziel);
        // When several relationships have the officeDocument type, the last one is kept.
        if (hauptdokument && Attribut(xml, u"Type").endsWith(QLatin1String("/officeDocument")))
            *hauptdokument = ziel;
    }
    return ziele;
}

// The sheets in workbook order with the paths of their parts.
QStringList Blattpfade(const QByteArray& daten)
{
    QByteArray teil;
    // Used when the package names no main document.
    QString mappe = QStringLiteral("xl/workbook.xml");
    if (ZipTeil(daten, "_rels/.rels", teil)) {
        QString ziel;
        Beziehungen(teil, &ziel);
        if (!ziel.isEmpty())
            mappe = TeilPfad(QString(), ziel);
    }
    const qsizetype schraegstrich = mappe.lastIndexOf(u'/');
    const QString ordner = schraegstrich < 0 ? QString() : mappe.left(schraegstrich);
    // The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" has
    // "xl/_rels/workbook.xml.rels".
    const QString relsPfad = (ordner.isEmpty() ? QString() : ordner + u'/') + QStringLiteral("_rels/")
                             + mappe.mid(schraegstrich + 1) + QStringLiteral(".rels");
    QHash<QString, QString> ziele;
    if (ZipTeil(daten, relsPfad.toStdString(), teil))
        ziele = Beziehungen(teil);
    QStringList pfade;
    if (!ZipTeil(daten, mappe.toStdString(), teil))
        return pfade;
    QXmlStreamReader xml(teil);
    while (!xml.atEnd()) {
        xml.readNext();
        // Each sheet element names its part through its relationship id (the local name "id"), so
        // the list keeps the workbook's sheet order.
        if (xml.isStartElement() && xml.name() == u"sheet")
            pfade << TeilPfad(ordner, ziele.value(Attribut(xml, u"id")));
    }
    return pfade;
}

// The text of an inline string: its <t> elements, runs included; phonetic
// runs (<rPh>) are no part of it.
QString InlineText(QXmlStreamReader& xml)
{
    QString text;
    // Starts at 1 because the reader stands on the opening element; the loop ends when that
    // element closes.
    int tiefe = 1;
    bool imText = false;
    int lautschrift = 0;
    while (tiefe > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++tiefe;
            if (xml.name() == u"rPh")
                ++lautschrift;
            // Characters count only when directly inside a <t> that is outside every <rPh>:
            // <r><t>Ab</t></r><rPh><t>x</t></rPh> gives "Ab".
            imText = xml.name() == u"t" && lautschrift == 0;
        } else if (xml.isEndElement()) {
            --tiefe;
            if (xml.name() == u"rPh")
                --lautschrift;
            imText = false;
        } else if (xml.isCharacters() && imText) {
            text += xml.text();
        }
    }
    return text;
}

// Walks the sheet XML and writes the text of every inlineStr cell into the reader's cell at that
// place, as text.
void InlineTexteLesen(TabellenmappeLeser& leser, int blatt, const QByteArray& teil)
{
    QXmlStreamReader xml(teil);
    int zeile = -1;
    int spalte = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const int r = Attribut(xml, u"r").toInt(&ok);
            // The row attribute is 1-based; without it, the row follows the previous one. Each row
            // starts its column count anew.
            zeile = ok && r > 0 ? r - 1 : zeile + 1;
            spalte = -1;
        } else if (xml.name() == u"c") {
            int z = 0;
            int s = 0;
            const QByteArray ref = Attribut(xml, u"r").toLatin1();
            // A cell without a readable reference takes the column after the previous cell.
            if (A1Adresse(std::string_view(ref.constData(), static_cast<size_t>(ref.size())), z, s))
                spalte = s;
            else
                ++spalte;
            if (Attribut(xml, u"t") != QLatin1String("inlineStr"))
                continue;
            // Walks the cell's children; anything but <is>, such as a formula, is skipped whole.
            while (xml.readNextStartElement()) {
                if (xml.name() != u"is") {
                    xml.skipCurrentElement();
                    continue;
                }
                const QString text = InlineText(xml);
                // Only cells that the reader hands out are written; zeile and spalte are 0-based
                // here.
                if (Tabellenmappe::Rohzelle* c = leser.Zelle(blatt, zeile + 1, spalte + 1)) {
                    c->art = Tabellenmappe::Rohzelle::Text;
                    c->text = text;
                }
            }
        }
    }
}

// The path from folder `ordner` to part `ziel` (both from the package root).
QString RelativerPfad(const QString& ordner, const QString& ziel)
{
    const QStringList von = ordner.split(u'/', Qt::SkipEmptyParts);
    const QStringList nach = ziel.split(u'/', Qt::SkipEmptyParts);
    qsizetype gemeinsam = 0;
    // The last segment of the target is a file name and never counts as a shared folder. Folder
    // "xl" to "xl/worksheets/sheet1.xml" shares one segment and gives "worksheets/sheet1.xml";
    // from the root folder "" the target "/xl/workbook.xml" gives "xl/workbook.xml".
    while (gemeinsam < von.size() && gemeinsam + 1 < nach.size() && von[gemeinsam] == nach[gemeinsam])
        ++gemeinsam;
    QStringList teile;
    for (qsizetype i = gemeinsam; i < von.size(); ++i)
        teile << QStringLiteral("..");
    teile << nach.mid(gemeinsam);
    return teile.join(u'/');
}

// A relationships part with every internal target that starts at the
// package root ("/xl/worksheets/sheet1.xml") made relative to the folder
// of the part it belongs to.
QByteArray ZieleRelativMachen(const QByteArray& rels, const QString& ordner)
{
    // Regular expressions over the raw text, so that everything outside the rewritten targets
    // stays byte for byte.
    static const QRegularExpression beziehung(QStringLiteral("<(?:[\\w.-]+:)?Relationship\\b[^>]*>"));
    static const QRegularExpression ziel(QStringLiteral("\\bTarget\\s*=\\s*([\"'])(/[^\"']*)\\1"));
    static const QRegularExpression extern_(QStringLiteral("\\bTargetMode\\s*=\\s*[\"']External[\"']"));
    const QString text = QString::fromUtf8(rels);
    QString neu;
    qsizetype bis = 0;
    QRegularExpressionMatchIterator it = beziehung.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString element = m.captured();
        const QRegularExpressionMatch z = ziel.match(element);
        // External targets such as web addresses, and relationships without a rooted target, stay
        // as they are.
        if (!z.hasMatch() || extern_.match(element).hasMatch())
            continue;
        // The text since the last change up to the start of the path is copied, then the rewritten
        // path follows; bis moves past the old path.
        neu += QStringView(text).mid(bis, m.capturedStart() + z.capturedStart(2) - bis);
        neu += RelativerPfad(ordner, z.captured(2));
        bis = m.capturedStart() + z.capturedEnd(2);
    }
    // Nothing rewritten: the original bytes are returned, so the caller sees no change.
    if (bis == 0)
        return rels;
    neu += QStringView(text).mid(bis);
    return neu.toUtf8();
}

// A part as read by the library, without the NUL byte it appends.
QByteArray Teil(const orcus::zip_archive& archiv, std::string_view name)
{
    std::vector<unsigned char> puffer;
    // A part that cannot be read gives an empty array.
    if (!archiv.read_file_entry(name, puffer))
        return {};
    if (!puffer.empty() && puffer.back() == 0)
        puffer.pop_back();
    return QByteArray(reinterpret_cast<const char*>(puffer.data()), static_cast<qsizetype>(puffer.size()));
}

// The library that reads the package resolves every relationship target
// relative to the naming part, also one that starts at the package root as
// Python's openpyxl (and pandas on top of it) writes them, and then finds
// no sheets. Such a package is handed over with relative targets; an empty
// result means it needs no change.
QByteArray ZieleRelativ(const QByteArray& daten)
{
    orcus::zip_archive_stream_blob strom(reinterpret_cast<const uint8_t*>(daten.constData()),
                                         static_cast<size_t>(daten.size()));
    orcus::zip_archive archiv(&strom);
    archiv.load();
    std::vector<std::pair<QByteArray, QByteArray>> teile;
    bool geaendert = false;
    // The first pass reads only relationship parts and checks whether any changes; only then does
    // the second pass read every part and keep them, the rewritten ones included.
    for (const bool alle : {false, true}) {
        for (size_t i = 0; i < archiv.get_file_entry_count(); ++i) {
            const std::string_view name = archiv.get_file_entry_name(i);
            const QString pfad = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            const qsizetype rels = pfad.lastIndexOf(QLatin1String("_rels/"));
            const bool beziehungen = rels >= 0 && pfad.endsWith(QLatin1String(".rels"));
            if (!alle && !beziehungen)
                continue;
            QByteArray inhalt = Teil(archiv, name);
            if (beziehungen) {
                // The folder of the part the relationships belong to: "xl/_rels/workbook.xml.rels"
                // gives "xl", and "_rels/.rels" gives the root "".
                const QByteArray neu = ZieleRelativMachen(inhalt, pfad.left(std::max<qsizetype>(rels - 1, 0)));
                geaendert = geaendert || neu != inhalt;
                inhalt = neu;
            }
            if (alle)
                teile.emplace_back(QByteArray(name.data(), static_cast<qsizetype>(name.size())), inhalt);
        }
        if (!geaendert)
            return {};
    }
    // All parts, under their own names, packed into a new archive.
    return ZipGespeichert(teile);
}

} // namespace

// Reads the package once through the library, with targets made relative when needed, and then
// takes the inline strings from the sheet parts. Both passes use the same bytes, so sheet paths
// match what the library saw.
void XlsxLesen(TabellenmappeLeser& leser, const QByteArray& paket)
{
    const QByteArray repariert = ZieleRelativ(paket);
    const QByteArray& daten = repariert.isEmpty() ? paket : repariert;
    {
        // The library fills the reader's cells through the factory during read_stream.
        Fabrik fabrik(leser);
        orcus::orcus_xlsx filter(&fabrik);
        filter.read_stream(std::string_view(daten.constData(), static_cast<size_t>(daten.size())));
    }
    const QStringList pfade = Blattpfade(daten);
    // The i-th path belongs to the i-th sheet the factory appended, which is sheet number i + 1;
    // paths beyond the reader's sheet count are left alone.
    for (qsizetype i = 0; i < pfade.size() && i < leser.Blattanzahl(); ++i) {
        QByteArray teil;
        // Sheets without any "inlineStr" in their bytes are not parsed at all.
        if (leser.BlattGewaehlt(static_cast<int>(i) + 1) && ZipTeil(daten, pfade[i].toStdString(), teil)
            && teil.contains("inlineStr"))
            InlineTexteLesen(leser, static_cast<int>(i) + 1, teil);
    }
}
