#include "files/clsXML.h"

#include "core/Dateipruefung.h"
#include "core/Meldungen.h"
#include "files/Dateiformat.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// An element while it is open: where its content starts and which part of
// the content came from "<BR/>" (those line breaks are never trimmed).
struct OffenesElement
{
    int Knoten = 0;
    QStringView Tag; // the name as written, for the usual exact closing tag
    QString Inhalt;
    qsizetype ErsterUmbruch = -1;
    qsizetype UmbruchEnde = -1;
};

// The trimmed content; references are resolved by the caller.
QString Getrimmt(const OffenesElement& e)
{
    const QString& s = e.Inhalt;
    qsizetype a = 0;
    const qsizetype schutzAnfang = e.ErsterUmbruch < 0 ? s.size() : e.ErsterUmbruch;
    while (a < schutzAnfang && Dateiformat::IstLeerraum(s[a]))
        ++a;
    qsizetype b = s.size();
    const qsizetype schutzEnde = std::max(e.UmbruchEnde, a);
    while (b > schutzEnde && Dateiformat::IstLeerraum(s[b - 1]))
        --b;
    return (a == 0 && b == s.size()) ? s : s.mid(a, b - a);
}

constexpr size_t kNamenspruefungen = 1024;

// A check number of an element name in upper case: equal names give equal
// numbers.
size_t Namenspruefung(QStringView name)
{
    uint32_t h = 2166136261u;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h % kNamenspruefungen;
}

