/*
 * Shows the stored edit history of a shared plan, newest first, with filters by territory, planner
 * and time span, and can open the state after a chosen edit as a new variant. Nachladen fetches
 * edits newer than m_bis from the plan store and appends them to m_aenderungen. FilterFuellen then
 * rebuilds the filter boxes from that collection, and Anzeigen rebuilds the list through
 * Verlaufsfilter. Session and history signals all go through NachladenSpaeter, which merges a
 * burst of them into one reload. On a document switch, m_dokWeg is set and the dialog closes,
 * after which nothing reads m_dok.
 */
#include "ui/frmPlanverlauf.h"
#include "ui/Reglername.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "files/clsVerlauf.h"
#include "store/Plansitzung.h"
#include "store/Planverlauf.h"
#include "territories/clsGebiete.h"
#include "ui/Hauptfenster.h"
#include "ui/Hilfe.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

namespace {

// The order matches the header labels; kVerlaufsspalten is the column count.
enum Verlaufsspalte { kSpNr, kSpZeit, kSpPlaner, kSpArt, kSpName, kSpGebiete, kVerlaufsspalten };

// More territories than this are named in the tooltip only.
constexpr int kVerlaufGebieteInDerZeile = 6;

const QString kVerlaufZeitformat = QStringLiteral("dd.MM.yyyy HH:mm");

} // namespace

