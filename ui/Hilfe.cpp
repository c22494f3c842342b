/*
 * Shows the program's HTML help in a window with a contents list and a word search, and opens it
 * on the topic that fits the window in front. An application-wide F1Filter catches F1 in any
 * window except the main window and the help window itself, resolves the topic with Hilfethema,
 * and calls HilfeOeffnen. Hilfethema looks for a "hilfethema" property on the widget or its
 * parents, and then at the class table for each window it passes. frmHilfe reads "inhalt.txt" once
 * in its constructor. Suchen and ThemaZeigen then only refill or select rows in that fixed page
 * list.
 */
#include "ui/Hilfe.h"
#include "ui/Reglername.h"

#include "application/clsApp.h"
#include "document/Suche.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Property name under which HilfethemaSetzen stores a topic and Hilfethema reads it back.
const char* const kThema = "hilfethema";
// Fallback topic; its page is "index.html".
const QString kStartseite = QStringLiteral("index");

// Dialogs found by their class when they name no topic themselves.
struct Klassenthema
{
    const char* Klasse;
    const char* Thema;
};
// Searched in order by HilfethemaDerKlasse, and the first matching class name wins. Several
// classes may share one topic.
const Klassenthema kKlassenthemen[] = {
    {"frmSuchen", "suchen"},
    {"frmVerlauf", "rueckgaengig"},
    {"frmWiederherstellung", "wiederherstellung"},
    {"frmVertrieb", "vertriebsassistent"},
    {"frmDaten", "importieren"},
    {"frmDatenBearbeiten", "dateneditor"},
    {"frmGebieteBearbeiten", "gebiete"},
    {"frmAuswahl", "gebiete"},
    {"frmGebietsbilanz", "gebiete"},
    {"frmEbenen", "ebenen"},
    {"frmEinheit", "ebenen"},
    {"frmVariantenvergleich", "varianten"},
    {"frmVarianteAnlegen", "varianten"},
    {"frmGebieteBerechnen", "gebiete-berechnen"},
    {"frmGebieteAusgleichen", "gebiete-ausgleichen"},
    {"frmFahne", "fahnen"},
    {"frmEinzugsbereich", "einzugsgebiete"},
    {"frmVertriebsgebiete", "einzugsgebiete"},
    {"frmZweistellig", "zweistellig"},
    {"frmVorwahlen", "zweistellig"},
    {"frmDetails", "karteneinstellungen"},
    {"frmOptionen", "optionen"},
    {"frmEinstellungen", "optionen"},
    {"frmDrucken", "drucken"},
    {"frmSeiteEinrichten", "drucken"},
    {"frmOrte", "orte"},
    {"frmWebkarte", "webkarte"},
    {"frmText", "texte"},
    {"frmPLZExport", "exportieren"},
    {"frmKarteBearbeiten", "karte-bearbeiten"},
    {"frmInfo", "index"},
    {"frmDatenbankOeffnen", "datenbank"},
    {"frmDatenbankSpeichern", "datenbank"},
    {"frmPlanverlauf", "datenbank-verlauf"},
};

// Walks from the class up through its base classes, so a subclass of a listed dialog gets that
// dialog's topic unless it is listed itself. For example, an unlisted class derived from
// frmDrucken yields "drucken". If no class in the chain is listed, the result is empty.
QString KlassenThema(const QMetaObject* meta)
{
    for (; meta; meta = meta->superClass()) {
        const QString thema = HilfethemaDerKlasse(QString::fromLatin1(meta->className()));
        if (!thema.isEmpty())
            return thema;
    }
    return QString();
}

// A missing or unreadable file yields an empty string. An empty "inhalt.txt" gives an empty
// contents list, and an empty page gives empty search text.
QString Lesen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// F1 in a dialog opens the help on the dialog's topic. The main window's
// own F1 is its "Inhalt" command.
class F1Filter : public QObject
{
public:
    // Parented to the main window's widget, so Qt deletes the filter together with that widget.
    explicit F1Filter(Hauptfenster& fenster)
        : QObject(fenster.Widget())
        , m_fenster(fenster)
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return false;
        auto* widget = qobject_cast<QWidget*>(objekt);
        // F1 in the main window is left to its own "Inhalt" command, and F1 inside the help window
        // is not handled here. Events for non-widget objects pass through unchanged.
        if (!widget || widget->window() == m_fenster.Widget() || qobject_cast<frmHilfe*>(widget->window()))
            return false;
        // Returning true consumes the key, so the dialog itself never sees this F1.
        HilfeOeffnen(m_fenster, Hilfethema(widget));
        return true;
    }

