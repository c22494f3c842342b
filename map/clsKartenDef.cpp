/*
 * Holds the country list and resolves countries both ways: a 1-based index gives a stored name or
 * code, and the leading letters of a text give back the index. The ISO code is fixed from a table
 * when a country is added. The option then only decides which stored form BezeichnungKurz returns.
 */
#include "map/clsKartenDef.h"

#include "core/clsOptions.h"

#include <array>
#include <utility>

QString clsKartenDef::IsoCode(const QString& kurz)
{
    static const std::array<std::pair<const char*, const char*>, 13> tabelle = {{
        {"D", "DE"},
        {"A", "AT"},
        {"L", "LU"},
        {"FL", "LI"},
        {"B", "BE"},
        {"F", "FR"},
        {"E", "ES"},
        {"P", "PT"},
        {"I", "IT"},
        {"SLO", "SI"},
        {"UK", "GB"},
        {"IRL", "IE"},
        {"H", "HU"},
    }};
    for (const auto& [k, iso] : tabelle) {
        if (kurz.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(iso);
    }
    // A short name not in the table, compared without case, serves as its own ISO code.
    return kurz;
}

int clsKartenDef::Add(const QString& bezeichnungKurz, const QString& bezeichnungLang)
{
    const QString kurz = bezeichnungKurz.trimmed();
    m_laender.push_back({kurz, bezeichnungLang.trimmed(), IsoCode(kurz)});
    return Count();
}

const clsKartenDef::Land* clsKartenDef::Eintrag(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return &m_laender[static_cast<size_t>(index - 1)];
}

QString clsKartenDef::BezeichnungKurz(int index) const
{
    const Land* l = Eintrag(index);
    if (!l)
        return {};
    return (m_options && m_options->LandISO) ? l->Iso : l->Kurz;
}

QString clsKartenDef::BezeichnungLang(int index) const
{
    const Land* l = Eintrag(index);
    return l ? l->Lang : QString();
}

QString clsKartenDef::ISO(int index) const
{
    const Land* l = Eintrag(index);
    return l ? l->Iso : QString();
}

QString clsKartenDef::Kurzname(int index) const
{
    const Land* l = Eintrag(index);
    return l ? l->Kurz : QString();
}

int clsKartenDef::index(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    auto zaehlt = [](QChar c) { return !c.isDigit() && c != u' ' && c != u'-'; };
    // The first character always counts. Characters 2 and 3 each join when they are neither a
    // digit, a blank nor a hyphen: "D-41516" gives "D", "SLO-1000" gives "SLO", and "DE41516"
    // gives "DE", which matches D through its ISO code.
    QString code(text[0]);
    if (text.size() > 1 && zaehlt(text[1]))
        code += text[1];
    if (text.size() > 2 && zaehlt(text[2]))
        code += text[2];
    for (int i = 1; i <= Count(); ++i) {
        const Land& l = m_laender[static_cast<size_t>(i - 1)];
        if (l.Kurz.compare(code, Qt::CaseInsensitive) == 0 || l.Iso.compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}