// The same for the name of a tag as clsXML::NameAusTag makes it (blanks
// trimmed, cut at a blank and after 256 characters, upper case), without
// making it a string.
size_t NamenspruefungAusTag(QStringView tag)
{
    tag = tag.trimmed();
    qsizetype ende = 0;
    while (ende < tag.size() && !Dateiformat::IstLeerraum(tag[ende]))
        ++ende;
    tag = tag.left(std::min<qsizetype>(ende, 256));
    if (!std::all_of(tag.begin(), tag.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return Namenspruefung(clsXML::Gross(tag));
    uint32_t h = 2166136261u;
    for (const QChar c : tag) {
        const char16_t z = c.unicode();
        h ^= (z >= u'a' && z <= u'z') ? static_cast<char16_t>(z - 32) : z;
        h *= 16777619u;
    }
    return h % kNamenspruefungen;
}

// Length of a line-break tag at pos ("<BR/>", "<BR />" or "<BR>", any case), 0 otherwise.
qsizetype Umbruchtag(QStringView text, qsizetype pos)
{
    static const QLatin1String formen[] = {QLatin1String("<BR/>"), QLatin1String("<BR />"), QLatin1String("<BR>")};
    for (const QLatin1String& f : formen) {
        if (text.mid(pos, f.size()).compare(f, Qt::CaseInsensitive) == 0)
            return f.size();
    }
    return 0;
}

}

QString clsXML::Gross(QStringView name)
{
    return name.toString().toUpper();
}

QString clsXML::NameAusTag(QStringView tag)
{
    // Attributes (which the format does not have) must not spoil the name.
    tag = tag.trimmed();
    qsizetype ende = 0;
    while (ende < tag.size() && !Dateiformat::IstLeerraum(tag[ende]))
        ++ende;
    // Bounded, so that matching a closing tag never costs more than this.
    tag = tag.left(std::min<qsizetype>(ende, 256));
    QString name;
    if (std::all_of(tag.begin(), tag.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        // The usual case, and far quicker than the full case mapping.
        name.resize(tag.size());
        for (qsizetype i = 0; i < tag.size(); ++i) {
            const char16_t c = tag[i].unicode();
            name[i] = QChar(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
        }
    } else {
        name = Gross(tag);
    }
    auto it = m_namen.constFind(name);
    if (it != m_namen.constEnd())
        return it.value();
    if (m_namen.size() < 10000)
        m_namen.insert(name, name);
    return name;
}

void clsXML::Reset()
{
    m_knoten.clear();
    m_knoten.emplace_back();
    m_namen.clear();
    m_status = Status::Leer;
    m_gekuerzt = false;
}

QString clsXML::ErstesElement(QStringView text)
{
    qsizetype pos = 0;
    while (true) {
        const qsizetype lt = text.indexOf(u'<', pos);
        if (lt < 0)
            return {};
        const qsizetype gt = text.indexOf(u'>', lt + 1);
        if (gt < 0)
            return {};
        QStringView tag = text.mid(lt + 1, gt - lt - 1);
        pos = gt + 1;
        if (tag.isEmpty() || tag[0] == u'?' || tag[0] == u'!' || tag[0] == u'/')
            continue;
        if (tag.endsWith(u'/'))
            tag.chop(1);
        clsXML x;
        return x.NameAusTag(tag);
    }
}

int clsXML::Kind(int knoten, const QString& name) const
{
    for (int k : Kinder(knoten)) {
        if (Name(k) == name)
            return k;
    }
    return 0;
}

bool clsXML::LiesXML(const QString& datei, Meldungen& meldungen)
{
    return Lesen(datei, &meldungen);
}

bool clsXML::LiesXML(const QString& datei)
{
    return Lesen(datei, nullptr);
}

bool clsXML::Lesen(const QString& datei, Meldungen* meldungen)
{
    // Only a plain file is read: a pipe would hold the reader for ever, a
    // device would never end.
    const Pfadart art = PfadartVon(datei);
    if (art == Pfadart::Datei && QFileInfo(datei).size() > kMaxDateigroesse) {
        m_status = Status::ZuGross;
        return false;
    }
    QFile f(datei);
    QByteArray bytes;
    bool gelesen = art == Pfadart::Datei && DateiOhneWartenOeffnen(f, kMaxDateigroesse);
    if (gelesen) {
        bytes = f.readAll();
        gelesen = f.error() == QFileDevice::NoError;
    }
    if (!gelesen) {
        if (meldungen) {
            QString text = QCoreApplication::translate("Dokumentdatei", "Fehler beim Einlesen der XML-Datei");
            if (art == Pfadart::Sonderdatei)
                text += QStringLiteral("\n\n") + DateiLesbar(datei, kMaxDateigroesse);
            meldungen->Dateifehler(text);
        }
        m_status = Status::NichtLesbar;
        return false;
    }
    LiesText(Dateiformat::Dekodieren(bytes));
    return true;
}

void clsXML::LiesText(const QString& text)
{
    Reset();
    const qsizetype n = text.size();
    const QStringView t(text);
    qsizetype pos = 0;
    std::vector<OffenesElement> offen;
    // How many open elements have a name of each check number: a closing
    // tag whose name no open element can have is skipped at once, without
    // making its name a string, so that a flood of stray closing tags costs
    // little more than reading it.
    std::array<uint16_t, kNamenspruefungen> offeneNamen{};
    bool wurzelGelesen = false;
    bool abgebrochen = false;

    auto anhaengen = [&](OffenesElement& e, QStringView stueck) {
        const qsizetype platz = kMaxInhalt - e.Inhalt.size();
        if (stueck.size() > platz) {
            stueck = stueck.first(std::max<qsizetype>(platz, 0));
            m_gekuerzt = true;
        }
        e.Inhalt += stueck;
    };
    auto oeffnen = [&](OffenesElement&& e) {
        ++offeneNamen[Namenspruefung(m_knoten[static_cast<size_t>(e.Knoten)].Name)];
        offen.push_back(std::move(e));
    };

    auto neuerKnoten = [&](QStringView tag) {
        Knoten k;
        k.Name = NameAusTag(tag.endsWith(u'/') ? tag.chopped(1) : tag);
        m_knoten.push_back(std::move(k));
        return static_cast<int>(m_knoten.size()) - 1;
    };
    auto schliessen = [&]() {
        OffenesElement& e = offen.back();
        Knoten& k = m_knoten[static_cast<size_t>(e.Knoten)];
        k.Inhalt = Getrimmt(e);
        if (k.Inhalt.contains(QLatin1String("&#"))) {
            k.Roh = k.Inhalt;
            k.Inhalt = Dateiformat::ReferenzenAufloesen(k.Roh);
        }
        --offeneNamen[Namenspruefung(k.Name)];
        offen.pop_back();
    };

    while (pos < n) {
        if (offen.empty()) {
            if (wurzelGelesen)
                break; // whatever follows the root carries nothing
            const qsizetype lt = text.indexOf(u'<', pos);
            if (lt < 0)
                break;
            const qsizetype gt = text.indexOf(u'>', lt + 1);
            if (gt < 0)
                break;
            const QStringView tag = t.mid(lt + 1, gt - lt - 1);
            pos = gt + 1;
            if (tag.isEmpty() || tag[0] == u'?' || tag[0] == u'!' || tag[0] == u'/')
                continue;
            OffenesElement e;
            e.Knoten = neuerKnoten(tag);
            e.Tag = tag;
            wurzelGelesen = true;
            if (!tag.endsWith(u'/'))
                oeffnen(std::move(e));
            continue;
        }

        OffenesElement& e = offen.back();
        const qsizetype lt = text.indexOf(u'<', pos);
        if (lt < 0) {
            anhaengen(e, t.mid(pos));
            pos = n;
            break;
        }
        anhaengen(e, t.mid(pos, lt - pos));
        if (lt + 1 < n && text[lt + 1] == u'<') {
            anhaengen(e, u"<");
            pos = lt + 2;
            continue;
        }
        if (const qsizetype laenge = Umbruchtag(t, lt); laenge > 0) {
            if (e.ErsterUmbruch < 0)
                e.ErsterUmbruch = e.Inhalt.size();
            anhaengen(e, u"\r\n");
            e.UmbruchEnde = e.Inhalt.size();
            pos = lt + laenge;
            continue;
        }
        const qsizetype gt = text.indexOf(u'>', lt + 1);
        if (gt < 0) {
            pos = n; // the text ends inside a tag
            break;
        }
        const QStringView tag = t.mid(lt + 1, gt - lt - 1);
        pos = gt + 1;
        if (tag.isEmpty() || tag[0] == u'?' || tag[0] == u'!')
            continue;
        if (tag[0] == u'/') {
            if (tag.mid(1) == e.Tag) {
                schliessen();
                continue;
            }
            if (offeneNamen[NamenspruefungAusTag(tag.mid(1))] == 0)
                continue; // a closing tag of nothing open is skipped
            const QString name = NameAusTag(tag.mid(1));
            // The element itself or one it lies in: everything up to there ends.
            for (size_t i = offen.size(); i-- > 0;) {
                if (m_knoten[static_cast<size_t>(offen[i].Knoten)].Name == name) {
                    while (offen.size() > i)
                        schliessen();
                    break;
                }
            }
            continue; // a closing tag of nothing open is skipped
        }
        if (static_cast<int>(offen.size()) >= kMaxTiefe || Anzahl() >= kMaxKnoten) {
            abgebrochen = true;
            break;
        }
        const int kind = neuerKnoten(tag);
        m_knoten[static_cast<size_t>(e.Knoten)].Kinder.push_back(kind);
        if (tag.endsWith(u'/'))
            continue; // <Name/>: an empty element
        OffenesElement neu;
        neu.Knoten = kind;
        neu.Tag = tag;
        oeffnen(std::move(neu));
    }

    const bool vollstaendig = wurzelGelesen && offen.empty() && !abgebrochen;
    while (!offen.empty())
        schliessen();
    if (!wurzelGelesen)
        m_status = Status::Unvollstaendig;
    else
        m_status = vollstaendig ? Status::Gelesen : Status::Unvollstaendig;
}
