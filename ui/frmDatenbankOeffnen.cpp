/*
 * Lets the user connect to a plan database and choose a plan to open. Verbinden checks the typed
 * connection, reads the plan list under a wait cursor, stores the connection in the settings and
 * fills the tree; m_gelistet holds the connection the shown list belongs to and is cleared with
 * the list. Adresse joins that connection with the selected plan's name, and Auswahlgeaendert uses
 * it to enable "Öffnen" and to make either it or "Verbinden" the default button. accept passes the
 * address to the caller's opener and closes only when that reports success; otherwise the error
 * line says why.
 */
#include "ui/frmDatenbankOeffnen.h"

#include "store/Planablage.h"
#include "ui/Datenbankverbindung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The busy pointer while the server is asked (a connection may take a few seconds).
struct Wartezeiger
{
    // The wait cursor is restored when the object leaves its scope, including on early return.
    Wartezeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartezeiger() { QApplication::restoreOverrideCursor(); }
};

} // namespace

frmDatenbankOeffnen::frmDatenbankOeffnen(Einstellungen& einstellungen, const QString& wer, Oeffner oeffnen,
                                         QWidget* eltern)
    : QDialog(eltern)
    , m_einstellungen(einstellungen)
    , m_wer(wer)
    , m_oeffner(std::move(oeffnen))
{
    setObjectName(QStringLiteral("frmDatenbankOeffnen"));
    setWindowTitle(tr("Aus Datenbank öffnen"));
    auto* layout = new QVBoxLayout(this);
    // The shared connection field supplies the label, the input and the hint that are laid out
    // here.
    const ::Verbindungsfeld feld(this, einstellungen);
    m_verbindung = feld.Feld;
    m_verbinden = new QPushButton(tr("&Verbinden"), this);
    m_verbinden->setObjectName(QStringLiteral("cmdVerbinden"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_verbindung, 1);
    zeile->addWidget(m_verbinden);
    layout->addWidget(feld.Beschriftung);
    layout->addLayout(zeile);
    layout->addWidget(feld.Hinweis);

    auto* planText = new QLabel(tr("&Pläne:"), this);
    m_plaene = new QTreeWidget(this);
    m_plaene->setObjectName(QStringLiteral("lstPlaene"));
    m_plaene->setRootIsDecorated(false);
    m_plaene->setAllColumnsShowFocus(true);
    m_plaene->setHeaderLabels({tr("Plan"), tr("Angelegt von"), tr("Änderungen"), tr("In Bearbeitung von")});
    m_plaene->header()->setStretchLastSection(true);
    m_plaene->setMinimumHeight(160);
    planText->setBuddy(m_plaene);
    layout->addWidget(planText);
    layout->addWidget(m_plaene, 1);
    m_fehler = Fehlerzeile(this);
    layout->addWidget(m_fehler);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_oeffnen = knoepfe->button(QDialogButtonBox::Ok);
    m_oeffnen->setText(tr("Ö&ffnen"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    layout->addWidget(knoepfe);
    // Enter in the connection field connects; once a plan is chosen it opens it.
    m_oeffnen->setAutoDefault(false);
    m_verbinden->setDefault(true);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &frmDatenbankOeffnen::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_verbinden, &QPushButton::clicked, this, [this] { Verbinden(); });
    connect(m_plaene, &QTreeWidget::itemSelectionChanged, this, &frmDatenbankOeffnen::Auswahlgeaendert);
    // Enter in the list presses the default button, which is "Öffnen" once a plan is chosen.
    connect(m_plaene, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(m_verbindung, &QLineEdit::textEdited, this, [this] {
        // Another connection: the list no longer belongs to it.
        m_plaene->clear();
        m_gelistet.clear();
        m_verbinden->setDefault(true);
        Auswahlgeaendert();
    });
    Auswahlgeaendert();
    // The dialog starts at least 620 by 400 pixels.
    resize(sizeHint().expandedTo(QSize(620, 400)));
}

bool frmDatenbankOeffnen::Verbinden()
{
    // Clearing first means a failed attempt leaves no list from an earlier connection behind.
    m_plaene->clear();
    m_gelistet.clear();
    Auswahlgeaendert();
    QString fehler;
    QString plan;
    // Besides the connection, the check may return a plan name from the text, which is preselected
    // below.
    const std::optional<QString> verbindung = VerbindungPruefen(m_verbindung->text(), &fehler, &plan);
    if (!verbindung) {
        FehlerZeigen(m_fehler, fehler);
        m_verbindung->setFocus();
        return false;
    }
    std::optional<std::vector<Planinfo>> plaene;
    {
        const Wartezeiger warten;
        std::unique_ptr<Planablage> ablage = Planablage::Oeffnen(*verbindung, m_wer, &fehler);
        if (ablage)
            plaene = ablage->Plaene(&fehler);
    }
    if (!plaene) {
        FehlerZeigen(m_fehler, fehler.isEmpty() ? tr("Die Pläne konnten nicht gelesen werden.")
                                                : tr("Die Pläne konnten nicht gelesen werden:\n%1").arg(fehler));
        return false;
    }
    m_gelistet = *verbindung;
    VerbindungMerken(m_einstellungen, *verbindung);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (const Planinfo& p : *plaene) {
        auto* eintrag = new QTreeWidgetItem(m_plaene);
        eintrag->setText(0, p.Name);
        eintrag->setText(
            1, p.Angelegt.isValid()
                   ? tr("%1 am %2").arg(p.AngelegtVon, deutsch.toString(p.Angelegt.date(), QLocale::ShortFormat))
                   : p.AngelegtVon);
        // The first record of a plan is its creation.
        eintrag->setText(2, deutsch.toString(std::max<qint64>(p.Stand - 1, 0)));
        eintrag->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        eintrag->setText(3, p.Bearbeiter.join(QStringLiteral(", ")));
        // The plan's name is stored with the item, and Adresse reads it from there.
        eintrag->setData(0, Qt::UserRole, p.Name);
        if (!plan.isEmpty() && p.Name == plan)
            m_plaene->setCurrentItem(eintrag);
    }
    // Only the first three columns are sized; the last one stretches.
    for (int s = 0; s < 3; ++s)
        m_plaene->resizeColumnToContents(s);
    if (plaene->empty()) {
        FehlerZeigen(m_fehler, tr("Die Datenbank enthält noch keinen Plan. Mit „Datei › In Datenbank speichern "
                                  "unter...“ legen Sie einen an."));
    } else {
        FehlerZeigen(m_fehler, QString());
        if (!m_plaene->currentItem())
            m_plaene->setCurrentItem(m_plaene->topLevelItem(0));
        m_plaene->setFocus();
    }
    Auswahlgeaendert();
    return true;
}

QString frmDatenbankOeffnen::Adresse() const
{
    const QTreeWidgetItem* eintrag = m_plaene->currentItem();
    // The address is empty when there is no current item, no listed connection, or the current
    // item is not selected.
    if (!eintrag || m_gelistet.isEmpty() || !eintrag->isSelected())
        return {};
    return PlanadresseVon(m_gelistet, eintrag->data(0, Qt::UserRole).toString());
}

void frmDatenbankOeffnen::Auswahlgeaendert()
{
    const bool gewaehlt = !Adresse().isEmpty();
    m_oeffnen->setEnabled(gewaehlt);
    m_oeffnen->setDefault(gewaehlt);
    m_verbinden->setDefault(!gewaehlt);
}

void frmDatenbankOeffnen::accept()
{
    const QString adresse = Adresse();
    // Nothing happens without a selected plan or while the dialog is hidden.
    if (adresse.isEmpty() || !isVisible())
        return;
    QString fehler;
    bool geoeffnet = false;
    {
        const Wartezeiger warten;
        // Without an opener this counts as failure; the dialog stays open so another plan can be
        // chosen.
        geoeffnet = m_oeffner && m_oeffner(adresse, &fehler);
    }
    if (!geoeffnet) {
        FehlerZeigen(m_fehler, fehler.isEmpty() ? tr("Der Plan konnte nicht geöffnet werden.") : fehler);
        return;
    }
    QDialog::accept();
}
