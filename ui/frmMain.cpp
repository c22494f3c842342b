// Main window: construction, layout of both views, drawing, scroll bars,
// zoom, status window and closing.

#include "ui/frmMain.h"

#include "core/Dateiliste.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/Wiederherstellung.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "flags/FahnenZeichnen.h"
#include "import/Import.h"
#include "flags/Symbole.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "territories/clsGebiete.h"
#include "render/Zeichenflaeche.h"
#include "ui/Dateiauswahl.h"
#include "ui/Statusfenster.h"
#include "ui/frmListe.h"
#include "ui/frmOrte.h"
#include "ui/frmText.h"

#include <QAction>
#include <array>
#include <map>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The sheet of paper of the page-layout view: white, cross-hatched in light
// grey, so that the unprintable margins show around the printable area.
class PapierBlatt : public QWidget
{
public:
    using QWidget::QWidget;

    // The printable area on the sheet; a thin line marks it, just outside
    // the page picture, so that the margins stay visible under any frame.
    void DruckbereichSetzen(const QRect& bereich)
    {
        if (bereich == m_druckbereich)
            return;
        m_druckbereich = bereich;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.fillRect(rect(), QBrush(QColor(0xE0, 0xE0, 0xE0), Qt::DiagCrossPattern));
        p.setPen(QColor(90, 90, 90));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        if (!m_druckbereich.isEmpty()) {
            p.setPen(QPen(QColor(kDruckbereichFarbe), 1));
            p.drawRect(m_druckbereich.adjusted(-1, -1, 0, 0));
        }
    }

private:
    QRect m_druckbereich;
};

