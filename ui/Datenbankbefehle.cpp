#include "ui/Datenbankbefehle.h"

#include "application/Prozesse.h"
#include "application/Wiederherstellung.h"
#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "files/clsVerlauf.h"
#include "render/Haltemarken.h"
#include "render/Zeichenbereich.h"
#include "store/Plansitzung.h"
#include "ui/Datenbankverbindung.h"
#include "ui/frmDatenbankOeffnen.h"
#include "ui/frmDatenbankSpeichern.h"
#include "ui/frmMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

namespace {

// The window's side of the plan shown in it: notes, the connection mark in
// the toolbar, the held territories, and drawing what others changed.
class Planbeobachter : public QObject
{
public:
    explicit Planbeobachter(frmMain& f)
        : QObject(f.Widget())
        , m_f(f)
    {
        setObjectName(QStringLiteral("Planbeobachter"));
        // The note floats at the top left of the map (the legend usually
        // stands at the right), under the toolbar, and
        // lets clicks through: it covers nothing for long.
        m_notiz = new QLabel(f.centralWidget());
        m_notiz->setObjectName(QStringLiteral("lblPlanhinweis"));
        m_notiz->setWordWrap(true);
        m_notiz->setTextFormat(Qt::PlainText); // names and step names come from other programs
        m_notiz->setAutoFillBackground(true);
        QPalette gelb = m_notiz->palette();
        gelb.setColor(QPalette::Window, QColor(255, 250, 215));
        gelb.setColor(QPalette::WindowText, Qt::black);
        m_notiz->setPalette(gelb);
        m_notiz->setFrameShape(QFrame::Box);
        m_notiz->setMargin(6);
        m_notiz->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notiz->hide();
        f.centralWidget()->installEventFilter(this);
        m_ausblenden.setSingleShot(true);
        connect(&m_ausblenden, &QTimer::timeout, this, [this] {
            m_notiz->hide();
            m_zeilen.clear();
        });

        m_verbindung = new QLabel(f.Toolbar);
        m_verbindung->setObjectName(QStringLiteral("lblPlanverbindung"));
        m_verbindung->setContentsMargins(8, 0, 4, 0);
        m_verbindung->setText(QCoreApplication::translate("Datenbankbefehle", "Plan-Datenbank: keine Verbindung"));
        QPalette rot = m_verbindung->palette();
        rot.setColor(QPalette::WindowText, QColor(180, 0, 0));
        m_verbindung->setPalette(rot);
        m_verbindungAktion = f.Toolbar->addWidget(m_verbindung);
        m_verbindungAktion->setVisible(false);
    }

    // The plan of the active document (null for a file document).
    Plansitzung* Sitzung() const
    {
        clsDokument* dok = m_f.Anw.ActiveDokument();
        return dok ? Plansitzung::Von(*dok) : nullptr;
    }

    // Follows the session of the document now shown.
    void Anschliessen()
    {
        for (const QMetaObject::Connection& c : m_verbindungen)
            disconnect(c);
        m_verbindungen.clear();
        Plansitzung* s = Sitzung();
        m_verbindungAktion->setVisible(s && !s->Online());
        if (s) {
            m_verbindung->setToolTip(QString());
            m_verbindungen << connect(s, &Plansitzung::FremdeAenderung, this,
                                      [this](const QString& wer, const QString& was) { Fremd(wer, was); });
            m_verbindungen << connect(s, &Plansitzung::HalteGeaendert, this, [this] { MarkenSetzen(); });
            m_verbindungen << connect(s, &Plansitzung::VerbindungGeaendert, this,
                                      [this](bool online, const QString& hinweis) { Verbindung(online, hinweis); });
            // Own edits are stored once their step has gone to the store: the
            // title loses its mark of unsaved changes after that.
            m_verbindungen << connect(&clsVerlauf::Von(*m_f.Anw.ActiveDokument()), &clsVerlauf::Geaendert, this,
                                      [this] { QTimer::singleShot(0, this, [this] { m_f.MenuesAktualisieren(); }); });
        }
        MarkenSetzen();
    }

    void MarkenSetzen()
    {
        clsDokument* dok = m_f.Anw.ActiveDokument();
        Plansitzung* s = Sitzung();
        const clsKarte* karte = dok ? dok->Karten().Item(1) : nullptr;
        // Only the normal view shows them: in the page layout the frames move.
        if (!s || !karte || s->FremdeHalte().empty() || dok->View().Typ() != clsView::kNormal) {
            m_f.picAnsicht->SetzeHaltemarken({});
            return;
        }
        m_f.picAnsicht->SetzeHaltemarken(Haltemarken(*dok, *karte, m_f.Anzeigezoom(), s->FremdeHalte()));
    }

