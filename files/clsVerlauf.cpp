/*
 * Keeps the undo and redo history of one document as snapshots of its file text in parts, where
 * each step stores only the reverse difference of the parts it changed. Reports from the document
 * open a step, which closes on the next event loop turn or when the history is next queried.
 * Closing compares a fresh snapshot with m_aktuell, pushes the difference onto the undo deque and
 * clears the redo deque. Undo and redo apply a stored difference to m_aktuell, read only the
 * changed parts back into the document and push the opposite difference onto the other deque.
 * While a Verlaufsabgleich is set, closed steps, undo and redo go through it instead, and
 * m_wiederherstellen mutes the reports caused by the history's own writing.
 */
#include "files/clsVerlauf.h"

#include "document/Programmumgebung.h"
#include "core/clsOptions.h"
#include "files/Dokumentdatei.h"

#include <QTimer>
#include <algorithm>
#include <cstring>

namespace {
// Differences up to this size stay uncompressed: packing them costs more than it saves.
constexpr qsizetype kPackenAb = 4096;
}

clsVerlauf::clsVerlauf(clsDokument& dokument)
    : m_dok(dokument)
    , m_aktuell(DokumentTextInTeilen(dokument, &m_speicher))
{
    // The handle is kept so the destructor can unsubscribe, because the lambda captures this and
    // must not be called after destruction.
    m_meldung = m_dok.BeiAenderung([this](const Aenderung& was) { Gemeldet(was); });
}

clsVerlauf::~clsVerlauf()
{
    m_dok.AenderungAbmelden(m_meldung);
}

// If the document already carries a clsVerlauf, that one is returned; otherwise a new one is
// handed to the document, and the reference is taken before ownership moves.
clsVerlauf& clsVerlauf::Von(clsDokument& dokument)
{
    if (auto* v = dynamic_cast<clsVerlauf*>(dokument.Verlauf()))
        return *v;
    auto verlauf = std::make_unique<clsVerlauf>(dokument);
    clsVerlauf& ergebnis = *verlauf;
    dokument.SetVerlauf(std::move(verlauf));
    return ergebnis;
}

void clsVerlauf::Gemeldet(const Aenderung& aenderung)
{
    // Reports caused by the history's own reading would otherwise open a new step for every undo
    // or redo.
    if (m_wiederherstellen)
        return;
    const QString& was = aenderung.Name;
    const Aenderungsart art = aenderung.Alles ? Aenderungsart::Alles : aenderung.Art;
    // A new step starts with an empty list of kinds, and the check below adds each kind only once.
    if (!m_offen)
        m_offeneArten.clear();
    // A change of the section shown only (zoom, scrolling) is no kind of
    // edit another party needs to hear of.
    if (!aenderung.NurAnsicht && std::find(m_offeneArten.begin(), m_offeneArten.end(), art) == m_offeneArten.end())
        m_offeneArten.push_back(art);
    if (!m_offen) {
        m_offen = true;
        m_offenerName = was;
        // The step closes when control returns to the event loop: a command
        // that reports several times, or a drag, is one step.
        QTimer::singleShot(0, this, [this] { Abschliessen(); });
    } else if (!was.isEmpty()) {
        // The command reports last, after the setters it used: its name counts.
        m_offenerName = was;
    }
}

void clsVerlauf::Abschliessen()
{
    // Returns at once when no step is open, so the queries that call it first cost only this
    // check.
    if (!m_offen)
        return;
    m_offen = false;
    DokumentTextteile neu = DokumentTextInTeilen(m_dok, &m_speicher);
    const QString name = m_offenerName.isEmpty() ? tr("Bearbeiten") : m_offenerName;
    if (m_abgleich) {
        bool gleich = true;
        // With another party, a step whose parts all compare equal ends without being sent.
        for (int i = 0; i < kTextteile && gleich; ++i)
            gleich = neu.Teile[static_cast<size_t>(i)] == m_aktuell.Teile[static_cast<size_t>(i)];
        if (gleich)
            return;
        if (m_abgleich->Schritt(name, m_offeneArten, m_aktuell, neu)) {
            m_aktuell = std::move(neu);
        } else {
            // Refused: back to the state before the step.
            Lesen(m_aktuell, neu);
            m_wiederherstellen = true;
            m_dok.Bearbeitet(name);
            m_wiederherstellen = false;
        }
        emit Geaendert();
        return;
    }
    // The difference turns the new text back into the old one, so undo applies it to m_aktuell;
    // with no parts nothing changed, and the redo list is kept.
    Schritt schritt = Unterschied(name, neu, m_aktuell);
    if (schritt.Teile.empty())
        return;
    m_rueckgaengig.push_back(std::move(schritt));
    // Any new step makes the redo steps invalid.
    m_wiederholen.clear();
    m_aktuell = std::move(neu);
    Begrenzen();
    emit Geaendert();
}