int Leiste(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace

// Fills the hook tables (Fahnen, Dateidienste, Dialoge) with lambdas, so that code outside the
// window reaches widgets, files and dialogs only through them. It then builds the widget tree and
// timers, connects the application's signals, and installs an application-wide event filter that
// the destructor removes. A view-only start also locks the file.
frmMain::frmMain(clsApp& anw, Startoptionen optionen, QWidget* eltern)
    : QMainWindow(eltern)
    , Hauptfenster(anw)
    , Haken(FahnenHaken(anw))
    , m_optionen(optionen)
{
    // A view-only window counts as locked. The recent-file list is then never created, and closing
    // never asks about saving.
    if (m_optionen.NurAnzeige)
        m_optionen.DateiGesperrt = true;
    setWindowTitle(Einstellungen::Anwendungstitel());
    Oeffner = SystemOeffner();
    // Created before the Finden hook, which draws with it.
    m_symbole = std::make_unique<Symbolspeicher>(Anw.Options().Symbolverzeichnis());
    InitDirDaten = Anw.Options().Datenverzeichnis();
    // Finding a flag draws into m_schatten, an off-screen image the size of the view, made again
    // only when that size changes. Both sides are at least 1, so a view of 0×0 still gets a 1×1
    // image to draw into.
    Fahnen.Finden = [this](clsDokument& dok, const clsKarte& karte, double zoom, double x, double y, QString& text) {
        const QSize groesse(std::max(picAnsicht->width(), 1), std::max(picAnsicht->height(), 1));
        if (m_schatten.size() != groesse)
            m_schatten = QtZeichenflaeche::NeuesBild(groesse.width(), groesse.height());
        return FahneFinden(m_schatten, dok, karte, zoom, x, y, text, *m_symbole);
    };
    Fahnen.XY = [](clsDokument& dok, const clsKarte& karte, int fahne, double zoom) {
        return FahnenXY(dok, karte, fahne, zoom);
    };
    Dateidienste.Speichern = [this](clsDokument& dok, const QString& datei) {
        return DokumentSpeichern(dok, datei, Anw.Meldung());
    };
    // Captures nothing: it opens through the application it is handed, not through this window's.
    Dateidienste.Oeffnen = [](clsApp& app, const QString& datei) { return DokumentOeffnen(app, datei, app.Meldung()); };
    // The text dialog reports true only when it is accepted; any other ending means no change.
    Dialoge.Text = [this](const clsText& text, bool neu) {
        frmText dialog(*this, text, neu);
        return dialog.exec() == QDialog::Accepted;
    };
    Dialoge.Datei = [this](const QString& titel, const QString& ordner, const QString& filter, bool speichern) {
        return DateiAuswaehlen(this, titel, ordner, filter, speichern);
    };
    Dialoge.Liste = [this](const QString& titel, const QStringList& eintraege) {
        return frmListe::Auswaehlen(this, titel, eintraege);
    };
    Dialoge.Kontextmenue = [](QMenu& menue, const QPoint& global) { menue.exec(global); };
    // Three outcomes. Read-only is the default button and Escape means cancel. Any result that is
    // neither the read-only nor the open-anyway button is mapped to Abbrechen.
    Dialoge.Sperrfrage = [this](const QString& text) {
        QMessageBox frage(QMessageBox::Warning, tr("Dokument in Bearbeitung"),
                          text + QStringLiteral("\n\n") + tr("Wie möchten Sie das Dokument öffnen?"),
                          QMessageBox::NoButton, this);
        frage.setTextFormat(Qt::PlainText); // the lock's user and machine come from outside
        QPushButton* lesen = frage.addButton(tr("Schreibgeschützt öffnen"), QMessageBox::AcceptRole);
        QPushButton* trotzdem = frage.addButton(tr("Trotzdem öffnen"), QMessageBox::DestructiveRole);
        QPushButton* abbrechen = frage.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        lesen->setObjectName(QStringLiteral("cmdSchreibgeschuetzt"));
        trotzdem->setObjectName(QStringLiteral("cmdTrotzdem"));
        abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
        frage.setDefaultButton(lesen);
        frage.setEscapeButton(abbrechen);
        frage.exec();
        return frage.clickedButton() == lesen      ? Sperrantwort::Schreibgeschuetzt
               : frage.clickedButton() == trotzdem ? Sperrantwort::Trotzdem
                                                   : Sperrantwort::Abbrechen;
    };

    // m_innen is the central widget. picRahmen, grey, carries the paper, the view, the map scroll
    // bars and the flag tooltip. The page scroll bars sit outside it, in m_innen, and stay hidden
    // until Neuzeichnen lays out a page.
    m_innen = new QWidget(this);
    setCentralWidget(m_innen);
    picRahmen = new QWidget(m_innen);
    picRahmen->setAutoFillBackground(true);
    QPalette grau = picRahmen->palette();
    grau.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    picRahmen->setPalette(grau);
    // The sheet is created as a PapierBlatt and hidden; only the page-layout branch of Neuzeichnen
    // shows and places it.
    shpPapier = new PapierBlatt(picRahmen);
    shpPapier->hide();
    picAnsicht = new Ansichtsflaeche(picRahmen);
    picAnsicht->SetzeEmpfaenger(this);
    scrH = new QScrollBar(Qt::Horizontal, picRahmen);
    scrV = new QScrollBar(Qt::Vertical, picRahmen);
    scrRH = new QScrollBar(Qt::Horizontal, m_innen);
    scrRV = new QScrollBar(Qt::Vertical, m_innen);
    scrRH->hide();
    scrRV->hide();
    // The flag tooltip, pale yellow with a box frame. It passes mouse events through, so hovering
    // over it still reaches the view beneath.
    lblFaehnchen = new QLabel(picRahmen);
    lblFaehnchen->setAutoFillBackground(true);
    QPalette gelb = lblFaehnchen->palette();
    gelb.setColor(QPalette::Window, QColor(255, 255, 225));
    gelb.setColor(QPalette::WindowText, Qt::black);
    lblFaehnchen->setPalette(gelb);
    lblFaehnchen->setFrameShape(QFrame::Box);
    lblFaehnchen->setMargin(2);
    lblFaehnchen->setFont(SchriftAusAngabe(Schriftangabe{QStringLiteral("Arial"), 8.25}));
    lblFaehnchen->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblFaehnchen->hide();
    Status = new Statusfenster(this);
    // Three timers share one handler; the number passed (0, 1 or 2) tells AktualisierungsTick
    // which of them fired.
    timDaten = new QTimer(this);
    timFahnen = new QTimer(this);
    timGebiete = new QTimer(this);
    connect(timDaten, &QTimer::timeout, this, [this] { AktualisierungsTick(0); });
    connect(timFahnen, &QTimer::timeout, this, [this] { AktualisierungsTick(1); });
    connect(timGebiete, &QTimer::timeout, this, [this] { AktualisierungsTick(2); });
    timWiederherstellung = new QTimer(this);
    connect(timWiederherstellung, &QTimer::timeout, this, [this] { WiederherstellungsTick(); });
    // Every new document gets the readers of linked text files and spreadsheets.
    DokumentvorbereitungAnmelden(Anw, [](clsDokument& dok) { ImportLeserRegistrieren(dok); });

    // The map bars scroll the map and the page bars move the sheet; both handlers ignore values
    // set by the code itself (m_scrollSperre, m_layoutLaeuft).
    connect(scrH, &QScrollBar::valueChanged, this, [this] { KartenScrollGeaendert(true); });
    connect(scrV, &QScrollBar::valueChanged, this, [this] { KartenScrollGeaendert(false); });
    connect(scrRH, &QScrollBar::valueChanged, this, [this] { SeitenScrollGeaendert(); });
    connect(scrRV, &QScrollBar::valueChanged, this, [this] { SeitenScrollGeaendert(); });

    // Only a window that may write files keeps a recent-file list, so m_dateiliste can be null
    // later on.
    if (!m_optionen.DateiGesperrt) {
        m_dateiliste = new Dateiliste(Anw.Einstellungsspeicher(), this);
        m_dateiliste->DateilisteLesen();
        connect(m_dateiliste, &Dateiliste::Geaendert, this, [this] { DateilisteAnzeigen(); });
    }
    MenuesAnlegen();
    ToolbarAnlegen();
    BefehleAnbinden();
    DateilisteAnzeigen();

    connect(&Anw, &clsApp::Wait, this, &frmMain::Wait);
    // No message behind the status window: it closes before each.
    connect(&Anw, &clsApp::VorMeldung, this, [this] {
        // The loop pops every stacked override cursor, so the message appears with the normal
        // pointer, however many waits were nested.
        if (Status->isVisible())
            StatusSchliessen();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
    connect(&Anw, &clsApp::LoadKarte, this, &frmMain::LoadKarte);
    connect(&Anw, &clsApp::PrintKarte, this, &frmMain::PrintKarte);
    connect(&Anw, &clsApp::GrenzenBilden, this, &frmMain::GrenzenBilden);

    // Lets the window see events meant for any widget of the application; the destructor removes
    // the filter again.
    qApp->installEventFilter(this);
    // A resize also reaches resizeEvent, which redraws only when a document is active.
    resize(1280, 900);
    MenuesAktualisieren();
}

frmMain::~frmMain()
{
    // During shutdown the application object may already be gone; then there is no filter left to
    // remove.
    if (QCoreApplication* anwendung = QCoreApplication::instance())
        anwendung->removeEventFilter(this);
    // A document that outlives the window no longer reports to it.
    for (int i = 1; m_beobachtet && i <= Anw.Dokumente().Count(); ++i) {
        // The loop stops as soon as m_beobachtet is cleared. A document that no longer appears in
        // the application's list is not touched.
        if (Anw.Dokumente().Item(i) == m_beobachtet)
            DokumentBeobachten(nullptr);
    }
    // Open dialogs sign off with the window as they close (map tool, drawing
    // hooks, lock): they go while the window is still whole, not with the
    // rest of its children afterwards, whether they took a map tool or not.
    const QList<QDialog*> dialoge = findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    // Only direct child dialogs are deleted here, each one checked before it goes.
    for (const QPointer<QDialog> d : dialoge) {
        if (d)
            delete d.data();
    }
    // The tool and the ended ones are released only after the dialogs, because the dialogs sign
    // off from the window, map tool included, as they close.
    m_werkzeug.reset();
    m_beendet.clear();
    if (m_orte)
        delete m_orte.data();
}

// ---------------------------------------------------------------- drawing

void frmMain::Zeichnen(bool alles)
{
    // A new picture may show the flags elsewhere (zoom, scrolling): the flag
    // tooltip comes back with the next mouse move, at the flag then under it.
    lblFaehnchen->hide();
    // With no document the picture is plain white, but the highlight and the Gezeichnet signal
    // still follow.
    clsDokument* dok = Anw.ActiveDokument();
    picAnsicht->BildVorbereiten();
    if (!dok) {
        picAnsicht->Bild().fill(Qt::white);
    } else {
        // Draws straight into the view's image. alles is passed on to KartenZeichnen unchanged.
        QtZeichenflaeche z(picAnsicht->Bild(), false);
        // Where the legend, the scale bar and the labels went is what the
        // mouse finds afterwards.
        ZeichnungUebernehmen(*dok,
                             KartenZeichnen(z, Bildziel(*dok), *dok, m_anzeigezoom, alles, Haken, Anw.ActiveKarte()));
    }
    // The outline is in map coordinates, so it is scaled again for each picture at the current
    // zoom.
    HervorhebungZeichnen();
    picAnsicht->BildAnzeigen();
    // Subscribers from BeiNeuzeichnung run here, after both full and partial pictures.
    emit Gezeichnet();
}

// Highlights one territory and drops any others. A negative position becomes 0, which means none,
// so UmrissBilden leaves the outline empty. In edit mode the outline is marked stale, so
// Neuzeichnen builds it again.
void frmMain::GebietHervorheben(int position)
{
    m_weitereHervorgehoben.clear();
    m_hervorgehoben = std::max(position, 0);
    UmrissBilden();
    const clsDokument* dok = Anw.ActiveDokument();
    m_umrissVeraltet = dok && dok->EditModus();
    HervorhebungZeichnen();
}

void frmMain::UmrissBilden()
{
    // Counts every build, including those that end with no territory.
    ++m_umrissbildungen;
    m_umriss.clear();
    clsDokument* dok = Anw.ActiveDokument();
    // An invalid position clears the highlight. For example, with 5 territories, position 7
    // becomes 0 and there is no outline.
    if (m_hervorgehoben <= 0 || !dok || m_hervorgehoben > dok->Gebiete().Count()) {
        m_hervorgehoben = 0;
        return;
    }
    if (m_weitereHervorgehoben.empty()) {
        for (const Grenzsegment& s : dok->Gebiete().UmrissVon(m_hervorgehoben))
            m_umriss.emplace_back(s.x1, s.y1, s.x2, s.y2);
        return;
    }
    // Several territories: an edge on the outline of two of them lies
    // inside the set and is left out.
    std::map<std::array<int, 4>, int> kanten;
    // Each edge is stored with its lower end first, so a shared edge gets the same key from both
    // sides. For example, A's (10,0)-(0,0) and B's (0,0)-(10,0) both become {0,0,10,0} with count
    // 2. Invalid positions add nothing.
    auto zaehlen = [&](int position) {
        if (position <= 0 || position > dok->Gebiete().Count())
            return;
        for (const Grenzsegment& s : dok->Gebiete().UmrissVon(position)) {
            std::array<int, 4> k{s.x1, s.y1, s.x2, s.y2};
            // Lexicographic comparison on (x, y): (10,0,0,0) becomes (0,0,10,0), while (0,5,0,2)
            // becomes (0,2,0,5).
            if (std::make_pair(k[2], k[3]) < std::make_pair(k[0], k[1]))
                k = {k[2], k[3], k[0], k[1]};
            ++kanten[k];
        }
    };
    zaehlen(m_hervorgehoben);
    for (int p : m_weitereHervorgehoben)
        zaehlen(p);
    // Only edges counted exactly once are kept. A position listed twice counts its edges twice, so
    // they drop out as well.
    for (const auto& [k, n] : kanten) {
        if (n == 1)
            m_umriss.emplace_back(k[0], k[1], k[2], k[3]);
    }
}

// With zero or one position this is the single-territory path. Otherwise the first position is the
// main one and the rest are extras. If the first is not a valid position, UmrissBilden shows no
// outline at all, whatever the rest hold.
void frmMain::GebieteHervorheben(const std::vector<int>& positionen)
{
    if (positionen.size() <= 1) {
        GebietHervorheben(positionen.empty() ? 0 : positionen.front());
        return;
    }
    m_hervorgehoben = std::max(positionen.front(), 0);
    m_weitereHervorgehoben.assign(positionen.begin() + 1, positionen.end());
    UmrissBilden();
    const clsDokument* dok = Anw.ActiveDokument();
    m_umrissVeraltet = dok && dok->EditModus();
    HervorhebungZeichnen();
}

// Converts the stored outline from map coordinates to view pixels through the scaling of the first
// map at the display zoom. Outside the normal view the list stays empty, which removes any
// highlight that is showing.
void frmMain::HervorhebungZeichnen()
{
    const clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = dok ? dok->Karten().Item(1) : nullptr;
    std::vector<QLine> linien;
    // Only the normal view shows it: in the page layout the frames move.
    if (dok && k && !m_umriss.empty() && dok->View().Typ() == clsView::kNormal) {
        const Skalierung s = Skalieren(Zielgeraet{}, *dok, *k, m_anzeigezoom);
        linien.reserve(m_umriss.size());
        for (const QLine& l : m_umriss)
            linien.emplace_back(s.Punkt(l.x1(), l.y1()), s.Punkt(l.x2(), l.y2()));
    }
    picAnsicht->SetzeHervorhebung(std::move(linien));
}

// Centres the first map on the middle of the territory's bounding box, then redraws everything.
// For example, segments (0,0)-(10,0) and (10,0)-(10,20) give a box from (0,0) to (10,20), centre
// (5,10).
void frmMain::GebietZentrieren(int position)
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = dok ? dok->Karten().Item(1) : nullptr;
    if (!k || position < 1 || position > dok->Gebiete().Count())
        return;
    const std::vector<Grenzsegment> umriss = dok->Gebiete().UmrissVon(position);
    if (umriss.empty())
        return;
    QRect kasten;
    for (const Grenzsegment& s : umriss)
        kasten |= QRect(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)).normalized();
    dok->KarteZentrieren(*k, kasten.center().x(), kasten.center().y());
    Neuzeichnen();
}

// Redraws only the given rectangle, clipped to the image. It falls back to a full Neuzeichnen
// outside the normal view, while a redraw is already running, or when the image no longer matches
// the widget's size, as it does right after a resize. The flag tooltip and the highlight are left
// as they are.
void frmMain::TeilNeuzeichnen(const QRect& bereich)
{
    clsDokument* dok = Anw.ActiveDokument();
    const QRect teil = bereich.intersected(picAnsicht->Bild().rect());
    if (!dok || dok->View().Typ() != clsView::kNormal || m_zeichnetGerade
        || picAnsicht->Bild().size() != picAnsicht->size()) {
        Neuzeichnen();
        return;
    }
    // A rectangle that lies wholly outside the image draws nothing.
    if (teil.isEmpty())
        return;
    Zielgeraet geraet = Bildziel(*dok);
    geraet.Teilbereich = teil;
    QtZeichenflaeche z(picAnsicht->Bild(), false);
    ZeichnungUebernehmen(*dok, KartenZeichnen(z, geraet, *dok, m_anzeigezoom, false, Haken, Anw.ActiveKarte()));
    picAnsicht->BildAnzeigen();
    emit Gezeichnet();
}

// Needs an active document, which it dereferences without a check. The margins are read as
// positions on the sheet: the printable width is right minus left. For example, 10 and 200 give
// 190. faktor converts page units to screen pixels.
void frmMain::SeitenwerteLesen(double& links, double& oben, double& breite, double& hoehe, double& papierB,
                               double& papierH, double& faktor) const
{
    const clsPageSetup& seite = Anw.ActiveDokument()->PageSetup();
    links = seite.LeftMargin();
    oben = seite.TopMargin();
    breite = seite.RightMargin() - seite.LeftMargin();
    hoehe = seite.BottomMargin() - seite.TopMargin();
    papierB = seite.PapierBreite();
    papierH = seite.PapierHoehe();
    faktor = seite.Bildschirmfaktor();
}

void frmMain::Neuzeichnen()
{
    // m_zeichnetGerade keeps calls made from within the layout, through resizes or scroll signals,
    // from starting a second pass.
    if (m_zeichnetGerade)
        return;
    m_zeichnetGerade = true;
    try {
        MenuesAktualisieren();
        clsDokument* dok = Anw.ActiveDokument();
        const int W = m_innen->width();
        const int H = m_innen->height();
        const int leiste = Leiste(this);
        // While set, SeitenScrollGeaendert ignores the value changes that setGeometry and setRange
        // trigger.
        m_layoutLaeuft = true;
        if (!dok || dok->View().Typ() == clsView::kNormal) {
            m_zoomAktion->setVisible(false);
            // The normal view always draws at zoom 1. The view fills the frame minus one
            // scroll-bar thickness on the right and at the bottom.
            m_anzeigezoom = 1;
            shpPapier->setGeometry(-1, -1, 0, 0);
            shpPapier->hide();
            picRahmen->setGeometry(0, 0, std::max(W, 0), std::max(H, 0));
            scrRH->hide();
            scrRV->hide();
            picAnsicht->setGeometry(0, 0, std::max(picRahmen->width() - leiste, 0),
                                    std::max(picRahmen->height() - leiste, 0));
        } else {
            double links, oben, breite, hoehe, papierB, papierH, faktor;
            SeitenwerteLesen(links, oben, breite, hoehe, papierB, papierH, faktor);
            m_zoomAktion->setVisible(true);
            // Keeps setEditText from emitting the box's signals while the layout is being set.
            const QSignalBlocker sperre(cboZoom);
            if (dok->View().Zoom() != QLatin1String("Seite")) {
                m_anzeigezoom = NumWert(dok->View().Zoom()) / 100.0;
                cboZoom->setEditText(QStringLiteral("%1%").arg(RundenInt(m_anzeigezoom * 100)));
            } else {
                // Fit to page: 40 is the 20-pixel margin on each side of the sheet. For example,
                // with W=1000, H=800 and a bar of 17, the space is 943×743. A 210×297 sheet at
                // faktor 2 is 420×594, and min(2.245, 1.251) gives 125%. The result is limited to
                // 5–200%.
                const double verfH = std::max(H - leiste - 40, 0);
                const double verfB = std::max(W - leiste - 40, 0);
                const double pb = papierB * faktor;
                const double ph = papierH * faktor;
                double verhaeltnis = (pb > 0 && ph > 0) ? std::min(verfB / pb, verfH / ph) : 1.0;
                int p = RundenInt(verhaeltnis * 100);
                p = std::clamp(p, 5, 200);
                m_anzeigezoom = p / 100.0;
                cboZoom->setEditText(tr("Seite"));
            }
            const double z = m_anzeigezoom;
            picRahmen->setGeometry(0, 0, std::max(W - leiste, 0), std::max(H - leiste, 0));
            // The view covers exactly the printable area. Its position is the sheet's corner (20
            // minus scroll) plus the margin in pixels; for example, margin 10, faktor 2 and zoom
            // 1.25 give 20 + 25 = 45.
            picAnsicht->setGeometry(RundenInt(20 - scrRH->value() + links * faktor * z),
                                    RundenInt(20 - scrRV->value() + oben * faktor * z), RundenInt(breite * faktor * z),
                                    RundenInt(hoehe * faktor * z));
            shpPapier->setGeometry(20 - scrRH->value(), 20 - scrRV->value(), RundenInt(papierB * faktor * z),
                                   RundenInt(papierH * faktor * z));
            // shpPapier is the PapierBlatt made in the constructor. The printable area is given
            // relative to the sheet.
            static_cast<PapierBlatt*>(shpPapier)->DruckbereichSetzen(
                QRect(RundenInt(links * faktor * z), RundenInt(oben * faktor * z), RundenInt(breite * faktor * z),
                      RundenInt(hoehe * faktor * z)));
            shpPapier->show();
            // Keeps the sheet behind the view and the map scroll bars.
            shpPapier->lower();
            scrRH->setGeometry(0, picRahmen->height(), picRahmen->width(), leiste);
            scrRV->setGeometry(picRahmen->width(), 0, leiste, picRahmen->height());
            // The range is the part of the sheet, plus its 40-pixel margins, that does not fit the
            // frame. A 1200-pixel sheet in a 983-pixel frame gives 257. A sheet smaller than the
            // frame gives range 0 and a disabled bar.
            auto seitenleiste = [](QScrollBar* bar, int papier, int rahmen) {
                const int maximum = papier - rahmen + 40;
                bar->setRange(0, std::max(maximum, 0));
                bar->setEnabled(maximum > 0);
                bar->setPageStep(std::max(rahmen, 1));
                bar->setSingleStep(std::max(rahmen / 4, 1));
            };
            seitenleiste(scrRH, shpPapier->width(), picRahmen->width());
            seitenleiste(scrRV, shpPapier->height(), picRahmen->height());
            scrRH->show();
            scrRV->show();
        }
        // Cleared before the call below, which would otherwise return at once.
        m_layoutLaeuft = false;
        // A range that shrank may have moved the page: place it again.
        if (dok && dok->View().Typ() == clsView::kSeitenlayout)
            SeitenScrollGeaendert();
        // This early return skips the reset at the end, so the flag is cleared here.
        if (!dok) {
            Zeichnen(true);
            m_zeichnetGerade = false;
            return;
        }
        // The first map's frame always takes the size of the view.
        if (const clsKarte* k1 = dok->Karten().Item(1))
            dok->KartenrahmenSetzen(*k1, 0, 0, picAnsicht->width(), picAnsicht->height());
        if (Anw.ActiveKarte())
            Scroll();
        // The highlighted territory's outline, when an edit since it was
        // built can have moved it; while the map maintenance tool is open
        // the base map itself changes without an edit of the document.
        if (m_hervorgehoben > 0 && (m_umrissVeraltet || dok->EditModus())) {
            // m_umrissVeraltet stays true while edit mode lasts, so every redraw in that time
            // rebuilds the outline.
            UmrissBilden();
            m_umrissVeraltet = dok->EditModus();
        }
        Zeichnen(true);
        // Frames are drawn only when a map or a text is active; otherwise any overlay is removed.
        if (dok->View().Typ() == clsView::kSeitenlayout && (Anw.ActiveKarte() || Anw.ActiveText()))
            RahmenZeichnen(0, 0, 0);
        else
            picAnsicht->OverlayLoeschen();
    } catch (...) {
        m_layoutLaeuft = false;
        Anw.Meldung().Zeigen(tr("Fehler beim Neuzeichnen des Bildschirms. Eventuell müssen Sie die Anwendung neu "
                                "starten."));
    }
    m_zeichnetGerade = false;
}

// Returns, in window coordinates, the rectangles where map content shows. The list is empty with
// no document or a hidden view. Outside the normal view, or without a first map, it is the whole
// sheet (or view). In the normal view it is the map area clipped to the view, plus the legend and
// scale-bar boxes when they are shown.
std::vector<QRect> frmMain::SichtbareKartenteile() const
{
    std::vector<QRect> teile;
    const clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = dok ? dok->Karten().Item(1) : nullptr;
    if (!dok || !picAnsicht->isVisible())
        return teile;
    const QPoint ursprung = picAnsicht->mapTo(this, QPoint(0, 0));
    if (dok->View().Typ() != clsView::kNormal || !k) {
        teile.push_back(shpPapier->isVisible() ? QRect(shpPapier->mapTo(this, QPoint(0, 0)), shpPapier->size())
                                               : QRect(ursprung, picAnsicht->size()));
        return teile;
    }
    // Zoom 1 matches the normal view, the only case that gets here.
    const Skalierung s = Skalieren(Zielgeraet{}, *dok, *k, 1.0);
    const QRect karte =
        QRect(s.Punkt(dok->x1(), dok->y2()), s.Punkt(dok->x1() + dok->dX(), dok->y2() - dok->dY())).normalized();
    teile.push_back(karte.intersected(picAnsicht->rect()).translated(ursprung));
    // A pointer to member lets one lambda read either the legend box or the scale-bar box. A box
    // counts only when it is shown and has a positive width and height.
    auto kasten = [&](bool gezeigt, void (clsKarte::*lesen)(int32_t&, int32_t&, int32_t&, int32_t&) const) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        (k->*lesen)(x1, y1, x2, y2);
        if (gezeigt && x2 > x1 && y2 > y1)
            teile.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2)).translated(ursprung));
    };
    kasten(k->LegendeAnzeigen() || k->LegendeAnzeigenIndividuell(), &clsKarte::GetLegendenKoord);
    kasten(k->MassstabAnzeigen(), &clsKarte::GetMassstabKoord);
    return teile;
}

