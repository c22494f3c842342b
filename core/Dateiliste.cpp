#include "core/Dateiliste.h"

#include "core/Dateipruefung.h"
#include "core/Einstellungen.h"

#include <QFileInfo>
#include <algorithm>

namespace {
const QString kAbschnitt = QStringLiteral("Dateiliste");

bool IstTrenner(QChar c)
{
    return c == u'/' || c == u'\\';
}
}

Dateiliste::Dateiliste(Einstellungen& speicher, QObject* parent)
    : QObject(parent)
    , m_speicher(speicher)
{
}

void Dateiliste::DateilisteLesen()
{
    m_dateien.clear();
    for (int k = 1; k <= kEintraege; ++k) {
        const QString pfad = m_speicher.Lesen(kAbschnitt, QString::number(k));
        if (!pfad.isEmpty() && !m_dateien.contains(pfad))
            m_dateien.append(pfad);
    }
    emit Geaendert();
}

void Dateiliste::DateilisteSpeichern() const
{
    for (int k = 1; k <= Count(); ++k)
        m_speicher.Schreiben(kAbschnitt, QString::number(k), m_dateien[k - 1]);
    m_speicher.Sichern();
}

void Dateiliste::DateilisteAktualisieren(const QString& dateiname)
{
    for (qsizetype i = m_dateien.size() - 1; i >= 0; --i) {
        // An address (a plan of the shared store) has no file to look for.
        if (m_dateien[i] == dateiname || (!IstAdresse(m_dateien[i]) && !QFileInfo::exists(m_dateien[i])))
            m_dateien.removeAt(i);
    }
    if (!dateiname.isEmpty())
        m_dateien.prepend(dateiname);
    while (m_dateien.size() > kEintraege)
        m_dateien.removeLast();
    emit Geaendert();
}

QString Dateiliste::Pfad(int k) const
{
    return Sichtbar(k) ? m_dateien[k - 1] : QString();
}

QString Dateiliste::Beschriftung(int k) const
{
    if (!Sichtbar(k))
        return {};
    QString pfad = PfadKuerzen(m_dateien[k - 1], kAnzeigeLaenge);
    pfad.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(k).arg(pfad);
}

QString PfadKuerzen(const QString& pfad, int laenge)
{
    QString p = pfad;
    while (p.size() > laenge) {
        // The first separator at or after the fifth character.
        qsizetype pos = -1;
        for (qsizetype i = 4; i < p.size(); ++i) {
            if (IstTrenner(p[i])) {
                pos = i;
                break;
            }
        }
        if (pos < 0)
            break;
        p = QStringLiteral("...") + p[pos] + p.mid(pos + 1);
    }
    if (p.size() > laenge)
        p = p.left(std::max(laenge - 3, 0)) + QStringLiteral("...");
    return p;
}