size_t clsVerlauf::Schritt::Bytes() const
{
    // An estimate that counts the name as two bytes per UTF-16 unit and Mitte at its stored size,
    // which is the compressed size when packed.
    size_t bytes = sizeof(Schritt) + static_cast<size_t>(Name.size()) * 2;
    for (const Teilunterschied& t : Teile)
        bytes += sizeof(Teilunterschied) + static_cast<size_t>(t.Mitte.size());
    return bytes;
}

clsVerlauf::Schritt clsVerlauf::Unterschied(const QString& name, const DokumentTextteile& neuTeile,
                                            const DokumentTextteile& altTeile)
{
    Schritt s;
    s.Name = name;
    for (int i = 0; i < kTextteile; ++i) {
        const QByteArray& neu = neuTeile.Teile[static_cast<size_t>(i)];
        const QByteArray& alt = altTeile.Teile[static_cast<size_t>(i)];
        // The same buffer and size means the snapshot reused the part unchanged, so the byte
        // comparison is skipped.
        if (neu.constData() == alt.constData() && neu.size() == alt.size())
            continue; // the same part, kept from the last time
        const qsizetype kurz = std::min(neu.size(), alt.size());
        qsizetype anfang = 0;
        // Word by word, then byte by byte.
        while (anfang + 8 <= kurz && std::memcmp(neu.constData() + anfang, alt.constData() + anfang, 8) == 0)
            anfang += 8;
        while (anfang < kurz && neu[anfang] == alt[anfang])
            ++anfang;
        if (anfang == kurz && neu.size() == alt.size())
            continue;
        qsizetype ende = 0;
        // The suffix search is limited to what remains after the prefix, so the two never overlap.
        // Example: alt "abcXdef", neu "abcdef" gives kurz 6 and anfang 3; rest is 3 and ende
        // becomes 3, so Mitte is alt.mid(3, 1), which is "X".
        const qsizetype rest = kurz - anfang;
        while (ende < rest && neu[neu.size() - 1 - ende] == alt[alt.size() - 1 - ende])
            ++ende;
        Teilunterschied t;
        t.Teil = i;
        t.Anfang = anfang;
        t.Ende = ende;
        t.Mitte = alt.mid(anfang, alt.size() - anfang - ende);
        // Compression level 1 trades ratio for speed; Gepackt tells Anwenden to unpack the data.
        if (t.Mitte.size() > kPackenAb) {
            t.Mitte = qCompress(t.Mitte, 1);
            t.Gepackt = true;
        }
        s.Teile.push_back(std::move(t));
    }
    return s;
}

DokumentTextteile clsVerlauf::Anwenden(const Schritt& s, const DokumentTextteile& text)
{
    // Anfang and Ende count from the part in text, the state the step was made against, so only
    // that state gives the right result.
    DokumentTextteile ergebnis = text;
    for (const Teilunterschied& t : s.Teile) {
        const QByteArray& vorher = text.Teile[static_cast<size_t>(t.Teil)];
        const QByteArray mitte = t.Gepackt ? qUncompress(t.Mitte) : t.Mitte;
        QByteArray teil;
        teil.reserve(t.Anfang + mitte.size() + t.Ende);
        teil.append(vorher.constData(), t.Anfang);
        teil.append(mitte);
        teil.append(vorher.constData() + vorher.size() - t.Ende, t.Ende);
        ergebnis.Teile[static_cast<size_t>(t.Teil)] = std::move(teil);
    }
    return ergebnis;
}