// Sets the active map's scroll bars from its section and places them along the right and bottom
// edges of its frame.
void frmMain::Scroll()
{
    const clsKarte* k = Anw.ActiveKarte();
    clsDokument* dok = Anw.ActiveDokument();
    if (!k || !dok)
        return;
    const double W = k->x2() - k->x1();
    const double H = k->y2() - k->y1();
    const double s = k->Fit() * k->F();
    // The section is limited before x0 and y0 are read below, so the bars show the limited
    // section.
    dok->KartenausschnittBegrenzen(*k);
    auto achse = [&](QScrollBar* bar, int maximum, double groesse, double versatz) {
        // Keeps KartenScrollGeaendert from acting on the values set here.
        m_scrollSperre = true;
        if (maximum > 0) {
            bar->setRange(0, maximum);
            bar->setPageStep(RundenInt(std::max(groesse / 10, 1.0)));
            bar->setSingleStep(RundenInt(std::max(groesse / 40, 1.0)));
            // The value is the offset scaled back: x0 = -500 with Fit×F = 0.2 gives 500 × 0.2 / 10
            // = 10, kept within 0..maximum. With W = 800 the page step is 80 and the single step
            // 20.
            bar->setValue(RundenInt(std::max(std::min(-versatz * s / 10, double(maximum)), 0.0)));
            bar->setEnabled(true);
        } else {
            bar->setRange(0, 0);
            bar->setEnabled(false);
        }
        m_scrollSperre = false;
    };
    achse(scrH, k->Rollbereich(true), W, k->x0());
    achse(scrV, k->Rollbereich(false), H, k->y0());
    const double z = m_anzeigezoom;
    const QRect a = picAnsicht->geometry();
    const int leiste = Leiste(this);
    // The frame edges are in unzoomed units, scaled by the display zoom and offset by the view's
    // position.
    scrV->setGeometry(RundenInt(a.x() + k->x2() * z), RundenInt(a.y() + k->y1() * z), leiste, RundenInt(H * z));
    scrH->setGeometry(RundenInt(a.x() + k->x1() * z), RundenInt(a.y() + k->y2() * z), RundenInt(W * z), leiste);
    scrH->raise();
    scrV->raise();
    scrH->show();
    scrV->show();
}

