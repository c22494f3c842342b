/*
 * Offers a start dialog with one radio button per common task, a short description below each, and
 * a file button for the tasks that can also read their data from a file. Hovering over any widget
 * of a task shows its preview picture and longer explanation on the right. Clicking the option,
 * its description or its file button stores the task index and whether the file variant was meant,
 * then accepts the dialog. `VertriebsassistentAnbinden` opens the dialog from two commands and
 * turns the chosen index into one main-window command.
 */
#include "ui/frmVertrieb.h"
#include "ui/Reglername.h"

#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "flags/Symbole.h"
#include "ui/Hilfe.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One task of the assistant. All texts are marked with `QT_TRANSLATE_NOOP` in the context
// `"frmVertrieb"` and translated by `tr()` only where they are shown. `Symbol` names the SVG used
// for the preview.
struct Aufgabe
{
    const char* Option;
    const char* Beschreibung;
    const char* Erklaerung;
    const char* Symbol; // preview picture
};

// The position of each entry is its task index. The file buttons (indices 2 to 4) and the switch
// in `VertriebsassistentAnbinden` depend on this order, so reordering or inserting entries must
// update both.
const Aufgabe kAufgaben[] = {
    {QT_TRANSLATE_NOOP("frmVertrieb", "Karten für andere Länder erstellen"),
     QT_TRANSLATE_NOOP("frmVertrieb", "Erstellen Sie Postleitzahlenkarten für verschiedene europäische Länder."),
     QT_TRANSLATE_NOOP("frmVertrieb",
                       "Wählen Sie die Länder aus, für die Sie eine Postleitzahlenkarte erstellen möchten.\n\n"),
     "Flugzeug"},
    {QT_TRANSLATE_NOOP("frmVertrieb", "PLZ-Bereiche berechnen"),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Unterteilen Sie die Postleitzahlenkarte in einzelne PLZ-Bereiche auf der Grundlage der ersten 1-3 Ziffern "
         "der Postleitzahl."),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Berechnen Sie auf der Grundlage der ersten 1-3 Ziffern der Postleitzahl zusammenhängende PLZ-Bereiche.\n"
         "Eine Gliederung nach den ersten beiden Ziffern (Postleit-Regionen) kann nützlich sein, wenn Sie auf der "
         "Karte "
         "PLZ-Daten abbilden und übersichtlich zusammenfassen möchten."),
     "Raute"},
    {QT_TRANSLATE_NOOP("frmVertrieb", "Vertriebsgebiete zuordnen"),
     QT_TRANSLATE_NOOP("frmVertrieb", "Erstellen Sie Postleitzahlenkarten mit Ihren eigenen Vertriebsgebieten."),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Erstellen Sie ihre eigene Vertriebskarte, indem Sie ihre Vertriebsgebiete individuell zuordnen.\n"
         "Sie können für jedes Vertriebsgebiet eine andere Farbe wählen, dass Gebiet benennen und die zugehörigen "
         "PLZ-Gebiete mit Texteingabe oder per Maus festlegen."),
     "Gruppe"},
    {QT_TRANSLATE_NOOP("frmVertrieb", "PLZ-Daten auswerten"),
     QT_TRANSLATE_NOOP("frmVertrieb", "Erstellen Sie eine Verteilungskarte für Ihre Kunden und analysieren Sie diese."),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Erstellen Sie ein Mapora, dass Ihnen zeigt, in welchen PLZ-Gebieten Sie die meisten Kunden oder die größten "
         "Umsätze haben.\n"
         "Eine gute Übersicht (s. Abbildung) bekommen Sie, wenn Sie Ihre Daten zusammengefasst nach den "
         "Postleit-Regionen anzeigen lassen."),
     "Euro"},
    {QT_TRANSLATE_NOOP("frmVertrieb", "Fahnen auf der Karte platzieren"),
     QT_TRANSLATE_NOOP("frmVertrieb", "Markieren Sie wichtige PLZ-Gebiete mit Fahnen."),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Stecken Sie (mit der Maus) auf der Karte Fahnen in verschiedenen Farben und beschriften Sie diese.\n"
         "Sie können dabei auch einen Umkreis um die Fahne in der gewünschten Größe einzeichnen."),
     "Fahne"},
    {QT_TRANSLATE_NOOP("frmVertrieb", "Layout der Karte gestalten"),
     QT_TRANSLATE_NOOP("frmVertrieb", "Bestimmen Sie die Details, die auf der Karte angezeigt werden sollen (z. B. "
                                      "Städte, Straßen, Maßstab, Legende)"),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Passen Sie das Aussehen der Karte an ihre aktuellen Vorstellungen an.\n"
         "Sie können Schriftzüge ein- und ausblenden, eine Legende oder einen Entfernungsmaßstab einblenden und "
         "bestimmen, wie und mit welchen Farben ihre PLZ-Daten auf der Karte angezeigt werden."),
     "Stern"},
    {QT_TRANSLATE_NOOP("frmVertrieb", "Karten-Layer hinzufügen"),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Fügen Sie Ihrer Karte weitere Grenzlinien und deren Bezeichnungen hinzu (z. B. die Postleitzonen oder die "
         "Bundesländer)."),
     QT_TRANSLATE_NOOP(
         "frmVertrieb",
         "Um eigene Layer-Dateien zu erstellen, müssen Sie zunächst Ihre PLZ-Bereiche wie gewünscht zusammenstellen "
         "(Menü Vertrieb) und diese dann als Layer-Datei abspeichern (Menü Datei)."),
     "Quadrat"},
};
constexpr int kAufgabenzahl = static_cast<int>(std::size(kAufgaben));