private:
    Hauptfenster& m_fenster;
};

} // namespace

// Exact, case-sensitive comparison with the Latin-1 class name. An unlisted class gives an empty
// string.
QString HilfethemaDerKlasse(const QString& klasse)
{
    for (const Klassenthema& k : kKlassenthemen) {
        if (klasse == QLatin1String(k.Klasse))
            return QString::fromLatin1(k.Thema);
    }
    return QString();
}

// A null window is ignored. An empty topic acts as unset, because Hilfethema skips empty
// properties.
void HilfethemaSetzen(QWidget* fenster, const QString& thema)
{
    if (fenster)
        fenster->setProperty(kThema, thema);
}

// An own property on any widget in the chain wins before the class lookup, and the class is only
// consulted at window widgets. The walk continues past a window to its parent. So an unlisted
// message box whose parent is a frmDrucken, with no property set, resolves to "drucken".
QString Hilfethema(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString eigenes = w->property(kThema).toString();
        if (!eigenes.isEmpty())
            return eigenes;
        if (w->isWindow()) {
            const QString ausKlasse = KlassenThema(w->metaObject());
            if (!ausKlasse.isEmpty())
                return ausKlasse;
        }
    }
    return kStartseite;
}

// Qt::Window keeps this a separate top-level window even though it has a parent. WA_DeleteOnClose
// destroys it on close, so HilfeOeffnen builds a fresh one the next time.
frmHilfe::frmHilfe(const QString& ordner, QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , m_ordner(ordner)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(tr("Mapora-Hilfe"));
    setAttribute(Qt::WA_DeleteOnClose);

    txtSuchen = Benannt(new QLineEdit(this), "txtSuchen");
    txtSuchen->setPlaceholderText(tr("Suchbegriff"));
    txtSuchen->setClearButtonEnabled(true);
    lstInhalt = Benannt(new QListWidget(this), "lstInhalt");
    Browser = new QTextBrowser(this);
    // Relative sources such as "index.html" and links between pages are resolved against the help
    // folder.
    Browser->setSearchPaths({ordner});
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);

    auto* links = new QWidget(this);
    auto* linksL = new QVBoxLayout(links);
    linksL->setContentsMargins(0, 0, 0, 0);
    linksL->addWidget(new QLabel(tr("Suchen:"), links));
    linksL->addWidget(txtSuchen);
    linksL->addWidget(new QLabel(tr("Inhalt:"), links));
    linksL->addWidget(lstInhalt, 1);
    auto* teiler = new QSplitter(this);
    teiler->addWidget(links);
    teiler->addWidget(Browser);
    teiler->setStretchFactor(1, 1);
    cmdSchliessen = Benannt(new QPushButton(tr("Schließen"), this), "cmdSchliessen");
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(cmdSchliessen);
    auto* l = new QVBoxLayout(this);
    l->addWidget(teiler, 1);
    l->addLayout(unten);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QWidget::close);

    // The contents: "file|title" per line, in reading order.
    const QStringList zeilen = Lesen(QDir(ordner).filePath(QStringLiteral("inhalt.txt"))).split(QLatin1Char('\n'));
    // strich <= 0 skips lines without '|' (-1) and lines with an empty file part (0). For example,
    // "suchen.html|Suchen" gives Datei "suchen.html" and Titel "Suchen". trimmed() also strips a
    // trailing '\r' left from CRLF files.
    for (const QString& zeile : zeilen) {
        const qsizetype strich = zeile.indexOf(QLatin1Char('|'));
        if (strich <= 0)
            continue;
        Seite s;
        s.Datei = zeile.left(strich).trimmed();
        s.Titel = zeile.mid(strich + 1).trimmed();
        // Converting the HTML to plain text keeps tag and attribute text out of the search. The
        // title is prepended so that title words are found too.
        QTextDocument dok;
        dok.setHtml(Lesen(QDir(ordner).filePath(s.Datei)));
        // Folded with the same call that Suchen applies to the typed words, so both sides compare
        // alike.
        s.Text = SuchFaltung(s.Titel + QLatin1Char(' ') + dok.toPlainText(), true);
        m_seiten.push_back(s);
    }
    // The minimum width set below must come after this fill, because sizeHintForColumn measures
    // the items that are present.
    InhaltZeigen(m_seiten);
    // The contents show every title in full.
    lstInhalt->setMinimumWidth(lstInhalt->sizeHintForColumn(0) + 2 * lstInhalt->frameWidth() + 24);

    connect(txtSuchen, &QLineEdit::textChanged, this, &frmHilfe::Suchen);
    // The item is null when the list is cleared. The page file is taken from the item's UserRole
    // set by InhaltZeigen.
    connect(lstInhalt, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* eintrag) {
        if (eintrag)
            Browser->setSource(QUrl(eintrag->data(Qt::UserRole).toString()));
    });
    resize(1000, 680);
}