void frmMain::KartenScrollGeaendert(bool horizontal)
{
    // Value changes made by Scroll itself arrive here while the lock is set and are ignored.
    if (m_scrollSperre)
        return;
    const clsKarte* k = Anw.ActiveKarte();
    clsDokument* dok = Anw.ActiveDokument();
    // When KarteRollen reports no change, nothing is redrawn.
    if (!k || !dok || !dok->KarteRollen(*k, horizontal, horizontal ? scrH->value() : scrV->value()))
        return;
    // A partial picture (alles = false); in the page layout the frames are drawn again as well.
    Zeichnen(false);
    if (dok->View().Typ() == clsView::kSeitenlayout)
        RahmenZeichnen(0, 0, 0);
}

// Moves the sheet, the view and the map bars after page scrolling, using the same formulas as
// Neuzeichnen but keeping every size.
void frmMain::SeitenScrollGeaendert()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (m_layoutLaeuft || !dok || dok->View().Typ() != clsView::kSeitenlayout)
        return;
    double links, oben, breite, hoehe, papierB, papierH, faktor;
    SeitenwerteLesen(links, oben, breite, hoehe, papierB, papierH, faktor);
    const double z = m_anzeigezoom;
    picAnsicht->move(RundenInt(20 - scrRH->value() + links * faktor * z),
                     RundenInt(20 - scrRV->value() + oben * faktor * z));
    shpPapier->move(20 - scrRH->value(), 20 - scrRV->value());
    if (const clsKarte* k = Anw.ActiveKarte()) {
        const QRect a = picAnsicht->geometry();
        scrH->move(RundenInt(a.x() + k->x1() * z), RundenInt(a.y() + k->y2() * z));
        scrV->move(RundenInt(a.x() + k->x2() * z), RundenInt(a.y() + k->y1() * z));
        RahmenZeichnen(0, 0, 0);
    }
}