// Draws the preview on a white 160×160 pixmap: the SVG is scaled to fit 120×120 keeping its aspect
// ratio and centred. For example, a default size of 200×100 becomes 120×60 drawn at (20, 50). If
// the symbol file cannot be read, the picture stays plain white.
QPixmap Vorschaubild(const QString& ordner, const char* symbol)
{
    QPixmap bild(160, 160);
    bild.fill(Qt::white);
    QSvgRenderer svg(SymbolDatei(ordner, QString::fromLatin1(symbol)));
    if (svg.isValid()) {
        QPainter p(&bild);
        const QSizeF g = QSizeF(svg.defaultSize()).scaled(QSizeF(120, 120), Qt::KeepAspectRatio);
        svg.render(&p, QRectF((160 - g.width()) / 2, (160 - g.height()) / 2, g.width(), g.height()));
    }
    return bild;
}

} // namespace

frmVertrieb::frmVertrieb(const QString& symbolordner, QWidget* eltern)
    : QDialog(eltern)
    , m_symbolordner(symbolordner)
{
    setWindowTitle(tr("Vertriebsassistent"));
    HilfethemaSetzen(this, QStringLiteral("vertriebsassistent"));
    auto* ueberschrift = new QLabel(tr("Was möchten Sie tun?"), this);
    QFont gross = ueberschrift->font();
    // The heading uses 1.4 times the dialog's font size, in bold.
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    gross.setBold(true);
    ueberschrift->setFont(gross);

    auto* raster = new QGridLayout;
    const QIcon dateiSymbol = style()->standardIcon(QStyle::SP_DialogOpenButton);
    for (int i = 0; i < kAufgabenzahl; ++i) {
        auto* opt = new QRadioButton(tr(kAufgaben[i].Option), this);
        QFont fett = opt->font();
        fett.setBold(true);
        opt->setFont(fett);
        auto* beschreibung = new QLabel(tr(kAufgaben[i].Beschreibung), this);
        beschreibung->setWordWrap(true);
        beschreibung->setIndent(22);
        QToolButton* datei = nullptr;
        // Only territories (2), data (3) and flags (4) have a file variant, matching the
        // `AusDatei()` branches in the command switch.
        if (i >= 2 && i <= 4) {
            datei = new QToolButton(this);
            datei->setIcon(dateiSymbol);
            datei->setToolTip(tr("aus Datei einlesen"));
            datei->setAutoRaise(true);
            // The filter on all of a task's widgets lets `eventFilter` show the preview on hover;
            // for the description it also makes a click choose the task.
            datei->installEventFilter(this);
            connect(datei, &QToolButton::clicked, this, [this, i] { Waehlen(i, true); });
        }
        opt->installEventFilter(this);
        beschreibung->installEventFilter(this);
        connect(opt, &QRadioButton::clicked, this, [this, i] { Waehlen(i, false); });
        // Each task takes two grid rows, `2*i` for the option and `2*i+1` for the description. The
        // file button spans both rows in column 1.
        raster->addWidget(opt, 2 * i, 0);
        raster->addWidget(beschreibung, 2 * i + 1, 0);
        if (datei)
            raster->addWidget(datei, 2 * i, 1, 2, 1, Qt::AlignVCenter);
        optWahl.push_back(opt);
        lblBeschreibung.push_back(beschreibung);
        // `nullptr` is stored for tasks without a file button, so the three vectors stay
        // index-aligned with `kAufgaben`.
        cmdDatei.push_back(datei);
    }
    auto* legende = new QHBoxLayout;
    auto* legendeSymbol = new QLabel(this);
    legendeSymbol->setPixmap(dateiSymbol.pixmap(16, 16));
    legende->addWidget(new QLabel(QStringLiteral("("), this));
    legende->addWidget(legendeSymbol);
    legende->addWidget(new QLabel(tr("= aus Datei einlesen)"), this));
    legende->addStretch();

    picVorschau = Benannt(new QLabel(this), "picVorschau");
    picVorschau->setFixedSize(160, 160);
    picVorschau->setFrameShape(QFrame::Box);
    txtErklaerung = Benannt(new QPlainTextEdit(this), "txtErklaerung");
    txtErklaerung->setReadOnly(true);
    txtErklaerung->setMinimumWidth(260);
    txtErklaerung->setPlainText(
        tr("Der Vertriebsassistent führt Sie schnell zu den wichtigsten Funktionen des Programms.\n"
           "Sie können ihn jederzeit wieder aufrufen, entweder durch Auswahl des entsprechenden Eintrags im Menü "
           "VERTRIEB oder durch Klick auf die Schaltfläche mit dem Balkendiagramm in der Symbolleiste."));

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* links = new QVBoxLayout;
    links->addWidget(ueberschrift);
    links->addLayout(raster);
    links->addLayout(legende);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(picVorschau, 0, Qt::AlignHCenter);
    rechts->addWidget(txtErklaerung, 1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 3);
    oben->addLayout(rechts, 2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addWidget(knoepfe);
    // The window is at least 820 pixels wide; the height stays that of the layout.
    resize(sizeHint().expandedTo(QSize(820, 0)));
}

// Out-of-range indices are ignored. Focusing the option shows which task the preview belongs to.
void frmVertrieb::Vorschau(int wahl)
{
    if (wahl < 0 || wahl >= kAufgabenzahl)
        return;
    optWahl[static_cast<size_t>(wahl)]->setFocus();
    picVorschau->setPixmap(Vorschaubild(m_symbolordner, kAufgaben[wahl].Symbol));
    txtErklaerung->setPlainText(tr(kAufgaben[wahl].Erklaerung));
}

// Every way of choosing a task ends here and closes the dialog as accepted; the caller reads
// `Auswahl()` and `AusDatei()` afterwards.
void frmVertrieb::Waehlen(int wahl, bool ausDatei)
{
    m_auswahl = wahl;
    m_ausDatei = ausDatei;
    accept();
}

bool frmVertrieb::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        for (int i = 0; i < kAufgabenzahl; ++i) {
            const auto k = static_cast<size_t>(i);
            // Entering any widget of task `i` shows its preview. A missing file button is
            // `nullptr`, which is checked first so it never matches.
            if (objekt == optWahl[k] || objekt == lblBeschreibung[k] || (cmdDatei[k] && objekt == cmdDatei[k]))
                Vorschau(i);
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kAufgabenzahl; ++i) {
            // Releasing the mouse on a description acts like clicking its option; the file button
            // is not meant.
            if (objekt == lblBeschreibung[static_cast<size_t>(i)])
                Waehlen(i, false);
        }
    }
    // The event is always passed on, so the widgets still handle it themselves.
    return QDialog::eventFilter(objekt, e);
}