frmPlanverlauf::frmPlanverlauf(Hauptfenster& fenster, clsDokument& dok, Plansitzung& sitzung)
    : QDialog(fenster.Widget())
    , m_f(fenster)
    , m_dok(&dok)
    , m_sitzung(&sitzung)
{
    setObjectName(QStringLiteral("frmPlanverlauf"));
    setWindowTitle(tr("Verlauf des Plans"));
    HilfethemaSetzen(this, QStringLiteral("datenbank-verlauf"));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(
        tr("Alle Änderungen aller Planer am Plan „%1“, die neuesten zuerst.").arg(sitzung.Adresse().Plan), this);
    kopf->setWordWrap(true);
    layout->addWidget(kopf);

    // The filters.
    auto* filter = new QGridLayout;
    auto* lblGebiet = new QLabel(tr("&Gebiet:"), this);
    cboGebiet = Benannt(new QComboBox(this), "cboGebiet");
    cboGebiet->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblGebiet->setBuddy(cboGebiet);
    auto* lblPlaner = new QLabel(tr("&Planer:"), this);
    cboPlaner = Benannt(new QComboBox(this), "cboPlaner");
    cboPlaner->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblPlaner->setBuddy(cboPlaner);
    chkVon = Benannt(new QCheckBox(tr("&von"), this), "chkVon");
    dtpVon = Benannt(new QDateTimeEdit(this), "dtpVon");
    chkBis = Benannt(new QCheckBox(tr("&bis"), this), "chkBis");
    dtpBis = Benannt(new QDateTimeEdit(this), "dtpBis");
    for (QDateTimeEdit* e : {dtpVon, dtpBis}) {
        e->setDisplayFormat(kVerlaufZeitformat);
        e->setCalendarPopup(true);
        e->setDateTime(QDateTime::currentDateTime());
        e->setEnabled(false);
    }
    chkVon->setToolTip(tr("Nur Änderungen ab diesem Zeitpunkt zeigen"));
    chkBis->setToolTip(tr("Nur Änderungen bis zu diesem Zeitpunkt (einschließlich dieser Minute) zeigen"));
    filter->addWidget(lblGebiet, 0, 0);
    filter->addWidget(cboGebiet, 0, 1);
    filter->addWidget(lblPlaner, 0, 2);
    filter->addWidget(cboPlaner, 0, 3);
    filter->addWidget(chkVon, 1, 0);
    filter->addWidget(dtpVon, 1, 1);
    filter->addWidget(chkBis, 1, 2);
    filter->addWidget(dtpBis, 1, 3);
    filter->setColumnStretch(4, 1);
    layout->addLayout(filter);

    lstAenderungen = Benannt(new QTreeWidget(this), "lstAenderungen");
    lstAenderungen->setColumnCount(kVerlaufsspalten);
    lstAenderungen->setHeaderLabels({tr("Nr."), tr("Zeit"), tr("Planer"), tr("Art"), tr("Änderung"), tr("Gebiete")});
    lstAenderungen->setRootIsDecorated(false);
    lstAenderungen->setUniformRowHeights(true);
    lstAenderungen->setAllColumnsShowFocus(true);
    lstAenderungen->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* koepfe = lstAenderungen->header();
    koepfe->setStretchLastSection(true);
    // Every column before the territories column sizes to its contents; the last one takes the
    // remaining width.
    for (int s = kSpNr; s < kSpGebiete; ++s)
        koepfe->setSectionResizeMode(s, QHeaderView::ResizeToContents);
    lstAenderungen->setMinimumSize(760, 220);
    layout->addWidget(lstAenderungen, 1);

    lblStatus = Benannt(new QLabel(this), "lblStatus");
    lblStatus->setWordWrap(true);
    layout->addWidget(lblStatus);
    auto* hinweis = Benannt(new QLabel(this), "lblHinweis");
    hinweis->setWordWrap(true);
    hinweis->hide();
    layout->addWidget(hinweis);

    auto* knoepfe = new QDialogButtonBox(this);
    cmdAlsVariante = Benannt(knoepfe->addButton(tr("Als Variante ö&ffnen"), QDialogButtonBox::ActionRole),
                             "cmdAlsVariante");
    cmdAlsVariante->setToolTip(tr("Den Stand des Plans nach der gewählten Änderung als neue Variante des Dokuments "
                                  "anlegen, um ihn mit dem heutigen Plan zu vergleichen"));
    cmdSchliessen = Benannt(knoepfe->addButton(tr("&Schließen"), QDialogButtonBox::RejectRole), "cmdSchliessen");
    layout->addWidget(knoepfe);

    connect(cmdAlsVariante, &QPushButton::clicked, this, &frmPlanverlauf::AlsVarianteOeffnen);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    connect(cboGebiet, &QComboBox::currentIndexChanged, this, &frmPlanverlauf::Anzeigen);
    connect(cboPlaner, &QComboBox::currentIndexChanged, this, &frmPlanverlauf::Anzeigen);
    connect(chkVon, &QCheckBox::toggled, this, [this](bool an) {
        dtpVon->setEnabled(an);
        Anzeigen();
    });
    connect(chkBis, &QCheckBox::toggled, this, [this](bool an) {
        dtpBis->setEnabled(an);
        Anzeigen();
    });
    connect(dtpVon, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (chkVon->isChecked())
            Anzeigen();
    });
    connect(dtpBis, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (chkBis->isChecked())
            Anzeigen();
    });
    connect(lstAenderungen, &QTreeWidget::currentItemChanged, this, &frmPlanverlauf::KnoepfePruefen);

    // The list follows the plan: the others' edits as they are read in,
    // the planner's own steps (and undo) as they go to the store, and the
    // connection coming back.
    connect(&sitzung, &Plansitzung::FremdeAenderung, this, &frmPlanverlauf::NachladenSpaeter);
    connect(&sitzung, &Plansitzung::VerbindungGeaendert, this, &frmPlanverlauf::NachladenSpaeter);
    connect(&clsVerlauf::Von(dok), &clsVerlauf::Geaendert, this, &frmPlanverlauf::NachladenSpaeter);
    // m_dokWeg is set before closing, so a reload or button check still pending afterwards leaves
    // the old document alone.
    m_f.BeiDokumentwechsel(this, [this] {
        m_dokWeg = true;
        close();
    });

    Nachladen();
    // The newest change is selected first, so "Als Variante öffnen" can be enabled from the start.
    lstAenderungen->setCurrentItem(lstAenderungen->topLevelItem(0));
    KnoepfePruefen();
}