// ---------------------------------------------------------------- zoom

void frmMain::ZoomIN(const clsKarte* karte)
{
    // Zooms around the last mouse position, m_mx and m_my.
    ZoomUm(karte, m_mx, m_my, true);
}

void frmMain::ZoomOut(const clsKarte* karte)
{
    ZoomUm(karte, m_mx, m_my, false);
}

// px and py are view pixels, turned into unzoomed frame units by dividing by the display zoom. For
// example, 250 at zoom 1.25 gives 200. One step multiplies by 1.5 or by 1/1.5, about 0.667.
void frmMain::ZoomUm(const clsKarte* k, double px, double py, bool hinein)
{
    clsDokument* dok = Anw.ActiveDokument();
    // A scale of zero or less would make the zoom meaningless, so nothing happens.
    if (!k || !dok || k->Fit() <= 0 || k->F() <= 0)
        return;
    // One step is a factor of 1.5; the point under the pointer comes to the middle.
    const double z = m_anzeigezoom;
    if (dok->KarteZoomen(*k, px / z, py / z, hinein ? 1.5 : 1 / 1.5)) {
        Scroll();
        Zeichnen(false);
    }
    // Runs even when KarteZoomen refused, so the frames are drawn again.
    if (dok->View().Typ() == clsView::kSeitenlayout)
        RahmenZeichnen(0, 0, 0);
}