void VertriebsassistentAnbinden(Hauptfenster& f)
{
    auto starten = [&f] {
        // A modal dialog on the stack, created anew on each start with the symbol folder from the
        // options.
        frmVertrieb d(f.Anw.Options().Symbolverzeichnis(), f.Widget());
        if (const QScreen* schirm = f.Widget()->screen()) {
            const QRect s = schirm->availableGeometry();
            // Centres the dialog vertically and horizontally on two thirds of the screen width,
            // but never past the right edge. For example, with width 1920 and dialog 820: min(1280
            // - 410, 1920 - 820) = 870.
            d.move(std::min(s.width() * 2 / 3 - d.width() / 2, s.width() - d.width()), s.height() / 2 - d.height() / 2);
        }
        // Nothing happens when the dialog is closed or no task was chosen (a negative index).
        if (d.exec() != QDialog::Accepted || d.Auswahl() < 0)
            return;
        // Runs a main-window command only if it exists and is enabled; otherwise the choice is
        // silently dropped.
        auto befehl = [&f](const char* schluessel) {
            if (QAction* a = f.Befehl(QString::fromLatin1(schluessel)); a && a->isEnabled())
                a->trigger();
        };
        switch (d.Auswahl()) {
        // Other countries and postal code areas both lead to the territory calculation.
        case 0:
        case 1:
            befehl("GebieteBerechnen");
            break;
        case 2:
            befehl(d.AusDatei() ? "GebieteEinlesen" : "GebieteBearbeiten");
            break;
        case 3:
            befehl(d.AusDatei() ? "DatenEinlesen" : "DatenBearbeiten");
            break;
        case 4:
            // Reading flags from a file, or else switching to the flag tool unless it is already
            // the active tool.
            if (d.AusDatei())
                befehl("FahnenEinlesen");
            else if (f.Werkzeug() != QLatin1String("Fahne"))
                befehl("Knopf:Fahne");
            break;
        case 5:
            befehl("Karteneinstellungen");
            break;
        case 6:
            // The map layer task opens the map settings directly on their `"Kartenlayer"` page, if
            // that dialog is bound.
            if (f.Dialoge.Karteneinstellungen)
                f.Dialoge.Karteneinstellungen(QStringLiteral("Kartenlayer"));
            break;
        default:
            break;
        }
    };
    // The same start function serves the menu entry, which needs a document, and the toolbar
    // button, which needs a map that is not display-only.
    f.BefehlAnbinden(QStringLiteral("Vertriebsassistent"), starten, &Hauptfenster::Befehlslage::MitDokument);
    f.BefehlAnbinden(QStringLiteral("Knopf:Vertrieb"), starten,
                     [](const Hauptfenster::Befehlslage& l) { return l.Karte && !l.NurAnzeige; });
}