    // A short note for a few seconds; several in a row stand one below the other.
    void Notiz(const QString& zeile, int dauer = kPlannotizDauer)
    {
        m_zeilen << zeile;
        while (m_zeilen.size() > 4)
            m_zeilen.removeFirst();
        m_notiz->setText(m_zeilen.join(QLatin1Char('\n')));
        NotizPlatzieren();
        m_notiz->show();
        m_notiz->raise();
        m_ausblenden.start(std::max(dauer, m_ausblenden.isActive() ? m_ausblenden.remainingTime() : 0));
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && m_notiz->isVisible())
            NotizPlatzieren();
        return QObject::eventFilter(objekt, e);
    }

private:
    void NotizPlatzieren()
    {
        const QWidget* innen = m_f.centralWidget();
        const int breite = std::min(420, std::max(160, innen->width() - 40));
        m_notiz->setFixedWidth(breite);
        m_notiz->setFixedHeight(m_notiz->heightForWidth(breite));
        m_notiz->move(24, 8);
    }

    // Another planner's edit is in the document: draw what changed (once
    // for edits that came together) and say who did what.
    void Fremd(const QString& wer, const QString& was)
    {
        Notiz(wer.isEmpty() ? was : QCoreApplication::translate("Datenbankbefehle", "%1: %2").arg(wer, was));
        clsDokument* dok = m_f.Anw.ActiveDokument();
        const clsKarte* karte = m_f.Anw.ActiveKarte();
        const Zuordnungsaenderung& a = dok ? clsVerlauf::Von(*dok).LetzteAenderung()
                                           : Zuordnungsaenderung{{}, {}, true};
        std::optional<QRect> bereich;
        if (dok && karte && !a.Alles)
            bereich = Zeichenbereich(*dok, *karte, m_f.Anzeigezoom(), a);
        if (!bereich)
            m_alles = true;
        else
            m_bereich |= *bereich;
        if (m_zeichnenGeplant)
            return;
        m_zeichnenGeplant = true;
        QTimer::singleShot(0, this, [this] {
            m_zeichnenGeplant = false;
            if (m_alles)
                m_f.Neuzeichnen();
            else if (!m_bereich.isEmpty())
                m_f.TeilNeuzeichnen(m_bereich);
            m_alles = false;
            m_bereich = QRect();
            m_f.MenuesAktualisieren();
        });
    }

    void Verbindung(bool online, const QString& hinweis)
    {
        m_verbindungAktion->setVisible(!online);
        m_verbindung->setToolTip(online ? QString() : hinweis);
        Notiz(hinweis, online ? kPlannotizDauer : 3 * kPlannotizDauer);
        MarkenSetzen();
        QTimer::singleShot(0, this, [this] {
            // Back online with everything sent: the recovery copy of the
            // offline edits is no longer needed.
            clsDokument* dok = m_f.Anw.ActiveDokument();
            Plansitzung* s = Sitzung();
            if (dok && s && s->Online() && !dok->Geaendert() && m_f.Wiederherstellungsdaten())
                m_f.Wiederherstellungsdaten()->KopieEntfernen(*dok);
            m_f.MenuesAktualisieren();
        });
    }

    frmMain& m_f;
    QLabel* m_notiz = nullptr;
    QStringList m_zeilen;
    QTimer m_ausblenden;
    QLabel* m_verbindung = nullptr;
    QAction* m_verbindungAktion = nullptr;
    QList<QMetaObject::Connection> m_verbindungen;
    bool m_zeichnenGeplant = false;
    bool m_alles = false;
    QRect m_bereich;
};

void AusDatenbankOeffnen(frmMain& f)
{
    if (!f.AenderungenSichern())
        return;
    const QString wer = Benutzername();
    frmDatenbankOeffnen dialog(
        f.Anw.Einstellungsspeicher(), wer,
        [&f, wer](const QString& adresse, QString* fehler) {
            Sammelmeldungen meldungen;
            clsDokument* dok = Plansitzung::Oeffnen(f.Anw, adresse, wer, meldungen);
            if (!dok) {
                *fehler = meldungen.Texte.join(QLatin1Char('\n'));
                return false;
            }
            // The address as the title shows it, without anything secret.
            f.DokumentZeigen(*dok, dok->Filename());
            return true;
        },
        f.Widget());
    dialog.exec();
}