void frmMain::Uebersichtskarte()
{
    const clsKarte* k = Anw.ActiveKarte();
    clsDokument* dok = Anw.ActiveDokument();
    if (!k || !dok)
        return;
    dok->KarteUebersicht(*k);
    Neuzeichnen();
}

// x2 and y2 are the wanted right and bottom edges of the map frame, in unzoomed units. For
// example, a 500-pixel view at zoom 1.25 offers 400. A frame already at x2/y2 that fits is left
// alone; x2 = 420 triggers an adjustment.
void frmMain::objAusrichten(const clsKarte* k, int x2, int y2)
{
    if (!k)
        return;
    // A zoom of 0 is treated as 1, so the division below stays defined.
    const double z = m_anzeigezoom > 0 ? m_anzeigezoom : 1;
    const double breite = picAnsicht->width() / z;
    const double hoehe = picAnsicht->height() / z;
    if (k->x2() == x2 && k->y2() == y2 && breite >= x2 && hoehe >= y2)
        return;
    clsDokument* dok = k->Dokument();
    if (!dok)
        return;
    dok->KartenrahmenAnpassen(*k, x2, y2, breite, hoehe);
    Neuzeichnen();
}

void frmMain::ZoomComboUebernehmen()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    const QString text = cboZoom->currentText();
    if (text.trimmed().isEmpty())
        return;
    // The box shows "Seite" in the program's language; the view keeps its own word.
    const bool seite = text.trimmed().compare(tr("Seite"), Qt::CaseInsensitive) == 0;
    // Any other text is stored as typed, for example "150%"; Neuzeichnen reads the number from it
    // with NumWert.
    dok->SeitenzoomSetzen(seite ? QStringLiteral("Seite") : text);
    Neuzeichnen();
}