void frmPlanverlauf::NachladenSpaeter()
{
    // At most one reload is queued; signals arriving before it runs are covered by that same
    // reload.
    if (m_nachladenGeplant)
        return;
    m_nachladenGeplant = true;
    // The timer is tied to the dialog, so it cannot fire after the dialog has been deleted.
    QTimer::singleShot(0, this, [this] {
        m_nachladenGeplant = false;
        Nachladen();
    });
}

void frmPlanverlauf::Nachladen()
{
    if (!m_sitzung || m_dokWeg)
        return;
    Planabgleich& abgleich = m_sitzung->Abgleich();
    // While offline nothing is fetched: the list keeps the changes read so far, and the message
    // appears above the status line.
    if (!m_sitzung->Online() || !abgleich.Verbunden()) {
        m_fehler = tr("Die Verbindung zur Plan-Datenbank ist unterbrochen. Die Liste zeigt die Änderungen, die bis "
                      "dahin gelesen waren.");
    } else {
        QString fehler;
        // Only edits after m_bis, the highest Stand read so far, are requested, so each reload
        // appends just the new ones. The code treats the vector as oldest first: Anzeigen walks it
        // backwards, and FilterFuellen takes front and back as the first and last edit.
        std::optional<std::vector<Gespeicherteaenderung>> neu = abgleich.Ablage().Abholen(abgleich.Plan(), m_bis,
                                                                                          &fehler, false);
        if (!neu) {
            // The older changes stay listed; the message remains until a later read succeeds.
            m_fehler = tr("Der Verlauf konnte nicht gelesen werden:\n%1").arg(fehler);
        } else {
            m_fehler.clear();
            for (Gespeicherteaenderung& a : *neu) {
                m_bis = std::max(m_bis, a.Stand);
                m_aenderungen.push_back(std::move(a));
            }
        }
        // The session's notifications that came in while this query waited
        // for its answer are already read from the connection: the session
        // looks at them once control is back.
        QTimer::singleShot(0, m_sitzung.data(), [s = m_sitzung] {
            if (s)
                s->Empfangen();
        });
    }
    FilterFuellen();
    Anzeigen();
}

QString frmPlanverlauf::Gebietsname(int nr) const
{
    // After a document switch, no lookup is made and the number-based name is used.
    if (m_sitzung && !m_dokWeg) {
        if (const clsGebiet* g = m_dok->Gebiete().ItemNr(nr)) {
            const QString name = g->Bezeichnung().trimmed();
            if (!name.isEmpty())
                return name;
        }
    }
    // A territory deleted since, or one without a name.
    return tr("Gebiet %1").arg(nr);
}