void InDatenbankSpeichern(frmMain& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    if (!dok)
        return;
    const QString wer = Benutzername();
    frmDatenbankSpeichern dialog(
        f.Anw.Einstellungsspeicher(), dok->Name(),
        [&f, dok, wer](const QString& adresse, QString* fehler) {
            if (dok != f.Anw.ActiveDokument()) {
                *fehler = QCoreApplication::translate("Datenbankbefehle", "Das Dokument ist nicht mehr geöffnet.");
                return false;
            }
            Sammelmeldungen meldungen;
            if (!Plansitzung::Hochladen(*dok, adresse, wer, meldungen)) {
                *fehler = meldungen.Texte.join(QLatin1Char('\n'));
                return false;
            }
            // The document lives on the plan now: no longer in its file (its
            // lock goes), and its recovery copy is not needed.
            if (Wiederherstellung* w = f.Wiederherstellungsdaten())
                w->KopieEntfernen(*dok);
            f.DokumentZeigen(*dok, dok->Filename());
            return true;
        },
        f.Widget());
    dialog.exec();
}

// "Speichern" of a plan: every edit is in the store already; offline, the
// store is tried once more.
bool PlanSpeichern(frmMain& f, Planbeobachter& beobachter, clsDokument& dok)
{
    Plansitzung* s = Plansitzung::Von(dok);
    if (!s) {
        // A plan's address without its connection (it cannot be stored there): as a file.
        return f.SpeichernUnter();
    }
    if (!s->Online())
        s->Wiederverbinden();
    if (s->Online() && s->Abgleich().Ausstehend() == 0) {
        dok.SetGeaendert(false);
        if (Wiederherstellung* w = f.Wiederherstellungsdaten())
            w->KopieEntfernen(dok);
        beobachter.Notiz(
            QCoreApplication::translate("Datenbankbefehle",
                                        "Der Plan „%1“ ist in der Datenbank gespeichert: Jede Änderung wird dort "
                                        "gespeichert, sobald Sie sie machen.")
                .arg(s->Adresse().Plan));
        return true;
    }
    f.Anw.Meldung().Zeigen(
        QCoreApplication::translate("Datenbankbefehle",
                                    "Die Verbindung zur Plan-Datenbank ist unterbrochen, Ihre Änderungen am Plan "
                                    "„%1“ sind dort noch nicht gespeichert. Sie werden gesendet, sobald die "
                                    "Verbindung wieder besteht. Mit „Speichern unter...“ können Sie eine Kopie als "
                                    "Datei sichern.")
            .arg(s->Adresse().Plan),
        QCoreApplication::translate("Datenbankbefehle", "Plan-Datenbank"), MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
    return false;
}

} // namespace

void DatenbankbefehleAnbinden(frmMain& f)
{
    auto* beobachter = new Planbeobachter(f);
    using B = Hauptfenster::Befehlslage;
    f.BefehlAnbinden(
        QStringLiteral("DatenbankOeffnen"), [&f] { AusDatenbankOeffnen(f); },
        [](const B& l) { return !l.DateiGesperrt; });
    f.BefehlAnbinden(
        QStringLiteral("DatenbankSpeichern"), [&f] { InDatenbankSpeichern(f); },
        [](const B& l) { return l.MitDokument() && !l.DateiGesperrt && !l.Schreibgeschuetzt; });
    f.BefehlAnbinden(
        QStringLiteral("GebieteFreigeben"),
        [beobachter] {
            if (Plansitzung* s = beobachter->Sitzung()) {
                s->Freigeben();
                beobachter->Notiz(QCoreApplication::translate(
                    "Datenbankbefehle", "Ihre Gebiete sind freigegeben: Andere Planer können sie jetzt ändern."));
            }
        },
        [beobachter](const B& l) { return !l.NurAnzeige && beobachter->Sitzung() != nullptr; });

    // Plans in the recent-file list (and on the command line) open as plans.
    f.Dateidienste.Oeffnen = [datei = f.Dateidienste.Oeffnen](clsApp& app, const QString& name) -> clsDokument* {
        if (Planadresse::Ist(name))
            return Plansitzung::Oeffnen(app, name, Benutzername(), app.Meldung());
        return datei ? datei(app, name) : nullptr;
    };
    f.Dateidienste.Ablage = [&f, beobachter](clsDokument& dok) { return PlanSpeichern(f, *beobachter, dok); };

    f.BeiDokumentwechsel(beobachter, [beobachter] { beobachter->Anschliessen(); });
    f.BeiNeuzeichnung(beobachter, [beobachter] { beobachter->MarkenSetzen(); });
    beobachter->Anschliessen();
}