void frmMain::AnsichtNormal()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    // Leaving the page layout also drops the active text.
    dok->AnsichtSetzen(clsView::kNormal);
    Anw.SetActiveText(nullptr);
    Neuzeichnen();
}

void frmMain::AnsichtSeitenlayout()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    dok->AnsichtSetzen(clsView::kSeitenlayout);
    WerkzeugBeenden();
    // The second map is activated only when there are at least two maps and none is active yet.
    if (dok->Karten().Count() >= 2 && !Anw.ActiveKarte())
        Anw.SetActiveKarte(dok->Karten().Item(2));
    Anw.SetActiveText(nullptr);
    Neuzeichnen();
    Tipp(QStringLiteral("Seiten-Layout-Ansicht"));
}

// Switches the active document to the page layout for the time an output runs and remembers the
// previous view, map and text. With no document, or with the page layout already showing, nothing
// changes. Unlike AnsichtSeitenlayout, it activates the second map even when a map is already
// active.
frmMain::AusgabeAnsicht::AusgabeAnsicht(frmMain& fenster)
    : m_fenster(fenster)
    , m_dok(fenster.Anw.ActiveDokument())
    , m_typ(m_dok ? m_dok->View().Typ() : clsView::kNormal)
    , m_karte(fenster.Anw.ActiveKarte())
    , m_text(fenster.Anw.ActiveText())
{
    if (!m_dok || m_typ == clsView::kSeitenlayout)
        return;
    // Only for the output: no tip about the page layout.
    m_dok->AnsichtSetzen(clsView::kSeitenlayout);
    // The tool ends as it does for the menu command, but without the tip.
    fenster.WerkzeugBeenden();
    if (m_dok->Karten().Count() >= 2)
        fenster.Anw.SetActiveKarte(m_dok->Karten().Item(2));
    fenster.Anw.SetActiveText(nullptr);
    fenster.Neuzeichnen();
}