bool clsVerlauf::KannRueckgaengig()
{
    Abschliessen();
    if (m_abgleich)
        return !m_abgleich->RueckgaengigNamen().isEmpty();
    return !m_rueckgaengig.empty();
}

bool clsVerlauf::KannWiederholen()
{
    Abschliessen();
    if (m_abgleich)
        return !m_abgleich->WiederholenNamen().isEmpty();
    return !m_wiederholen.empty();
}

QStringList clsVerlauf::RueckgaengigNamen()
{
    Abschliessen();
    if (m_abgleich)
        return m_abgleich->RueckgaengigNamen();
    QStringList namen;
    for (const Schritt& s : m_rueckgaengig)
        namen << s.Name;
    return namen;
}

QStringList clsVerlauf::WiederholenNamen()
{
    Abschliessen();
    if (m_abgleich)
        return m_abgleich->WiederholenNamen();
    QStringList namen;
    // The redo deque is reversed so the step redone next, at its back, comes first.
    for (auto it = m_wiederholen.rbegin(); it != m_wiederholen.rend(); ++it)
        namen << it->Name;
    return namen;
}

bool clsVerlauf::Gehen(std::deque<Schritt>& von, std::deque<Schritt>& nach)
{
    Abschliessen();
    if (von.empty())
        return false;
    // Copied because the step may only leave `von` after reading has succeeded.
    const Schritt s = von.back();
    DokumentTextteile ziel = Anwenden(s, m_aktuell);
    std::array<bool, kTextteile> geaendert{};
    for (const Teilunterschied& t : s.Teile)
        geaendert[static_cast<size_t>(t.Teil)] = true;
    {
        m_wiederherstellen = true;
        const bool ok = DokumentTextteileLesen(m_dok, ziel, geaendert, m_dok.App().Meldung(), &m_aenderung);
        m_wiederherstellen = false;
        if (!ok) {
            // What could be read stays; the state before is put back.
            m_wiederherstellen = true;
            // After a failed partial read the whole present text is read again, and Alles asks for
            // the whole picture to be redrawn; both deques stay unchanged.
            DokumentTextLesen(m_dok, m_aktuell.Ganz(), m_dok.App().Meldung());
            m_wiederherstellen = false;
            m_aenderung = Zuordnungsaenderung{{}, {}, true};
            return false;
        }
    }
    von.pop_back();
    // This difference turns ziel back into the old present, so the opposite direction can return
    // to it.
    nach.push_back(Unterschied(s.Name, ziel, m_aktuell));
    m_aktuell = std::move(ziel);
    // The state differs from the saved one; reported without a new step.
    m_wiederherstellen = true;
    m_dok.Bearbeitet(s.Name);
    m_wiederherstellen = false;
    emit Geaendert();
    return true;
}

bool clsVerlauf::Rueckgaengig()
{
    if (m_abgleich) {
        Abschliessen();
        const auto ziel = m_abgleich->Rueckgaengig(m_aktuell);
        // The other party picks the target text and name; Uebernehmen then reads it like an
        // outside change.
        return ziel && Uebernehmen(ziel->first, ziel->second);
    }
    return Gehen(m_rueckgaengig, m_wiederholen);
}

bool clsVerlauf::Wiederholen()
{
    if (m_abgleich) {
        Abschliessen();
        const auto ziel = m_abgleich->Wiederholen(m_aktuell);
        return ziel && Uebernehmen(ziel->first, ziel->second);
    }
    return Gehen(m_wiederholen, m_rueckgaengig);
}