void frmHilfe::keyPressEvent(QKeyEvent* e)
{
    // As every other window of the program: Escape closes it.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmHilfe::InhaltZeigen(const std::vector<Seite>& seiten)
{
    // Blocking signals keeps clear() and the refill from firing currentItemChanged, so rebuilding
    // the list does not navigate the browser.
    const QSignalBlocker sperre(lstInhalt);
    lstInhalt->clear();
    for (const Seite& s : seiten) {
        auto* eintrag = new QListWidgetItem(s.Titel, lstInhalt);
        eintrag->setData(Qt::UserRole, s.Datei);
    }
}

// A page matches when its folded text contains every word as a substring, in any order. An empty
// text gives no words, so every page matches. Hits keep the order of "inhalt.txt".
void frmHilfe::Suchen(const QString& text)
{
    const QStringList woerter = SuchFaltung(text, true).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<Seite> treffer;
    for (const Seite& s : m_seiten) {
        bool alle = true;
        for (const QString& w : woerter)
            alle = alle && s.Text.contains(w);
        if (alle)
            treffer.push_back(s);
    }
    InhaltZeigen(treffer);
}

// Falls back to the start page when the topic is empty or its file is missing in m_ordner. The row
// is found by comparing UserRole with the file name including ".html". If the search has filtered
// that page out, no row is selected.
void frmHilfe::ThemaZeigen(const QString& thema)
{
    QString datei = thema + QStringLiteral(".html");
    if (thema.isEmpty() || !QFileInfo::exists(QDir(m_ordner).filePath(datei)))
        datei = kStartseite + QStringLiteral(".html");
    Browser->setSource(QUrl(datei));
    for (int i = 0; i < lstInhalt->count(); ++i) {
        if (lstInhalt->item(i)->data(Qt::UserRole).toString() == datei) {
            // Selecting with signals blocked avoids setting the browser's source a second time
            // through the currentItemChanged handler.
            const QSignalBlocker sperre(lstInhalt);
            lstInhalt->setCurrentRow(i);
        }
    }
}

// Follows the browser's current source, so it also reflects pages reached through links. For
// example, "gebiete.html" gives "gebiete", and a name without ".html" comes back unchanged.
QString frmHilfe::Thema() const
{
    const QString datei = Browser->source().fileName();
    return datei.endsWith(QLatin1String(".html")) ? datei.chopped(5) : datei;
}

frmHilfe* HilfeOeffnen(Hauptfenster& fenster, const QString& thema)
{
    // A modal dialog blocks every other window: the help then belongs to
    // the dialog in front, so that it can be read and scrolled beside it.
    QWidget* eltern = QApplication::activeModalWidget();
    if (!eltern)
        eltern = fenster.Widget();
    // Only direct children of the chosen parent are reused. A modal dialog therefore gets its own
    // help window, separate from the main window's.
    frmHilfe* hilfe = eltern->findChild<frmHilfe*>(QString(), Qt::FindDirectChildrenOnly);
    if (!hilfe)
        hilfe = new frmHilfe(QDir(fenster.Anw.Programmordner()).filePath(QStringLiteral("Hilfe")), eltern);
    // Showing, raising and activating also bring forward a help window that was already open
    // behind others.
    hilfe->ThemaZeigen(thema);
    hilfe->show();
    hilfe->raise();
    hilfe->activateWindow();
    return hilfe;
}

void HilfeAnbinden(Hauptfenster& fenster)
{
    // Installed on the application, so the filter sees key events for every object in every
    // window.
    qApp->installEventFilter(new F1Filter(fenster));
    fenster.BefehlAnbinden(
        QStringLiteral("Inhalt"), [&fenster] { HilfeOeffnen(fenster, kStartseite); },
        &Hauptfenster::Befehlslage::MitDokument);
}