frmMain::AusgabeAnsicht::~AusgabeAnsicht()
{
    clsApp& anw = m_fenster.Anw;
    // The document may have gone or another one come to the front meanwhile.
    if (!m_dok || anw.ActiveDokument() != m_dok || m_dok->View().Typ() == m_typ)
        return;
    // The remembered map and text may have been removed meanwhile. Each is looked up in the
    // document: a map that is gone leaves the active map as it is, and a text that is gone leaves
    // no active text.
    m_dok->AnsichtSetzen(m_typ);
    bool karteDa = false;
    for (int i = 1; i <= m_dok->Karten().Count(); ++i)
        karteDa = karteDa || m_dok->Karten().Item(i) == m_karte;
    bool textDa = false;
    for (int i = 1; i <= m_dok->Texte().Count(); ++i)
        textDa = textDa || m_dok->Texte().Item(i) == m_text;
    if (karteDa)
        anw.SetActiveKarte(m_karte);
    anw.SetActiveText(textDa ? m_text : nullptr);
    m_fenster.Neuzeichnen();
}

void frmMain::resizeEvent(QResizeEvent* e)
{
    // While the status window shows, the redraw is postponed; StatusSchliessen catches up on it.
    QMainWindow::resizeEvent(e);
    // The status window lets the event loop run once while a long operation
    // works on the document: redraw when it is done, not in between.
    if (Status->isVisible())
        m_spaeterZeichnen = true;
    else if (Anw.ActiveDokument())
        Neuzeichnen();
}

void frmMain::StatusSchliessen()
{
    // The postponed redraw is queued with a zero timer, so it runs only once control returns to
    // the event loop, after the operation that closed the window.
    Status->Schliessen();
    if (m_spaeterZeichnen) {
        m_spaeterZeichnen = false;
        QTimer::singleShot(0, this, [this] {
            if (Anw.ActiveDokument())
                Neuzeichnen();
        });
    }
}

// ---------------------------------------------------------------- status window

void frmMain::Wait(const QString& message)
{
    // An empty message ends the wait: the status window closes and every stacked override cursor
    // is popped.
    if (message.isEmpty()) {
        StatusSchliessen();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    // At most one wait cursor is pushed, however often Wait is called with a message.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    Status->Zeigen(message);
}

void frmMain::LoadKarte(double progress)
{
    // Any value below 100 shows as a rounded percentage, so 42.6 becomes "43%"; 100 or more closes
    // the status window.
    if (progress < 100)
        Status->Zeigen(tr("Karte einlesen...  ") + QString::number(RundenInt(progress)) + QLatin1Char('%'));
    else
        StatusSchliessen();
}

void frmMain::PrintKarte(int seite, int copie)
{
    // A page number of zero or below closes the status window.
    if (seite <= 0)
        StatusSchliessen();
    else
        Status->Zeigen(tr("Drucke Seite ") + QString::number(seite) + tr(" von Kopie ") + QString::number(copie));
}

void frmMain::GrenzenBilden(const QString& message, double progress)
{
    // Only the exact message "Grenzen schreiben..." at exactly 100 closes the window; every other
    // call, 100 included, shows the message with its percentage.
    if (progress == 100 && message == QLatin1String("Grenzen schreiben..."))
        StatusSchliessen();
    else
        Status->Zeigen(message + QStringLiteral("  ") + QString::number(RundenInt(progress)) + QLatin1Char('%'));
}

// ---------------------------------------------------------------- closing

void frmMain::closeEvent(QCloseEvent* e)
{
    // Open dialogs that lock the window finish their work first (the
    // territory editor applies what was typed), so that the question about
    // saving sees it; one that declines to close keeps the window open.
    const QList<QPointer<QDialog>> sperrdialoge = m_sperrdialoge;
    // Walks a copy, so the loop is unaffected if closing a dialog changes m_sperrdialoge.
    for (const QPointer<QDialog>& d : sperrdialoge) {
        if (d && d->isVisible() && !d->close()) {
            e->ignore();
            return;
        }
    }
    clsDokument* dok = Anw.ActiveDokument();
    // A locked file never asks about saving. When AenderungenSichern returns false, the window
    // stays open.
    if (dok && dok->Geaendert() && !m_optionen.DateiGesperrt && !AenderungenSichern()) {
        e->ignore();
        return;
    }
    // From here on the close goes ahead: the tool ends, the place dialog closes, the document is
    // released, then the lock and the recovery session end, and finally the recent-file list is
    // written.
    WerkzeugBeenden();
    if (m_orte)
        m_orte->close();
    DokumentAbgeben(dok);
    // The normal end: no lock and no recovery copy stays behind.
    m_sperre.reset();
    if (m_wiederherstellung)
        m_wiederherstellung->SitzungBeenden();
    timWiederherstellung->stop();
    if (m_dateiliste)
        m_dateiliste->DateilisteSpeichern();
    Anw.Quit();
    e->accept();
}

void frmMain::OverlaySetzen(const Overlay& overlay)
{
    picAnsicht->SetzeOverlay(overlay);
}

void frmMain::OverlayLoeschen()
{
    picAnsicht->OverlayLoeschen();
}

void frmMain::Andocken(QDockWidget& panel)
{
    addDockWidget(Qt::RightDockWidgetArea, &panel);
}

QMetaObject::Connection frmMain::BeiNeuzeichnung(QObject* empfaenger, std::function<void()> tun)
{
    // The caller keeps the connection to disconnect it. tun runs in empfaenger's context, and the
    // connection ends when empfaenger is destroyed.
    return connect(this, &frmMain::Gezeichnet, empfaenger, std::move(tun));
}

QMetaObject::Connection frmMain::BeiDokumentwechsel(QObject* empfaenger, std::function<void()> tun,
                                                    Qt::ConnectionType art)
{
    // The caller picks the connection type, so a handler can also be queued.
    return connect(this, &frmMain::DokumentGewechselt, empfaenger, std::move(tun), art);
}