void frmPlanverlauf::FilterFuellen()
{
    std::set<int> gebiete;
    std::set<QString> planer;
    for (const Gespeicherteaenderung& a : m_aenderungen) {
        for (const int nr : a.Gebiete) {
            // Territory numbers of 0 or less are skipped, here and in Anzeigen.
            if (nr > 0)
                gebiete.insert(nr);
        }
        planer.insert(a.Wer);
    }
    // German, case-insensitive and numeric ordering, so "Gebiet 2" sorts before "Gebiet 10".
    QCollator sortierung(QLocale(QLocale::German, QLocale::Germany));
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    sortierung.setNumericMode(true);

    // Territories by name; the choice stays with its territory.
    std::vector<std::pair<QString, int>> namen;
    for (const int nr : gebiete)
        namen.emplace_back(Gebietsname(nr), nr);
    // The set already orders by number, so the stable sort keeps territories with equal names in
    // number order.
    std::stable_sort(namen.begin(), namen.end(),
                     [&](const auto& a, const auto& b) { return sortierung.compare(a.first, b.first) < 0; });
    // The chosen territory is remembered by number and found again after the rebuild; if it is
    // gone, findData gives -1 and the box falls back to "(alle Gebiete)". Signals stay blocked, so
    // the rebuild does not trigger Anzeigen, which Nachladen calls afterwards.
    const int gebiet = cboGebiet->currentData().toInt();
    cboGebiet->blockSignals(true);
    cboGebiet->clear();
    cboGebiet->addItem(tr("(alle Gebiete)"), 0);
    for (const auto& [name, nr] : namen)
        cboGebiet->addItem(name, nr);
    cboGebiet->setCurrentIndex(std::max(0, cboGebiet->findData(gebiet)));
    cboGebiet->blockSignals(false);

    QStringList leute(planer.begin(), planer.end());
    std::sort(leute.begin(), leute.end(),
              [&](const QString& a, const QString& b) { return sortierung.compare(a, b) < 0; });
    const QString wer = cboPlaner->currentData().toString();
    cboPlaner->blockSignals(true);
    cboPlaner->clear();
    cboPlaner->addItem(tr("(alle Planer)"), QString());
    for (const QString& name : leute)
        cboPlaner->addItem(name, name);
    cboPlaner->setCurrentIndex(std::max(0, cboPlaner->findData(wer)));
    cboPlaner->blockSignals(false);

    // A time bound not in use follows the history: from its first edit to its last.
    if (!m_aenderungen.empty()) {
        // The blocker keeps the date box from re-running Anzeigen while FilterFuellen is still
        // rebuilding.
        if (!chkVon->isChecked()) {
            const QSignalBlocker stumm(dtpVon);
            dtpVon->setDateTime(m_aenderungen.front().Wann.toLocalTime());
        }
        if (!chkBis->isChecked()) {
            const QSignalBlocker stumm(dtpBis);
            dtpBis->setDateTime(m_aenderungen.back().Wann.toLocalTime());
        }
    }
}