bool clsVerlauf::Lesen(const DokumentTextteile& ziel, const DokumentTextteile& von)
{
    std::array<bool, kTextteile> geaendert{};
    bool etwas = false;
    for (int i = 0; i < kTextteile; ++i) {
        geaendert[static_cast<size_t>(i)] = ziel.Teile[static_cast<size_t>(i)] != von.Teile[static_cast<size_t>(i)];
        etwas = etwas || geaendert[static_cast<size_t>(i)];
    }
    // Reset before reading so a read that changes nothing reports no territories;
    // DokumentTextteileLesen fills it in otherwise.
    m_aenderung = Zuordnungsaenderung{{}, {}, false};
    if (!etwas)
        return true;
    m_wiederherstellen = true;
    const bool ok = DokumentTextteileLesen(m_dok, ziel, geaendert, m_dok.App().Meldung(), &m_aenderung);
    m_wiederherstellen = false;
    return ok;
}

bool clsVerlauf::Uebernehmen(const DokumentTextteile& neu, const QString& name)
{
    Abschliessen();
    if (!Lesen(neu, m_aktuell)) {
        m_wiederherstellen = true;
        DokumentTextLesen(m_dok, m_aktuell.Ganz(), m_dok.App().Meldung());
        m_wiederherstellen = false;
        m_aenderung = Zuordnungsaenderung{{}, {}, true};
        return false;
    }
    // As the writer gives it (the same state in the writer's own form).
    m_aktuell = DokumentTextInTeilen(m_dok, &m_speicher);
    // Local steps no longer fit the new text, so both deques are cleared.
    if (!m_abgleich) {
        m_rueckgaengig.clear();
        m_wiederholen.clear();
    }
    m_wiederherstellen = true;
    m_dok.Bearbeitet(name);
    m_wiederherstellen = false;
    emit Geaendert();
    return true;
}

void clsVerlauf::AbgleichSetzen(std::unique_ptr<Verlaufsabgleich> abgleich)
{
    // The pending step is closed first so it still goes to the old target.
    Abschliessen();
    m_abgleich = std::move(abgleich);
    m_rueckgaengig.clear();
    m_wiederholen.clear();
    m_aktuell = DokumentTextInTeilen(m_dok, &m_speicher);
    emit Geaendert();
}

bool clsVerlauf::GeheZu(int schritte)
{
    Abschliessen();
    const int jetzt = static_cast<int>(RueckgaengigNamen().size());
    // Example: with 5 undo and 2 redo steps, schritte 9 is clamped to 7 and gives two redos, while
    // schritte 3 gives two undos. The loops stop at the first failure.
    const int ziel = std::clamp(schritte, 0, jetzt + static_cast<int>(WiederholenNamen().size()));
    bool ok = true;
    for (int i = jetzt; i > ziel && ok; --i)
        ok = Rueckgaengig();
    for (int i = jetzt; i < ziel && ok; ++i)
        ok = Wiederholen();
    return ok;
}

void clsVerlauf::Leeren()
{
    // The open step is dropped without being closed, so the pending timer call finds m_offen false
    // and does nothing.
    m_offen = false;
    m_rueckgaengig.clear();
    m_wiederholen.clear();
    m_aktuell = DokumentTextInTeilen(m_dok, &m_speicher);
    emit Geaendert();
}

size_t clsVerlauf::Speicher() const
{
    size_t bytes = 0;
    for (const QByteArray& t : m_aktuell.Teile)
        bytes += static_cast<size_t>(t.size());
    for (const Schritt& s : m_rueckgaengig)
        bytes += s.Bytes();
    for (const Schritt& s : m_wiederholen)
        bytes += s.Bytes();
    return bytes;
}

void clsVerlauf::Begrenzen()
{
    const clsOptions& o = m_dok.App().Options();
    // At least one step and one megabyte are kept even when the options give zero or less.
    const size_t schritte = static_cast<size_t>(std::max(o.VerlaufSchritte, 1));
    const size_t budget = static_cast<size_t>(std::max(o.VerlaufMB, 1)) * 1024 * 1024;
    // Redo steps count toward the limit, but only the oldest undo steps are dropped.
    while (m_rueckgaengig.size() + m_wiederholen.size() > schritte && !m_rueckgaengig.empty())
        m_rueckgaengig.pop_front();
    // Speicher includes the present text, so a text above the budget on its own removes every undo
    // step.
    while (Speicher() > budget && !m_rueckgaengig.empty())
        m_rueckgaengig.pop_front();
}