void frmPlanverlauf::Anzeigen()
{
    Verlaufsfilter filter;
    filter.Gebiet = cboGebiet->currentData().toInt();
    filter.Wer = cboPlaner->currentData().toString();
    // The boxes show minutes: "von" from the start of its minute, "bis" to its end.
    const auto minute = [](const QDateTime& t) {
        QDateTime m = t;
        m.setTime(QTime(t.time().hour(), t.time().minute()));
        return m;
    };
    if (chkVon->isChecked())
        filter.Von = minute(dtpVon->dateTime());
    if (chkBis->isChecked())
        filter.Bis = minute(dtpBis->dateTime()).addMSecs(59999);

    // clear() drops the current row, so the selected Stand is read first and its row is selected
    // again if it still passes the filter.
    const qint64 gewaehlt = GewaehlterStand();
    lstAenderungen->clear();
    QTreeWidgetItem* wieder = nullptr;
    int gezeigt = 0;
    for (auto it = m_aenderungen.rbegin(); it != m_aenderungen.rend(); ++it) {
        const Gespeicherteaenderung& a = *it;
        if (!filter.Passt(a))
            continue;
        QStringList gebiete;
        for (const int nr : a.Gebiete) {
            if (nr > 0)
                gebiete << Gebietsname(nr);
        }
        QString gebieteText = gebiete.join(QStringLiteral(", "));
        // With 8 territories, the row names the first six and adds "und 2 weitere"; the tooltip
        // lists all eight.
        if (gebiete.size() > kVerlaufGebieteInDerZeile)
            gebieteText = tr("%1 und %2 weitere")
                              .arg(gebiete.mid(0, kVerlaufGebieteInDerZeile).join(QStringLiteral(", ")))
                              .arg(gebiete.size() - kVerlaufGebieteInDerZeile);
        auto* zeile = new QTreeWidgetItem(lstAenderungen);
        zeile->setText(kSpNr, QString::number(a.Stand));
        zeile->setTextAlignment(kSpNr, Qt::AlignRight | Qt::AlignVCenter);
        // GewaehlterStand reads the Stand back from here; 0 means no row is selected.
        zeile->setData(kSpNr, Qt::UserRole, a.Stand);
        zeile->setText(kSpZeit, a.Wann.toLocalTime().toString(kVerlaufZeitformat));
        zeile->setToolTip(kSpZeit, a.Wann.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        zeile->setText(kSpPlaner, a.Wer);
        zeile->setText(kSpArt, PlanaenderungsartText(a.Art));
        zeile->setText(kSpName, a.Name);
        zeile->setToolTip(kSpName, a.Name);
        zeile->setText(kSpGebiete, gebieteText);
        zeile->setToolTip(kSpGebiete, gebiete.join(QStringLiteral(", ")));
        if (a.Stand == gewaehlt)
            wieder = zeile;
        ++gezeigt;
    }
    if (wieder)
        lstAenderungen->setCurrentItem(wieder);
    const int alle = static_cast<int>(m_aenderungen.size());
    QString status;
    // The counts are those after filtering against the whole history, so 3 shown of 10 reads "3
    // von 10 Änderungen.". A pending error goes on the line above.
    if (gezeigt == alle)
        status = alle == 1 ? tr("Eine Änderung.") : tr("%1 Änderungen.").arg(alle);
    else
        status = tr("%1 von %2 Änderungen.").arg(gezeigt).arg(alle);
    if (!m_fehler.isEmpty())
        status = m_fehler + QLatin1Char('\n') + status;
    lblStatus->setText(status);
    KnoepfePruefen();
}

qint64 frmPlanverlauf::GewaehlterStand() const
{
    const QTreeWidgetItem* zeile = lstAenderungen->currentItem();
    return zeile ? zeile->data(kSpNr, Qt::UserRole).toLongLong() : 0;
}

void frmPlanverlauf::KnoepfePruefen()
{
    // The button needs a selected change, a live session, the document still open and online, and
    // a main window not in view-only mode.
    cmdAlsVariante->setEnabled(GewaehlterStand() > 0 && m_sitzung && !m_dokWeg && m_sitzung->Online()
                               && !m_f.NurAnzeige());
}

void frmPlanverlauf::AlsVarianteOeffnen()
{
    const qint64 stand = GewaehlterStand();
    if (stand <= 0 || !m_sitzung || m_dokWeg)
        return;
    // The edit is looked up by its Stand to pass its time along with it.
    const auto a = std::find_if(m_aenderungen.begin(), m_aenderungen.end(),
                                [stand](const Gespeicherteaenderung& g) { return g.Stand == stand; });
    if (a == m_aenderungen.end())
        return;
    const int nr = StandAlsVarianteOeffnen(*m_dok, stand, a->Wann, m_f.Anw.Meldung());
    // A result of 0 means no variant was created; the dialog then stays as it was.
    if (nr == 0)
        return;
    // The menus are refreshed because the document now has another variant.
    m_f.MenuesAktualisieren();
    auto* hinweis = findChild<QLabel*>(QStringLiteral("lblHinweis"));
    hinweis->setText(tr("Der Stand nach Änderung %1 ist jetzt die Variante „%2“. Mit „Vertrieb › Varianten "
                        "vergleichen“ sehen Sie, was sich seitdem geändert hat.")
                         .arg(stand)
                         .arg(m_dok->Varianten().Name(nr)));
    hinweis->show();
}

frmPlanverlauf* PlanverlaufZeigen(Hauptfenster& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    Plansitzung* sitzung = dok ? Plansitzung::Von(*dok) : nullptr;
    // A document without a plan session gets no history dialog, and nullptr is returned.
    if (!sitzung)
        return nullptr;
    // A visible history dialog is raised instead of opening a second one; closed ones are gone
    // through WA_DeleteOnClose.
    for (auto* d : f.Widget()->findChildren<frmPlanverlauf*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible()) {
            d->raise();
            d->activateWindow();
            return d;
        }
    }
    auto* fenster = new frmPlanverlauf(f, *dok, *sitzung);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->show();
    return fenster;
}
