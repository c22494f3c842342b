// Main window: menus, toolbar, the enabling of commands, the file
// commands, page objects, links, keys and the context menu.

#include "ui/frmMain.h"

#include "core/Dateiliste.h"
#include "core/Dateipruefung.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsPageSetup.h"
#include "flags/clsFahnen.h"
#include "import/Import.h"
#include "map/Grundkarte.h"
#include "territories/Ebenen.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"
#include "ui/Statusfenster.h"
#include "ui/Symbole.h"
#include "ui/frmOrte.h"

#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// File choices, shown through tr().
const char* const kDiagrammFilter = QT_TRANSLATE_NOOP(
    "frmMain", "Diagrammdateien (*.vkr)|*.vkr|Gebietsvorlagen (*.vkg)|*.vkg|Alle Dateien (*.*)|*.*");
// The same choices as the diagram filter, but with the territory templates listed first, for the
// dialog that picks the template of a new diagram.
const char* const kVorlagenFilter = QT_TRANSLATE_NOOP(
    "frmMain", "Gebietsvorlagen (*.vkg)|*.vkg|Diagrammdateien (*.vkr)|*.vkr|Alle Dateien (*.*)|*.*");
// The filter of "Als Layer-Datei speichern...": layer files, then all files.
const char* const kLayerFilter = QT_TRANSLATE_NOOP("frmMain", "Layerdateien(*.vkl)|*.vkl|Alle Dateien (*.*)|*.*");

// The menus of the menu bar, left to right (their German titles are also their keys).
const char* const kMenues[] = {QT_TRANSLATE_NOOP("frmMain", "&Datei"),   QT_TRANSLATE_NOOP("frmMain", "&Bearbeiten"),
                               QT_TRANSLATE_NOOP("frmMain", "&Ansicht"), QT_TRANSLATE_NOOP("frmMain", "&Vertrieb"),
                               QT_TRANSLATE_NOOP("frmMain", "&Extras"),  QT_TRANSLATE_NOOP("frmMain", "&Hilfe")};

}

// Creates a menu entry owned by the window and files it in m_befehle under its key. The handler is
// not fixed here: it is looked up by key each time the entry is triggered, so a handler bound
// later through BefehlAnbinden takes effect without rebuilding the menu.
QAction* frmMain::Aktion(QMenu* menue, const QString& schluessel, const QString& text, const QKeySequence& taste)
{
    auto* a = new QAction(text, this);
    // An empty key sequence means the entry gets no shortcut. With WindowShortcut the key works
    // while any widget of this window has focus.
    if (!taste.isEmpty()) {
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    menue->addAction(a);
    m_befehle.insert(schluessel, a);
    // A trigger runs nothing when no handler is bound or Verfuegbar says no. This also covers a
    // shortcut pressed while the entry is still enabled.
    connect(a, &QAction::triggered, this, [this, schluessel] {
        const auto f = m_ausfuehren.value(schluessel);
        if (f && Verfuegbar(schluessel))
            f();
    });
    return a;
}

// Creates a toolbar button under the key "Knopf:" plus its name. This keeps it apart from a menu
// entry of the same name (both "Speichern" and "Knopf:Speichern" exist), so each has its own
// handler and rule.
QAction* frmMain::Knopf(const QString& schluessel, const QString& tooltip, bool umschaltbar)
{
    // Without a tooltip the key itself serves as both the button text and the tooltip.
    auto* a = new QAction(Knopfbild(schluessel), tooltip.isEmpty() ? schluessel : tooltip, this);
    a->setToolTip(tooltip.isEmpty() ? schluessel : tooltip);
    a->setCheckable(umschaltbar);
    Toolbar->addAction(a);
    const QString k = QStringLiteral("Knopf:") + schluessel;
    m_befehle.insert(k, a);
    connect(a, &QAction::triggered, this, [this, k] {
        const auto f = m_ausfuehren.value(k);
        if (f && Verfuegbar(k))
            f();
        // A checkable button toggles itself on every click, even when its handler did nothing or
        // started another tool. KnoepfeAktualisieren then sets every checked state back from the
        // real tool.
        KnoepfeAktualisieren();
    });
    return a;
}

void frmMain::MenuesAnlegen()
{
    // Each menu is filed under its untranslated title, while the menu bar shows the translated
    // one. Lookups such as m_menues.value("&Datei") therefore work in every language.
    for (const char* titel : kMenues)
        m_menues.insert(QString::fromUtf8(titel), menuBar()->addMenu(tr(titel)));
    QMenu* datei = m_menues.value(QStringLiteral("&Datei"));
    Aktion(datei, QStringLiteral("Neu"), tr("&Neues Diagramm..."));
    Aktion(datei, QStringLiteral("Oeffnen"), tr("Ö&ffnen..."));
    // F2 is only the starting key. TastenSetzen replaces it with the key set chosen in the
    // options.
    Aktion(datei, QStringLiteral("Speichern"), tr("&Speichern"), QKeySequence(Qt::Key_F2));
    Aktion(datei, QStringLiteral("SpeichernUnter"), tr("Speichern &unter..."));
    // Plans of the shared store (ui/Datenbankbefehle.cpp).
    Aktion(datei, QStringLiteral("DatenbankOeffnen"), tr("Aus Datenban&k öffnen..."));
    Aktion(datei, QStringLiteral("DatenbankSpeichern"), tr("In Datenbank spei&chern unter..."));
    datei->addSeparator();
    Aktion(datei, QStringLiteral("AlsBitmap"), tr("&Als Bitmap-Datei speichern..."));
    Aktion(datei, QStringLiteral("AlsLayer"), tr("Als &Layer-Datei speichern..."));
    Aktion(datei, QStringLiteral("AlsHTML"), tr("Als &HTML-Dokument speichern..."));
    QMenu* exportieren = datei->addMenu(tr("&Exportieren"));
    Aktion(exportieren, QStringLiteral("AlsPDF"), tr("Als &PDF exportieren..."));
    Aktion(exportieren, QStringLiteral("AlsGeoJSON"), tr("Als &GeoJSON exportieren..."));
    Aktion(datei, QStringLiteral("AlsWebkarte"), tr("Als &Webkarte veröffentlichen..."));
    datei->addSeparator();
    Aktion(datei, QStringLiteral("SeiteEinrichten"), tr("Seite &einrichten..."));
    Aktion(datei, QStringLiteral("Druckvorschau"), tr("Druck&vorschau..."));
    Aktion(datei, QStringLiteral("Drucken"), tr("&Drucken..."), QKeySequence(Qt::Key_F5));
    datei->addSeparator();
    Aktion(datei, QStringLiteral("Beenden"), tr("&Beenden"));
    // The separator before the recent files is kept, so that DateilisteAnzeigen can hide it
    // together with the list.
    m_dateiTrenner = datei->addSeparator();
    // One hidden entry per place in the recent-file list, keyed "Datei1", "Datei2" and so on.
    // Verfuegbar recognises these keys by their "Datei" prefix; DateilisteAnzeigen gives them
    // their text and shows them.
    for (int k = 1; k <= Dateiliste::kEintraege; ++k) {
        QAction* a = Aktion(datei, QStringLiteral("Datei%1").arg(k), QString());
        a->setVisible(false);
        m_dateiEintraege << a;
    }

    QMenu* bearbeiten = m_menues.value(QStringLiteral("&Bearbeiten"));
    // Undo and Redo start disabled. A command with no rule that is available is left untouched by
    // MenuesAktualisieren, and one with no handler stays disabled there.
    Aktion(bearbeiten, QStringLiteral("Rückgängig"), tr("&Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z))
        ->setEnabled(false);
    Aktion(bearbeiten, QStringLiteral("Wiederholen"), tr("&Wiederholen"), QKeySequence(Qt::CTRL | Qt::Key_Y))
        ->setEnabled(false);
    Aktion(bearbeiten, QStringLiteral("Verlauf"), tr("&Verlauf..."));
    // Bound with its window (ui/Planverlaufsbefehle.cpp).
    Aktion(bearbeiten, QStringLiteral("PlanVerlauf"), tr("Verlauf des &Plans..."));
    bearbeiten->addSeparator();
    Aktion(bearbeiten, QStringLiteral("Kopieren"), tr("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    bearbeiten->addSeparator();
    Aktion(bearbeiten, QStringLiteral("KarteEinfuegen"), tr("Karte &einfügen"));
    Aktion(bearbeiten, QStringLiteral("TextEinfuegen"), tr("Text &einfügen"))->setCheckable(true);
    QMenu* reihenfolge = bearbeiten->addMenu(tr("&Reihenfolge"));
    // The submenu is filed as a menu of its own, so that MenuesAktualisieren can enable it only in
    // the page layout while a map or a text is selected.
    m_menues.insert(QStringLiteral("&Reihenfolge"), reihenfolge);
    Aktion(reihenfolge, QStringLiteral("Vordergrund"), tr("In den &Vordergrund"));
    Aktion(reihenfolge, QStringLiteral("Hintergrund"), tr("In den &Hintergrund"));
    bearbeiten->addSeparator();
    Aktion(bearbeiten, QStringLiteral("Karteneinstellungen"), tr("&Karteneinstellungen..."), QKeySequence(Qt::Key_F4));
    Aktion(bearbeiten, QStringLiteral("TextBearbeiten"), tr("&Text..."));
    Aktion(bearbeiten, QStringLiteral("Staedtenamen"), tr("&Städtenamen..."));
    Aktion(bearbeiten, QStringLiteral("Ortsbezeichnungen"), tr("&Ortsbezeichnungen..."))->setCheckable(true);
    Aktion(bearbeiten, QStringLiteral("Suchen"), tr("&Suchen..."), QKeySequence(Qt::Key_F3))->setCheckable(true);
    Aktion(bearbeiten, QStringLiteral("Entfernungsmarker"), tr("&Entfernungsmarker setzen"));
    bearbeiten->addSeparator();
    Aktion(bearbeiten, QStringLiteral("AlleAktualisieren"), tr("&Alle Verknüpfungen aktualisieren"),
           QKeySequence(Qt::Key_F9));

    QMenu* ansicht = m_menues.value(QStringLiteral("&Ansicht"));
    Aktion(ansicht, QStringLiteral("Normal"), tr("&Normal"), QKeySequence(Qt::CTRL | Qt::Key_N))->setCheckable(true);
    Aktion(ansicht, QStringLiteral("SeitenLayout"), tr("&Seiten-Layout"), QKeySequence(Qt::CTRL | Qt::Key_S))
        ->setCheckable(true);
    ansicht->addSeparator();
    Aktion(ansicht, QStringLiteral("Kantenglaettung"), tr("&Kantenglättung"))->setCheckable(true);

    QMenu* vertrieb = m_menues.value(QStringLiteral("&Vertrieb"));
    Aktion(vertrieb, QStringLiteral("Vertriebsassistent"), tr("&Vertriebsassistent..."));
    vertrieb->addSeparator();
    QMenu* gebiete = vertrieb->addMenu(tr("Länder und &PLZ-Bereiche zusammenstellen"));
    Aktion(gebiete, QStringLiteral("GebieteBerechnen"), tr("Länder und PLZ-Bereiche be&rechnen..."));
    Aktion(gebiete, QStringLiteral("GebieteBearbeiten"), tr("PLZ-Bereiche &bearbeiten..."), QKeySequence(Qt::Key_F6));
    Aktion(gebiete, QStringLiteral("GebieteEinlesen"), tr("PLZ-Bereiche aus einer Datei &einlesen..."));
    Aktion(gebiete, QStringLiteral("GebieteExportieren"), tr("PLZ-Bereiche in eine Datei e&xportieren..."));
    Aktion(gebiete, QStringLiteral("GebieteAktualisieren"), tr("Verknüpfte PLZ-Bereiche &aktualisieren"));
    Aktion(gebiete, QStringLiteral("GebieteVerknuepfungLoeschen"), tr("Verknüpfung zu PLZ-Bereichen &löschen"));
    QMenu* daten = vertrieb->addMenu(tr("PLZ-&Daten abbilden"));
    Aktion(daten, QStringLiteral("DatenBearbeiten"), tr("PLZ-Daten &bearbeiten..."), QKeySequence(Qt::Key_F7));
    Aktion(daten, QStringLiteral("DatenEinlesen"), tr("PLZ-Daten aus einer Datei &einlesen..."));
    Aktion(daten, QStringLiteral("DatenExportieren"), tr("PLZ-Daten in eine Datei e&xportieren..."));
    Aktion(daten, QStringLiteral("DatenAktualisieren"), tr("Verknüpfte PLZ-Daten &aktualisieren"));
    Aktion(daten, QStringLiteral("DatenVerknuepfungLoeschen"), tr("Verknüpfung zu PLZ-Daten &löschen"));
    QMenu* fahnen = vertrieb->addMenu(tr("&Fahnen platzieren"));
    Aktion(fahnen, QStringLiteral("FahnenBearbeiten"), tr("Fahnen &bearbeiten..."), QKeySequence(Qt::Key_F8))
        ->setCheckable(true);
    Aktion(fahnen, QStringLiteral("FahnenLoeschen"), tr("Alle Fahnen &löschen"));
    Aktion(fahnen, QStringLiteral("FahnenEinlesen"), tr("Fahnen aus einer Datei &einlesen..."));
    Aktion(fahnen, QStringLiteral("FahnenExportieren"), tr("Fahnen in eine Datei e&xportieren..."));
    Aktion(fahnen, QStringLiteral("FahnenBenutzerdefiniert"), tr("Benutzerdefinierte Fahnen..."));
    Aktion(fahnen, QStringLiteral("FahnenAktualisieren"), tr("Verknüpfte Fahnen &aktualisieren"));
    Aktion(fahnen, QStringLiteral("FahnenVerknuepfungLoeschen"), tr("Verknüpfung zu Fahnen &löschen"));
    vertrieb->addSeparator();
    Aktion(vertrieb, QStringLiteral("Einzugsgebiete"), tr("&Einzugsgebiete einzeichnen..."));
    Aktion(vertrieb, QStringLiteral("Vertriebsgebiete"), tr("&Vertriebsgebiete berechnen..."));
    Aktion(vertrieb, QStringLiteral("GebieteAusgleichen"), tr("Gebiete &ausgleichen..."));
    Aktion(vertrieb, QStringLiteral("GebieteAufteilen"), tr("Gebiete neu auf&teilen..."));
    Aktion(vertrieb, QStringLiteral("PLZListeExportieren"), tr("Postleitzahlenliste exportieren..."));
    vertrieb->addSeparator();
    Aktion(vertrieb, QStringLiteral("VarianteAnlegen"), tr("Variante a&nlegen..."));
    // The variants are listed when the submenu opens (ui/Variantenbefehle.cpp).
    QMenu* varianten = vertrieb->addMenu(tr("Variante &wechseln"));
    // The submenu's own action is filed as the command "VarianteWechseln". This makes it take part
    // in the enabling loop of MenuesAktualisieren like any entry.
    m_befehle.insert(QStringLiteral("VarianteWechseln"), varianten->menuAction());
    Aktion(vertrieb, QStringLiteral("VarianteUmbenennen"), tr("Variante &umbenennen..."));
    Aktion(vertrieb, QStringLiteral("VarianteLoeschen"), tr("Variante &löschen"));
    Aktion(vertrieb, QStringLiteral("VariantenVergleichen"), tr("Varianten ver&gleichen..."));
    vertrieb->addSeparator();
    Aktion(vertrieb, QStringLiteral("GebieteFreigeben"), tr("Gebiete f&reigeben"));

    QMenu* extras = m_menues.value(QStringLiteral("&Extras"));
    Aktion(extras, QStringLiteral("Zweistellig"), tr("Zweistellige PLZ-Daten auswerten..."));
    Aktion(extras, QStringLiteral("Telefonnummern"), tr("Telefonnummern auswerten..."));
    // Whether map maintenance is offered is decided once, when the menus are built.
    Aktion(extras, QStringLiteral("KarteBearbeiten"), tr("&Karte bearbeiten"))
        ->setVisible(Anw.Options().KartenpflegeFreigeschaltet());
    extras->addSeparator();
    Aktion(extras, QStringLiteral("Einstellungen"), tr("&Einstellungen..."));

    QMenu* hilfe = m_menues.value(QStringLiteral("&Hilfe"));
    Aktion(hilfe, QStringLiteral("Inhalt"), tr("&Inhalt"), QKeySequence(Qt::Key_F1));
    Aktion(hilfe, QStringLiteral("Direkthilfe"), tr("&Direkthilfe..."));
    Aktion(hilfe, QStringLiteral("Homepage"), tr("&Homepage anwählen..."));
    Aktion(hilfe, QStringLiteral("MailSchreiben"), tr("&Mail schreiben..."));
    hilfe->addSeparator();
    Aktion(hilfe, QStringLiteral("Info"), tr("In&fo"));

    // In view-only mode the editing menus are hidden. MenuesAktualisieren also disables them
    // through its Z flag.
    if (m_optionen.NurAnzeige) {
        for (const char* titel : {"&Bearbeiten", "&Extras", "&Vertrieb"})
            m_menues.value(QString::fromUtf8(titel))->menuAction()->setVisible(false);
    }
}

void frmMain::ToolbarAnlegen()
{
    Toolbar = addToolBar(tr("Symbolleiste"));
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    Toolbar->setIconSize(QSize(24, 24));
    Knopf(QStringLiteral("Neu"), tr("Neues Diagramm"));
    // The toolbar key is spelled "Öffnen", unlike the menu's "Oeffnen". Verfuegbar therefore names
    // "Knopf:Öffnen" on its own.
    Knopf(QStringLiteral("Öffnen"), tr("Diagramm öffnen"));
    Knopf(QStringLiteral("Speichern"), tr("Diagramm speichern"));
    Knopf(QStringLiteral("Drucken"), tr("Diagramm drucken"));
    Toolbar->addSeparator();
    Knopf(QStringLiteral("Rückgängig"), tr("Rückgängig"))->setEnabled(false);
    Knopf(QStringLiteral("Wiederholen"), tr("Wiederholen"))->setEnabled(false);
    Toolbar->addSeparator();
    Knopf(QStringLiteral("Mauszeiger"), tr("Mauszeiger"));
    Knopf(QStringLiteral("Autobahnen"), tr("Autobahnen anzeigen"), true);
    Knopf(QStringLiteral("Städtenamen"), tr("Städtenamen bearbeiten"));
    Knopf(QStringLiteral("Ortsbezeichnung"), tr("Ortsbezeichnungen bearbeiten"), true);
    Knopf(QStringLiteral("Fahne"), tr("Fahne platzieren"), true);
    Knopf(QStringLiteral("Text"), tr("Text einfügen"), true);
    Toolbar->addSeparator();
    Knopf(QStringLiteral("Übersichtskarte"), tr("Übersichtskarte"));
    Knopf(QStringLiteral("Lupe"), tr("Ansicht zoomen"), true);
    Knopf(QStringLiteral("Fernglass"), tr("Suchen"), true);
    Knopf(QStringLiteral("Messpunkt"), tr("Entfernungsmarker setzen"), true);
    Knopf(QStringLiteral("Vertrieb"), tr("Vertriebsassistent"));
    Toolbar->addSeparator();
    // Editable, so that the user can also type a percentage. NoInsert keeps typed values out of
    // the fixed list of 25 % to 150 % and "Seite".
    cboZoom = new QComboBox(Toolbar);
    cboZoom->setEditable(true);
    cboZoom->setToolTip(tr("Seitengrösse"));
    cboZoom->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                       QStringLiteral("125%"), QStringLiteral("150%"), tr("Seite")});
    cboZoom->setInsertPolicy(QComboBox::NoInsert);
    cboZoom->setMinimumContentsLength(6);
    m_zoomAktion = Toolbar->addWidget(cboZoom);
    // The zoom box starts hidden.
    m_zoomAktion->setVisible(false);
    // Only the user's choice counts: programmatic changes are made with signals blocked.
    connect(cboZoom, &QComboBox::activated, this, [this] {
        ZoomComboUebernehmen();
        Tipp(QStringLiteral("Kopieren und Einfügen"));
    });
    // A typed value is taken over with Return; Tab is caught for the same purpose in eventFilter
    // through the filter installed next.
    connect(cboZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { ZoomComboUebernehmen(); });
    cboZoom->lineEdit()->installEventFilter(this);

    // "Färben nach:" the level whose unit colours fill the map; shown only
    // while the document has levels above the territories.
    auto* faerben = new QWidget(Toolbar);
    auto* faerbenLayout = new QHBoxLayout(faerben);
    faerbenLayout->setContentsMargins(6, 0, 0, 0);
    auto* faerbenText = new QLabel(tr("Färben nach:"), faerben);
    cboFaerbeebene = new QComboBox(faerben);
    cboFaerbeebene->setObjectName(QStringLiteral("cboFaerbeebene"));
    cboFaerbeebene->setToolTip(
        tr("Die Flächen in den Farben der Gebiete oder der Einheiten einer Ebene darüber färben"));
    cboFaerbeebene->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    faerbenText->setBuddy(cboFaerbeebene);
    faerbenLayout->addWidget(faerbenText);
    faerbenLayout->addWidget(cboFaerbeebene);
    m_faerbenAktion = Toolbar->addWidget(faerben);
    m_faerbenAktion->setVisible(false);

    // The variant being edited, shown while the document has several.
    lblVariante = new QLabel(Toolbar);
    lblVariante->setObjectName(QStringLiteral("lblVariante"));
    lblVariante->setContentsMargins(8, 0, 4, 0);
    lblVariante->setToolTip(tr("Die Variante des Gebietsplans, die bearbeitet wird (Vertrieb > Variante wechseln)"));
    m_varianteAktion = Toolbar->addWidget(lblVariante);
    m_varianteAktion->setVisible(false);
    // The item data is the level number. When the document refuses the choice, the box is set back
    // to the document's level. While the window is locked nothing changes, and FaerbeebeneAnzeigen
    // keeps the box disabled then.
    connect(cboFaerbeebene, &QComboBox::activated, this, [this](int index) {
        clsDokument* dok = Anw.ActiveDokument();
        if (!dok || m_sperren)
            return;
        if (dok->FaerbeebeneSetzen(cboFaerbeebene->itemData(index).toInt()))
            Neuzeichnen();
        else
            FaerbeebeneAnzeigen(dok);
    });
}

// Item 0 is the territories (level 1); then come the levels 2 to Anzahl()+1, each with its number
// as data. Example: two levels above the territories give three items with data 1, 2 and 3. A
// document colouring by level 3 selects index 2.
void frmMain::FaerbeebeneAnzeigen(const clsDokument* dok)
{
    if (!m_faerbenAktion)
        return;
    const bool ebenen = dok && !dok->Ebenen().Leer();
    m_faerbenAktion->setVisible(ebenen);
    if (!ebenen)
        return;
    // Blocks the box's signals while it is refilled and reselected, so no handler sees these
    // changes as a choice.
    const QSignalBlocker sperre(cboFaerbeebene);
    QStringList namen{tr("Gebiet")};
    for (int k = 2; k <= dok->Ebenen().Anzahl() + 1; ++k)
        namen.push_back(dok->Ebenen().EbeneVon(k)->Name);
    // The list is rebuilt only when its texts differ. The data follows from the positions, so
    // equal texts mean equal data, and a routine refresh does not clear an unchanged list.
    bool gleich = cboFaerbeebene->count() == namen.size();
    for (int i = 0; gleich && i < namen.size(); ++i)
        gleich = cboFaerbeebene->itemText(i) == namen[i];
    if (!gleich) {
        cboFaerbeebene->clear();
        for (int i = 0; i < namen.size(); ++i)
            cboFaerbeebene->addItem(namen[i], i + 1);
    }
    cboFaerbeebene->setCurrentIndex(dok->Faerbeebene() - 1);
    cboFaerbeebene->setEnabled(!m_sperren);
}

// Whether a command can run at all, apart from the state of the document. The file commands depend
// on the file services, the flag commands on the flag hit test, the two dialogs on their Dialoge
// entries, and every other command on a bound handler.
bool frmMain::Verfuegbar(const QString& k) const
{
    const clsDokument* dok = Anw.ActiveDokument();
    if (k == QLatin1String("Neu") || k == QLatin1String("Oeffnen") || k.startsWith(QLatin1String("Datei"))
        || k == QStringLiteral("Knopf:Öffnen"))
        return static_cast<bool>(Dateidienste.Oeffnen);
    if (k == QLatin1String("Speichern") || k == QLatin1String("SpeichernUnter")
        || k == QLatin1String("Knopf:Speichern"))
        return static_cast<bool>(Dateidienste.Speichern) && dok;
    if (k == QLatin1String("FahnenBearbeiten") || k == QLatin1String("Knopf:Fahne"))
        return static_cast<bool>(Fahnen.Finden);
    if (k == QLatin1String("Karteneinstellungen"))
        return static_cast<bool>(Dialoge.Karteneinstellungen);
    if (k == QLatin1String("TextBearbeiten"))
        return static_cast<bool>(Dialoge.Text);
    // Available as soon as any of the three refresh commands has a handler. Its rule in
    // BefehleAnbinden also needs a linked source.
    if (k == QLatin1String("AlleAktualisieren"))
        return m_ausfuehren.contains(QStringLiteral("DatenAktualisieren"))
               || m_ausfuehren.contains(QStringLiteral("FahnenAktualisieren"))
               || m_ausfuehren.contains(QStringLiteral("GebieteAktualisieren"));
    return m_ausfuehren.contains(k);
}

void frmMain::BefehlAnbinden(const QString& schluessel, std::function<void()> ausfuehren, Befehlsregel regel)
{
    // The rule is only replaced when one is given. So unbinding with a null handler keeps the
    // rule, as promised in the header.
    if (regel)
        m_regeln.insert(schluessel, std::move(regel));
    if (ausfuehren)
        m_ausfuehren.insert(schluessel, std::move(ausfuehren));
    else
        m_ausfuehren.remove(schluessel);
    // The menus are refreshed at once, so the newly bound or unbound command shows its enabled
    // state straight away.
    MenuesAktualisieren();
}

// Commands the window carries out itself; all others wait for the part of
// the program that brings them (BefehlAnbinden).
void frmMain::BefehleAnbinden()
{
    // Unlike BefehlAnbinden, this inserts without refreshing the menus. The states follow with the
    // next MenuesAktualisieren.
    auto binden = [this](const QString& k, std::function<void()> f, Befehlsregel regel = {}) {
        m_ausfuehren.insert(k, std::move(f));
        if (regel)
            m_regeln.insert(k, std::move(regel));
    };
    // The rules: K a map view is active, S the window is locked by a tool
    // dialog, Z /Z (display only), Y /Y (files locked), L page layout.
    using B = Befehlslage;
    const auto dateien = [](const B& l) { return !l.DateiGesperrt; };
    // The toolbar variants also need the window to be unlocked. A menu entry needs no such check,
    // because MenuesAktualisieren disables its whole menu while a tool dialog locks the window.
    const auto dateiknopf = [](const B& l) { return !l.Gesperrt && !l.DateiGesperrt; };
    const auto karte = [](const B& l) { return l.Karte != nullptr; };
    const auto karteVoll = [](const B& l) { return l.Karte && !l.NurAnzeige; };
    const auto karteKnopf = [](const B& l) { return l.Karte && !l.Gesperrt && !l.NurAnzeige; };
    const auto seite = [](const B& l) { return l.Seitenlayout; };
    const auto reihenfolge = [](const B& l) { return l.Seitenlayout && (l.Karte || l.Text); };
    // A pointer to a member of Befehlslage: std::function invokes it on the state it is given.
    const auto dokument = &B::MitDokument;
    // Art 0 values, 1 flags, 2 territories: the document is linked to a source.
    const auto verknuepft = [](int art) {
        return Befehlsregel([art](const B& l) {
            if (!l.Dok)
                return false;
            const QString& quelle = art == 0   ? l.Dok->Daten().Dateiname()
                                    : art == 1 ? l.Dok->FahnenAkt().Dateiname
                                               : l.Dok->GebieteAkt().Dateiname;
            return !quelle.isEmpty();
        });
    };
    // The menu's "Neu" lets the user pick a template. The toolbar button creates the standard
    // template directly.
    binden(
        QStringLiteral("Neu"), [this] { NeuesDiagramm(true); }, dateien);
    binden(
        QStringLiteral("Knopf:Neu"), [this] { NeuesDiagramm(false); }, dateiknopf);
    binden(
        QStringLiteral("Oeffnen"), [this] { DiagrammOeffnen(); }, dateien);
    binden(
        QStringLiteral("Knopf:Öffnen"), [this] { DiagrammOeffnen(); }, dateiknopf);
    // A document opened read-only keeps "Neu" and "Öffnen", so that the user can move on.
    const auto speichern = [](const B& l) { return !l.DateiGesperrt && !l.Schreibgeschuetzt; };
    const auto speicherknopf = [](const B& l) { return !l.Gesperrt && !l.DateiGesperrt && !l.Schreibgeschuetzt; };
    binden(
        QStringLiteral("Speichern"), [this] { Speichern(); }, speichern);
    binden(
        QStringLiteral("Knopf:Speichern"), [this] { Speichern(); }, speicherknopf);
    binden(
        QStringLiteral("SpeichernUnter"), [this] { SpeichernUnter(); }, speichern);
    binden(
        QStringLiteral("AlsLayer"), [this] { AlsLayerSpeichern(); },
        [](const B& l) { return l.Karte && !l.DateiGesperrt && !l.Schreibgeschuetzt; });
    binden(
        QStringLiteral("Beenden"), [this] { close(); }, [](const B&) { return true; });
    // The recent files follow only the file lock, not the dialog lock. Their whole menu is
    // disabled while locked anyway.
    for (int k = 1; k <= Dateiliste::kEintraege; ++k)
        binden(
            QStringLiteral("Datei%1").arg(k), [this, k] { ZuletztGeoeffnet(k); }, dateien);
    binden(
        QStringLiteral("KarteEinfuegen"), [this] { KarteEinfuegen(); }, seite);
    binden(
        QStringLiteral("TextEinfuegen"), [this] { WerkzeugStarten(QStringLiteral("Text")); }, seite);
    // With a document, the text button needs the page layout. Without one, it depends only on
    // whether a map is active.
    binden(
        QStringLiteral("Knopf:Text"), [this] { WerkzeugStarten(QStringLiteral("Text")); },
        [](const B& l) { return (l.Dok ? l.Seitenlayout : l.Karte != nullptr) && !l.Gesperrt && !l.NurAnzeige; });
    binden(
        QStringLiteral("Vordergrund"), [this] { Reihenfolge(true); }, reihenfolge);
    binden(
        QStringLiteral("Hintergrund"), [this] { Reihenfolge(false); }, reihenfolge);
    binden(
        QStringLiteral("Karteneinstellungen"),
        [this] {
            if (Anw.ActiveKarte() && Dialoge.Karteneinstellungen)
                Dialoge.Karteneinstellungen(QString());
        },
        karte);
    binden(
        QStringLiteral("TextBearbeiten"), [this] { TextBearbeiten(); }, [](const B& l) { return l.Text; });
    binden(
        QStringLiteral("Staedtenamen"), [this] { Staedtenamen(); }, karte);
    binden(
        QStringLiteral("Knopf:Städtenamen"), [this] { Staedtenamen(); }, karteKnopf);
    binden(
        QStringLiteral("Ortsbezeichnungen"), [this] { WerkzeugStarten(QStringLiteral("Ortsbezeichnungen")); },
        karteVoll);
    binden(
        QStringLiteral("Knopf:Ortsbezeichnung"), [this] { WerkzeugStarten(QStringLiteral("Ortsbezeichnungen")); },
        karteVoll);
    binden(
        QStringLiteral("Entfernungsmarker"), [this] { EntfernungsmarkerBefehl(); }, karteVoll);
    // Unlike the menu entry, the button is not tied to view-only mode; it is only tied to an
    // active map and an unlocked window.
    binden(
        QStringLiteral("Knopf:Messpunkt"), [this] { EntfernungsmarkerBefehl(); },
        [](const B& l) { return l.Karte && !l.Gesperrt; });
    // Available when one of the three links can be read again.
    binden(
        QStringLiteral("AlleAktualisieren"), [this] { AlleAktualisieren(); },
        [this, verknuepft](const B& l) {
            for (const auto& [schluessel, art] :
                 {std::pair{"DatenAktualisieren", 0}, std::pair{"FahnenAktualisieren", 1},
                  std::pair{"GebieteAktualisieren", 2}}) {
                if (verknuepft(art)(l) && Verfuegbar(QString::fromLatin1(schluessel)))
                    return true;
            }
            return false;
        });
    binden(
        QStringLiteral("Normal"), [this] { AnsichtNormal(); }, dokument);
    binden(
        QStringLiteral("SeitenLayout"), [this] { AnsichtSeitenlayout(); }, dokument);
    // A setting of the program, not of the document: kept in the user's settings.
    binden(QStringLiteral("Kantenglaettung"), [this] {
        clsOptions& o = Anw.Options();
        o.Kantenglaettung = !o.Kantenglaettung;
        o.Speichern();
        MenuesAktualisieren();
        Neuzeichnen();
    });
    binden(
        QStringLiteral("GebieteVerknuepfungLoeschen"), [this] { VerknuepfungLoeschen(2); }, verknuepft(2));
    binden(
        QStringLiteral("DatenVerknuepfungLoeschen"), [this] { VerknuepfungLoeschen(0); }, verknuepft(0));
    binden(
        QStringLiteral("FahnenVerknuepfungLoeschen"), [this] { VerknuepfungLoeschen(1); }, verknuepft(1));
    binden(
        QStringLiteral("FahnenBearbeiten"), [this] { WerkzeugStarten(QStringLiteral("Fahne")); }, karteVoll);
    binden(
        QStringLiteral("Knopf:Fahne"), [this] { WerkzeugStarten(QStringLiteral("Fahne")); }, karteKnopf);
    binden(
        QStringLiteral("FahnenLoeschen"), [this] { AlleFahnenLoeschen(); },
        [](const B& l) { return l.Dok && !l.NurAnzeige; });
    // The three refresh commands, in the order of the link kinds 0 values, 1 flags, 2 territories.
    const struct
    {
        const char* Schluessel;
        int Art;
    } aktualisieren[] = {{"DatenAktualisieren", 0}, {"FahnenAktualisieren", 1}, {"GebieteAktualisieren", 2}};
    for (const auto& a : aktualisieren) {
        const int art = a.Art;
        binden(
            QString::fromLatin1(a.Schluessel),
            [this, art] {
                // The source is read again with the application's messages and the status window's
                // progress. The picture is drawn again even when no document is active.
                if (clsDokument* dok = Anw.ActiveDokument())
                    VerknuepfungAktualisieren(*dok, static_cast<Importart>(art), Anw.Meldung(), &Status->Lauf());
                Neuzeichnen();
            },
            verknuepft(art));
    }
    binden(
        QStringLiteral("Knopf:Mauszeiger"), [this] { WerkzeugBeenden(); }, [](const B&) { return true; });
    // A page map that takes its layout from the normal view cannot switch its roads.
    binden(
        QStringLiteral("Knopf:Autobahnen"), [this] { StrassenUmschalten(); },
        [](const B& l) { return l.Karte && !l.NurAnzeige && !(l.Seitenlayout && l.Karte->AutoEinstellungen()); });
    binden(
        QStringLiteral("Knopf:Übersichtskarte"), [this] { Uebersichtskarte(); }, karte);
    binden(
        QStringLiteral("Knopf:Lupe"), [this] { WerkzeugStarten(QStringLiteral("Lupe")); }, karte);
}

// Collects the window's state into one Befehlslage and applies every command's rule to it. The
// lock is stored first, so the rules, the menu titles and the "Färben nach:" box all see the new
// value.
void frmMain::MenuesAktualisieren(std::optional<bool> sperren)
{
    if (sperren)
        m_sperren = *sperren;
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* karte = Anw.ActiveKarte();
    Befehlslage lage;
    lage.Dok = dok;
    lage.Karte = karte;
    lage.Text = Anw.ActiveText() != nullptr;
    lage.Seitenlayout = dok && dok->View().Typ() == clsView::kSeitenlayout;
    lage.Gesperrt = m_sperren;
    lage.NurAnzeige = m_optionen.NurAnzeige;
    lage.DateiGesperrt = m_optionen.DateiGesperrt;
    lage.Schreibgeschuetzt = m_schreibgeschuetzt;
    lage.Drucker = Anw.MitDrucker();
    const bool K = karte != nullptr;
    const bool T = lage.Text;
    const bool L = lage.Seitenlayout;
    const bool S = lage.Gesperrt;
    const bool Z = lage.NurAnzeige;

    // The search button and menu entry are checked while a search word is set.
    if (dok) {
        const bool suche = !dok->Suche().Wort.isEmpty();
        m_befehle.value(QStringLiteral("Knopf:Fernglass"))->setChecked(suche);
        m_befehle.value(QStringLiteral("Suchen"))->setChecked(suche);
    }
    // The map scroll bars are only shown while a map view is active.
    scrH->setVisible(K);
    scrV->setVisible(K);

    // Every command follows the rule bound with it; one without a handler stays disabled.
    for (auto it = m_befehle.cbegin(); it != m_befehle.cend(); ++it) {
        const Befehlsregel regel = m_regeln.value(it.key());
        if (regel)
            it.value()->setEnabled(regel(lage) && Verfuegbar(it.key()));
        else if (!Verfuegbar(it.key()))
            it.value()->setEnabled(false);
    }
    if (K) {
        m_befehle.value(QStringLiteral("Knopf:Autobahnen"))->setChecked(karte->StrassenAnzeigen());
        m_befehle.value(QStringLiteral("Knopf:Messpunkt"))
            ->setChecked((dok && dok->EntfAnzeigen()) || Werkzeug() == QLatin1String("Messpunkt"));
    }
    // Whole menus: the order submenu needs the page layout and a selected map or text. File and
    // view are off while locked, and the editing menus also in view-only mode.
    m_menues.value(QStringLiteral("&Reihenfolge"))->menuAction()->setEnabled(L && (K || T));
    m_menues.value(QStringLiteral("&Datei"))->menuAction()->setEnabled(!S);
    m_menues.value(QStringLiteral("&Ansicht"))->menuAction()->setEnabled(!S);
    for (const char* titel : {"&Bearbeiten", "&Vertrieb", "&Extras"})
        m_menues.value(QString::fromUtf8(titel))->menuAction()->setEnabled(!S && !Z);

    // The page-layout tip explains a view that is no longer shown.
    if (!L && Dialoge.TippSchliessen)
        Dialoge.TippSchliessen(QStringLiteral("Seiten-Layout-Ansicht"));
    m_befehle.value(QStringLiteral("Normal"))->setChecked(!L);
    m_befehle.value(QStringLiteral("SeitenLayout"))->setChecked(L);
    m_befehle.value(QStringLiteral("Kantenglaettung"))->setChecked(Anw.Options().Kantenglaettung);
    FaerbeebeneAnzeigen(dok);
    KnoepfeAktualisieren();
    // m_officeTasten starts empty, so the first call always sets the keys. After that they are set
    // again only when the option changed.
    if (m_officeTasten != Anw.Options().OfficeTastenkuerzel)
        TastenSetzen(Anw.Options().OfficeTastenkuerzel);
    DokumentBeobachten(dok);
    TitelAktualisieren();
}

// The two key sets avoid clashes. In the program's own set Ctrl+N and Ctrl+S switch the view,
// while in the office set they create and save, and the views move to Ctrl+Shift+N and
// Ctrl+Shift+L. Copy keeps both of its keys, in swapped order.
void frmMain::TastenSetzen(bool office)
{
    m_officeTasten = office;
    const auto setzen = [this](const char* schluessel, const QList<QKeySequence>& tasten) {
        if (QAction* a = m_befehle.value(QString::fromUtf8(schluessel)))
            a->setShortcuts(tasten);
    };
    using K = QKeySequence;
    // The menus show the first key of each command.
    if (office) {
        setzen("Neu", {K(Qt::CTRL | Qt::Key_N)});
        setzen("Oeffnen", {K(Qt::CTRL | Qt::Key_O)});
        setzen("Speichern", {K(Qt::CTRL | Qt::Key_S), K(Qt::Key_F2)});
        setzen("Drucken", {K(Qt::CTRL | Qt::Key_P), K(Qt::Key_F5)});
        setzen("Normal", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_N)});
        setzen("SeitenLayout", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_L)});
        setzen("Kopieren", {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)});
    } else {
        setzen("Neu", {});
        setzen("Oeffnen", {});
        setzen("Speichern", {K(Qt::Key_F2)});
        setzen("Drucken", {K(Qt::Key_F5)});
        setzen("Normal", {K(Qt::CTRL | Qt::Key_N)});
        setzen("SeitenLayout", {K(Qt::CTRL | Qt::Key_S)});
        setzen("Kopieren", {K(Qt::CTRL | Qt::Key_Insert), K(Qt::CTRL | Qt::Key_C)});
    }
}

// Registers the edit listener only when the shown document changes. The old document's listener is
// removed by its number first, and the outline is marked stale, because it belongs to the other
// document.
void frmMain::DokumentBeobachten(clsDokument* dok)
{
    if (dok == m_beobachtet)
        return;
    if (m_beobachtet && m_aenderungshoerer >= 0)
        m_beobachtet->AenderungAbmelden(m_aenderungshoerer);
    m_beobachtet = dok;
    m_aenderungshoerer = -1;
    m_umrissVeraltet = true;
    // Every edit reports here, also those that draw nothing: the title
    // shows them at once. Saving and opening clear the mark through
    // MenuesAktualisieren. The highlighted outline is built again with the
    // next drawing only when the edit can have moved it.
    if (dok)
        m_aenderungshoerer = dok->BeiAenderung([this, dok](const Aenderung& was) {
            if (!m_umrissVeraltet && UmrissBetroffen(*dok, was))
                m_umrissVeraltet = true;
            TitelAktualisieren();
        });
}

// True when the highlighted outline must be built again. It always is when nothing or several
// territories are highlighted, or for a whole-document edit.
bool frmMain::UmrissBetroffen(const clsDokument& dok, const Aenderung& was) const
{
    if (m_hervorgehoben <= 0 || was.Alles || !m_weitereHervorgehoben.empty())
        return true;
    switch (was.Art) {
    // The highlight is a list position, while the edit names territory numbers. Example: position
    // 3 holds territory 17. An edit of territories {4, 17} moves the outline, one of {4} does not.
    // A position beyond the list counts as moved.
    case Aenderungsart::Gebietszuordnung: {
        // Only the areas of the highlighted territory make its outline.
        const clsGebiet* g = m_hervorgehoben <= dok.Gebiete().Count() ? dok.Gebiete().Item(m_hervorgehoben) : nullptr;
        return !g || std::find(was.Gebiete.begin(), was.Gebiete.end(), g->Nr()) != was.Gebiete.end();
    }
    case Aenderungsart::Fahne:
    case Aenderungsart::Kartenansicht:
    case Aenderungsart::Text:
    case Aenderungsart::Seite:
    case Aenderungsart::Daten:
    case Aenderungsart::Darstellung:
    case Aenderungsart::Orte:
    case Aenderungsart::Layer:
    case Aenderungsart::Ebenen:
    case Aenderungsart::Varianten:
        return false;
    case Aenderungsart::Gebiet: // a new territory may stand at its position
    case Aenderungsart::Alles:
        break;
    }
    // A kind not named in the switch counts as moving the outline.
    return true;
}

// Without a document the title is the program's alone and the variant label is hidden.
void frmMain::TitelAktualisieren()
{
    const clsDokument* dok = Anw.ActiveDokument();
    if (!dok) {
        setWindowModified(false);
        setWindowTitle(Einstellungen::Anwendungstitel());
        if (m_varianteAktion)
            m_varianteAktion->setVisible(false);
        return;
    }
    // "[*]" is where Qt puts the mark of unsaved changes.
    // With several variants of the plan, the one being edited.
    const clsVarianten& varianten = dok->Varianten();
    if (m_varianteAktion) {
        m_varianteAktion->setVisible(varianten.Mehrere());
        // The variant label is kept up to date even while it is hidden.
        lblVariante->setText(tr("Variante: %1").arg(varianten.Name(varianten.Aktuelle())));
    }
    const QString variante = varianten.Mehrere() ? tr(" – Variante „%1“").arg(varianten.Name(varianten.Aktuelle()))
                                                 : QString();
    // Example: "Plan.vkr[*] (schreibgeschützt) – Variante „B“ - " plus the program title.
    // setWindowModified makes Qt show "*" in place of "[*]", or nothing.
    setWindowTitle(dok->Filename() + QStringLiteral("[*]")
                   + (m_schreibgeschuetzt ? tr(" (schreibgeschützt)") : QString()) + variante + QStringLiteral(" - ")
                   + Einstellungen::Anwendungstitel());
    setWindowModified(dok->Geaendert());
}

// Sets the checked state of each tool button and its menu entry from the active tool's name. The
// magnifier counts as on in both of its states, "Lupe" and "LupeAn".
void frmMain::KnoepfeAktualisieren()
{
    const QString w = Werkzeug();
    auto pruefen = [this](const QString& k, bool an) {
        if (QAction* a = m_befehle.value(k))
            a->setChecked(an);
    };
    const bool lupe = w == QLatin1String("Lupe") || w == QLatin1String("LupeAn");
    pruefen(QStringLiteral("Knopf:Lupe"), lupe);
    pruefen(QStringLiteral("Knopf:Fahne"), w == QLatin1String("Fahne"));
    pruefen(QStringLiteral("FahnenBearbeiten"), w == QLatin1String("Fahne"));
    pruefen(QStringLiteral("Knopf:Text"), w == QLatin1String("Text"));
    pruefen(QStringLiteral("TextEinfuegen"), w == QLatin1String("Text"));
    pruefen(QStringLiteral("Knopf:Ortsbezeichnung"), w == QLatin1String("Ortsbezeichnungen"));
    pruefen(QStringLiteral("Ortsbezeichnungen"), w == QLatin1String("Ortsbezeichnungen"));
    const clsDokument* dok = Anw.ActiveDokument();
    pruefen(QStringLiteral("Knopf:Messpunkt"), w == QLatin1String("Messpunkt") || (dok && dok->EntfAnzeigen()));
    if (const clsKarte* k = Anw.ActiveKarte())
        pruefen(QStringLiteral("Knopf:Autobahnen"), k->StrassenAnzeigen());
    if (dok)
        pruefen(QStringLiteral("Knopf:Fernglass"), !dok->Suche().Wort.isEmpty());
}

// ---------------------------------------------------------------- documents

MeldungAntwort frmMain::SpeichernAbfragen(const QString& name)
{
    return Anw.Meldung().Zeigen(
        QLatin1Char('"') + name + QLatin1Char('"') + tr(" wurde geändert. Möchten Sie die Änderungen speichern?"),
        Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNeinAbbrechen, MeldungSymbol::Frage);
}

// True means the caller may go on. That is the case when there is nothing to save, when the
// changes were saved or discarded, or, for a read-only document, when the user agreed to lose
// them; "No" is the default of that question.
bool frmMain::AenderungenSichern()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || !dok->Geaendert())
        return true;
    if (m_schreibgeschuetzt) {
        // Nothing saves a document opened read-only: its changes go only when the user agrees.
        return Anw.Meldung().Zeigen(QLatin1Char('"') + dok->Filename() + QLatin1Char('"')
                                        + tr(" ist schreibgeschützt geöffnet, die Änderungen können nicht gespeichert "
                                             "werden. Möchten Sie die Änderungen verwerfen?"),
                                    Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNeinVorgabeNein,
                                    MeldungSymbol::Warnung)
               == MeldungAntwort::Ja;
    }
    // A document never saved is named by its generated name, others by their file.
    switch (SpeichernAbfragen(dok->Filename().isEmpty() ? dok->Name() : dok->Filename())) {
    case MeldungAntwort::Ja:
        // Speichern can go on to SpeichernUnter, which the user may cancel. So success is judged
        // by whether the active document is still changed afterwards.
        Speichern();
        return Anw.ActiveDokument() && !Anw.ActiveDokument()->Geaendert();
    case MeldungAntwort::Nein:
        return true;
    // Cancel, or a closed message box, stops the caller.
    default:
        return false;
    }
}

void frmMain::NeuesDokumentVervollstaendigen(clsDokument& dok)
{
    // Without a standard template a new document would show an empty map:
    // it gets the territory of the default country and a page map, as an
    // opened document has them.
    dok.NeuAusstatten();
}

// With neu set, a non-empty datei is the template file; this goes through Dokumente().Add, as does
// every case without an open service. Only an existing file that is opened goes through the file
// service and the lock.
bool frmMain::DokumentErsetzen(bool neu, const QString& datei, bool frage)
{
    if (frage && !AenderungenSichern())
        return false;
    WerkzeugBeenden();
    clsDokument* alt = Anw.ActiveDokument();
    clsDokument* dok = nullptr;
    Dokumentzugang zugang;
    const bool oeffnen = !neu && !datei.isEmpty() && Dateidienste.Oeffnen;
    if (oeffnen) {
        // A file held elsewhere whose opening the user cancels changes nothing. The lock taken in
        // zugang is released when the function returns.
        if (!ZugangHolen(datei, zugang))
            return false;
        // The file is read before the current document is closed: a file
        // that cannot be read leaves the user's document as it was.
        dok = Dateidienste.Oeffnen(Anw, datei);
        if (!dok) {
            // A failed read leaves the old document active; it is drawn again as it is.
            Neuzeichnen();
            return false;
        }
        DokumentAbgeben(alt);
    } else {
        DokumentAbgeben(alt);
        dok = Anw.Dokumente().Add(neu, datei);
    }
    // If Add gives no document, the old one has already been given away and the result is false.
    if (!dok)
        return false;
    // Only an opened file keeps its lock and file. A new document gets an empty access, and its
    // template never enters the recent-file list.
    ZugangUebernehmen(std::move(zugang), oeffnen ? datei : QString());
    DokumentAnzeigen(*dok, !neu ? datei : QString());
    return true;
}

// The document already belongs to the application. The old one is closed only when it is a
// different document, and the window takes no lock and is not read-only.
void frmMain::DokumentZeigen(clsDokument& dok, const QString& datei)
{
    WerkzeugBeenden();
    clsDokument* alt = Anw.ActiveDokument();
    if (alt != &dok)
        DokumentAbgeben(alt);
    ZugangUebernehmen(Dokumentzugang(), QString());
    DokumentAnzeigen(dok, datei);
}

// Activation comes first, so the refresh timers, the listeners of DokumentGewechselt and the
// redraw all see the new document. Any highlight of the previous document is dropped before the
// signal.
void frmMain::DokumentAnzeigen(clsDokument& dok, const QString& datei)
{
    dok.Activate();
    NeuesDokumentVervollstaendigen(dok);
    if (!datei.isEmpty() && m_dateiliste)
        m_dateiliste->DateilisteAktualisieren(datei);
    AktualisierungenSetzen();
    m_hervorgehoben = 0;
    m_weitereHervorgehoben.clear();
    m_umriss.clear();
    emit DokumentGewechselt();
    Neuzeichnen();
}

// The toolbar path lets DokumentErsetzen ask about saving. The menu path asks first, then shows
// the template dialog, and then replaces without asking a second time. Cancelling the dialog
// leaves the old document shown.
void frmMain::NeuesDiagramm(bool vorlageWaehlen)
{
    if (!vorlageWaehlen) {
        if (DokumentErsetzen(true, QString()))
            Tipp(QStringLiteral("Dateiablage"));
        return;
    }
    if (!AenderungenSichern())
        return;
    Tipp(QStringLiteral("Dateiablage"));
    const QString datei = Dialoge.Datei(tr("Gebietsvorlage auswählen..."), Anw.Options().Vorlagenverzeichnis(),
                                        tr(kVorlagenFilter), false);
    if (datei.isEmpty())
        return;
    DokumentErsetzen(true, datei, false);
}

void frmMain::DiagrammOeffnen()
{
    if (!AenderungenSichern())
        return;
    Tipp(QStringLiteral("Dateiablage"));
    // The last folder a diagram was opened or saved in, or else the document folder of the
    // options.
    const QString ordner = m_dateiordner.isEmpty() ? Anw.Options().Dokumentverzeichnis() : m_dateiordner;
    const QString datei = Dialoge.Datei(tr("Diagramm öffnen..."), ordner, tr(kDiagrammFilter), false);
    if (datei.isEmpty())
        return;
    m_dateiordner = QFileInfo(datei).absolutePath();
    DokumentErsetzen(false, datei, false);
}

void frmMain::ZuletztGeoeffnet(int nummer)
{
    // Numbers start at 1. An entry that is not shown does nothing; the save prompt runs inside
    // DokumentErsetzen.
    if (!m_dateiliste || !m_dateiliste->Sichtbar(nummer))
        return;
    DokumentErsetzen(false, m_dateiliste->Pfad(nummer), true);
}

void frmMain::DateilisteAnzeigen()
{
    const bool zeigen = m_dateiliste && !m_optionen.DateiGesperrt;
    m_dateiTrenner->setVisible(zeigen && m_dateiliste->TrennerSichtbar());
    // Only the shown entries get their text; the places beyond the list stay hidden.
    for (int k = 1; k <= m_dateiEintraege.size(); ++k) {
        QAction* a = m_dateiEintraege[k - 1];
        a->setVisible(zeigen && m_dateiliste->Sichtbar(k));
        if (zeigen && m_dateiliste->Sichtbar(k))
            a->setText(m_dateiliste->Beschriftung(k));
    }
}

bool frmMain::Speichern()
{
    clsDokument* dok = Anw.ActiveDokument();
    // No document, no write service or a read-only document: false without a message.
    if (!dok || !Dateidienste.Speichern || m_schreibgeschuetzt)
        return false;
    // A document that was never saved has its generated name as file name.
    if (dok->Filename().isEmpty() || dok->Filename() == dok->Name())
        return SpeichernUnter();
    // A plan of the shared store is kept there, never in a file named after its address.
    if (IstAdresse(dok->Filename())) {
        if (!Dateidienste.Ablage)
            return SpeichernUnter();
        // The store's result is returned as it is. Refreshing the menus clears or keeps the
        // title's change mark.
        const bool ok = Dateidienste.Ablage(*dok);
        MenuesAktualisieren();
        return ok;
    }
    // Goes through the protected-window checks; only a successful save moves the file to the top
    // of the recent list.
    const bool ok = DokumentSchreiben(*dok, dok->Filename());
    if (ok && m_dateiliste)
        m_dateiliste->DateilisteAktualisieren(dok->Filename());
    MenuesAktualisieren();
    return ok;
}

// Without a file dialog service the answer is empty. Only a chosen file moves the start folder.
QString frmMain::DatendateiWaehlen(const QString& titel, const QString& filter, bool speichern)
{
    if (!Dialoge.Datei)
        return {};
    const QString datei = Dialoge.Datei(titel, InitDirDaten, filter, speichern);
    if (!datei.isEmpty())
        InitDirDaten = QFileInfo(datei).absolutePath();
    return datei;
}

bool frmMain::SpeichernUnter()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || !Dateidienste.Speichern || m_schreibgeschuetzt)
        return false;
    Tipp(QStringLiteral("Dateiablage"));
    const QString ordner = m_dateiordner.isEmpty() ? Anw.Options().Dokumentverzeichnis() : m_dateiordner;
    const QString datei = Dialoge.Datei(tr("Diagramm speichern..."), ordner, tr(kDiagrammFilter), true);
    if (datei.isEmpty())
        return false;
    // The folder is remembered as soon as a file is chosen, also when writing then fails.
    m_dateiordner = QFileInfo(datei).absolutePath();
    const bool ok = DokumentSchreiben(*dok, datei);
    if (ok && m_dateiliste)
        m_dateiliste->DateilisteAktualisieren(datei);
    MenuesAktualisieren();
    return ok;
}

bool frmMain::AlsLayerSpeichern()
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* karte = Anw.ActiveKarte();
    if (!dok || !karte)
        return false;
    Tipp(QStringLiteral("Layer-Dateien"));
    // Starts in the layer folder of the options each time; the folder of the last layer file is
    // not remembered.
    const QString datei = Dialoge.Datei(tr("Diagramm als Layer speichern..."), Anw.Options().Layerverzeichnis(),
                                        tr(kLayerFilter), true);
    const bool ok = !datei.isEmpty() && dok->LayerDateiSpeichern(datei, karte->GebieteFont());
    MenuesAktualisieren();
    return ok;
}

// ---------------------------------------------------------------- page objects, links

void frmMain::KarteEinfuegen()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    // The new page map is made from the active map, becomes the selection, and any selected text
    // is deselected.
    const clsKarte* k = dok->KarteEinfuegen(Anw.ActiveKarte());
    Anw.SetActiveKarte(k);
    Anw.SetActiveText(nullptr);
    Scroll();
    Neuzeichnen();
}

void frmMain::Reihenfolge(bool vordergrund)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || dok->View().Typ() != clsView::kSeitenlayout)
        return;
    const clsKarte* k = Anw.ActiveKarte();
    // A selected map takes precedence; the text counts only when no map is selected.
    const clsText* t = k ? nullptr : Anw.ActiveText();
    if (!k && !t)
        return;
    dok->ReihenfolgeAendern(k, t, vordergrund);
    Neuzeichnen();
}

void frmMain::TextBearbeiten()
{
    if (const clsText* t = Anw.ActiveText(); t && Dialoge.Text)
        Dialoge.Text(*t, false);
}

void frmMain::Staedtenamen()
{
    if (!Anw.ActiveDokument() || !Anw.ActiveKarte())
        return;
    WerkzeugBeenden();
    // Only one frmOrte exists at a time. It deletes itself on closing, which empties the QPointer,
    // so the next call builds a new one.
    if (!m_orte) {
        m_orte = new frmOrte(*this);
        m_orte->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The lock and the tool hand-over come before the dialog is shown.
    SperrenWaehrend(m_orte);
    WerkzeugAnmelden(*m_orte, m_orte->Werkzeug());
    m_orte->show();
    m_orte->raise();
    Tipp(QStringLiteral("Städtenamen"));
}

void frmMain::SperrenWaehrend(QDialog* dialog)
{
    // Each dialog is connected only once. QDialog::done() hides a dialog before it emits
    // finished(), so the dialog that finished is pruned along with any deleted ones. Example: with
    // A and B open, A closing keeps the lock and B closing lifts it.
    if (!m_sperrdialoge.contains(dialog)) {
        m_sperrdialoge << dialog;
        connect(dialog, &QDialog::finished, this, [this] {
            m_sperrdialoge.removeIf([](const QPointer<QDialog>& d) { return !d || !d->isVisible(); });
            MenuesAktualisieren(!m_sperrdialoge.isEmpty());
        });
    }
    MenuesAktualisieren(true);
}

void frmMain::EntfernungsmarkerBefehl()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    // The command toggles: markers that are shown are hidden, and a running measuring tool ends;
    // otherwise the measuring tool starts.
    if (dok->EntfAnzeigen()) {
        dok->EntfernungsmarkerAusblenden();
        if (Werkzeug() == QLatin1String("Messpunkt"))
            WerkzeugBeenden();
        Neuzeichnen();
        return;
    }
    WerkzeugStarten(QStringLiteral("Messpunkt"));
}

void frmMain::AlleFahnenLoeschen()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    // All flags are deleted only after an explicit "Ja".
    if (Anw.Meldung().Zeigen(tr("Sind Sie sicher, dass Sie alle Fahnen aus dem aktuellen Dokument löschen möchten?"),
                             Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
        != MeldungAntwort::Ja)
        return;
    dok->AlleFahnenLoeschen();
    Neuzeichnen();
}

void frmMain::VerknuepfungLoeschen(int art)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    ::VerknuepfungLoeschen(*dok, static_cast<Importart>(art));
    QTimer* timer[3] = {timDaten, timFahnen, timGebiete};
    // art indexes the timers in the order values, flags, territories, so the removed link is no
    // longer read on a timer.
    timer[art]->stop();
    emit VerknuepfungGeloescht(art);
    MenuesAktualisieren();
}

void frmMain::AlleAktualisieren()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    AlleVerknuepfungenAktualisieren(*dok, Anw.Meldung(), &Status->Lauf());
    Neuzeichnen();
}

void frmMain::StrassenUmschalten()
{
    const clsKarte* k = Anw.ActiveKarte();
    if (!k || !Anw.ActiveDokument())
        return;
    Anw.ActiveDokument()->StrassenUmschalten(*k);
    Neuzeichnen();
}

void frmMain::Tipp(const QString& name)
{
    if (Dialoge.Tipp)
        Dialoge.Tipp(name);
}

// ---------------------------------------------------------------- keys

bool frmMain::eventFilter(QObject* objekt, QEvent* e)
{
    // Tab in the zoom box applies the typed value, and false lets the focus still move on.
    if (objekt == cboZoom->lineEdit() && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        ZoomComboUebernehmen();
        return false;
    }
    // Accepting the ShortcutOverride makes Qt deliver Ctrl+C as an ordinary key press to the
    // docked panel, instead of firing the window's copy shortcut.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
        // A panel docked in the window copies its own content: there Ctrl+C
        // is its key, not the window's copy of the map.
        for (auto* w = qobject_cast<QWidget*>(objekt); w && w != this; w = w->parentWidget()) {
            if (qobject_cast<QDockWidget*>(w)) {
                e->accept();
                return true;
            }
        }
    }
    if (e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(objekt, e);
    auto* w = qobject_cast<QWidget*>(objekt);
    // Only keys of widgets in this window are handled; dialogs of their own keep all their keys.
    if (!w || w->window() != this)
        return false;
    // The menu bar and its menus keep their keys: an open menu hands Left
    // and Right to the menu bar, which opens the neighbouring menu.
    if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w) || QApplication::activePopupWidget())
        return false;
    auto* taste = static_cast<QKeyEvent*>(e);
    const QWidget* fokus = QApplication::focusWidget();
    // While a line edit, spin box or text edit has focus, it keeps Delete, the arrows and +/−, and
    // the tool sees no keys. Escape is handled in every case.
    const bool texteingabe = qobject_cast<const QLineEdit*>(fokus) || qobject_cast<const QAbstractSpinBox*>(fokus)
                             || qobject_cast<const QTextEdit*>(fokus);
    // The active map tool sees the key first.
    if (m_werkzeug && !texteingabe && m_werkzeug->Taste(taste->key()))
        return true;
    switch (taste->key()) {
    case Qt::Key_Escape:
        TasteEsc();
        return true;
    case Qt::Key_Delete:
        if (texteingabe)
            return false;
        TasteEntf();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (texteingabe)
            return false;
        if (SeitenobjektRuecken(taste->key(), taste->modifiers().testFlag(Qt::ShiftModifier)))
            return true;
        const bool waagrecht = taste->key() == Qt::Key_Left || taste->key() == Qt::Key_Right;
        QScrollBar* bar = waagrecht ? scrH : scrV;
        // One single step of the bar, kept within its range. The arrow is consumed even when the
        // bar is hidden or disabled.
        if (bar->isEnabled() && bar->isVisible()) {
            const int schritt = (taste->key() == Qt::Key_Left || taste->key() == Qt::Key_Up) ? -bar->singleStep()
                                                                                             : bar->singleStep();
            bar->setValue(std::clamp(bar->value() + schritt, bar->minimum(), bar->maximum()));
        }
        return true;
    }
    case Qt::Key_Plus:
    case Qt::Key_Minus: {
        if (texteingabe)
            return false;
        const clsKarte* k = Anw.ActiveKarte();
        if (!k)
            return true;
        // Plus zooms about the middle of the view, moved into the drawn map (1 px inside its left
        // or top edge, 2 px inside its right or bottom edge). Example: view 800 px wide, map x1
        // 10, x2 150, zoom 2: min(400, 298) = 298 and max(298, 21) = 298. Minus always uses the
        // middle.
        const double z = m_anzeigezoom;
        if (taste->key() == Qt::Key_Plus) {
            const double cx = std::max(std::min(picAnsicht->width() / 2.0, k->x2() * z - 2), k->x1() * z + 1);
            const double cy = std::max(std::min(picAnsicht->height() / 2.0, k->y2() * z - 2), k->y1() * z + 1);
            ZoomUm(k, cx, cy, true);
        } else {
            ZoomUm(k, picAnsicht->width() / 2.0, picAnsicht->height() / 2.0, false);
        }
        return true;
    }
    default:
        return false;
    }
}

// In the page layout, RahmenFinden at (-1, -1) runs only when no tool is active. So a first Escape
// ends a tool, and a second one reaches the page frames.
void frmMain::TasteEsc()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (dok && dok->View().Typ() == clsView::kSeitenlayout && !m_werkzeug)
        RahmenFinden(-1, -1);
    WerkzeugBeenden();
    MenuesAktualisieren();
    if (!dok)
        return;
    // A running search takes precedence: it ends together with the distance markers. Otherwise
    // shown markers are hidden; with neither, nothing is redrawn.
    if (!dok->Suche().Wort.isEmpty()) {
        dok->SucheBeenden();
        dok->EntfernungsmarkerAusblenden();
        m_befehle.value(QStringLiteral("Knopf:Fernglass"))->setChecked(false);
        m_befehle.value(QStringLiteral("Suchen"))->setChecked(false);
    } else if (dok->EntfAnzeigen()) {
        dok->EntfernungsmarkerAusblenden();
    } else {
        return;
    }
    Neuzeichnen();
}

bool frmMain::SeitenobjektRuecken(int taste, bool gross)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || dok->View().Typ() != clsView::kSeitenlayout)
        return false;
    const clsText* text = Anw.ActiveText();
    // Here a selected text takes precedence over a map. The map of the normal view, the first in
    // the list, never moves.
    const clsKarte* karte = text ? nullptr : Anw.ActiveKarte();
    if (karte == dok->Karten().Item(1))
        karte = nullptr;
    if (!karte && !text)
        return false;
    // 1 mm a press, 10 mm with Shift; each press is one step to undo.
    const int schritt = RundenInt((gross ? 10 : 1) * clsPageSetup::kBildschirmDpi / 25.4);
    const int dx = taste == Qt::Key_Left ? -schritt : taste == Qt::Key_Right ? schritt : 0;
    const int dy = taste == Qt::Key_Up ? -schritt : taste == Qt::Key_Down ? schritt : 0;
    // In view-only mode, and when the document refuses the move, the key is still consumed but
    // nothing is drawn.
    if (!m_optionen.NurAnzeige && dok->SeitenobjektVerschieben(karte, text, dx, dy))
        Neuzeichnen();
    return true;
}

void frmMain::TasteEntf()
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || dok->View().Typ() != clsView::kSeitenlayout || m_optionen.NurAnzeige)
        return;
    const clsKarte* k = Anw.ActiveKarte();
    // With exactly two maps a selected page map stays; only the selection is reset. A text is
    // deleted when no page map is selected.
    if (k && k != dok->Karten().Item(1)) {
        // The normal view's map and at least one page map always stay.
        if (dok->Karten().Count() > 2)
            dok->KarteLoeschen(*k);
    } else if (const clsText* t = Anw.ActiveText()) {
        dok->TextLoeschen(*t);
    }
    Anw.SetActiveText(nullptr);
    // Afterwards the second map in the list, the first page map, becomes the selection and no text
    // is selected.
    Anw.SetActiveKarte(dok->Karten().Item(2));
    Neuzeichnen();
}

// ---------------------------------------------------------------- context menu

bool frmMain::AdresseOeffnen(const QUrl& url)
{
    // The scheme is compared in lower case, so "HTTPS:" passes. An invalid address or any other
    // scheme gets a warning; without an opener the answer is false with no message.
    const QString schema = url.scheme().toLower();
    const bool sicher = url.isValid()
                        && (schema == QLatin1String("mailto") || schema == QLatin1String("http")
                            || schema == QLatin1String("https"));
    if (!sicher) {
        Anw.Meldung().Zeigen(tr("Diese Adresse kann nicht geöffnet werden. Geöffnet werden nur E-Mail-Adressen "
                                "und Internetadressen (http, https)."),
                             Einstellungen::Anwendungstitel(), MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
        return false;
    }
    return Oeffner && Oeffner(url);
}

void frmMain::AdressenListe(bool mail)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    // The remembered text is scanned as the box text of a flag of its own.
    Fahne gemerkt;
    // m_gemerkterText holds the flag's text and memo, remembered when the context menu was built.
    gemerkt.Bezeichnung = m_gemerkterText;
    QStringList adressen = FahnenAdressen(gemerkt, mail);
    adressen.sort(Qt::CaseInsensitive);
    const QString titel = mail ? tr("Weitere Mailadressen...") : tr("Weitere URL...");
    const QString wahl = Dialoge.Liste ? Dialoge.Liste(titel, adressen) : QString();
    // A cancelled list opens nothing.
    if (wahl.isEmpty())
        return;
    AdresseOeffnen(mail ? MailAdresse(wahl) : WebAdresse(wahl));
}

void frmMain::KontextmenueOeffnen(int flaeche, int fahne, double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* karte = Anw.ActiveKarte();
    if (!dok || !karte)
        return;
    // The menu is built anew for each call; the previous one is deleted.
    delete m_kontext;
    m_kontext = new QMenu(tr("Bearbeiten"), this);
    QMenu* m = m_kontext;
    m->addAction(tr("Zoom-&In"), this, [this] { ZoomIN(Anw.ActiveKarte()); });
    m->addAction(tr("Zoom-&Out"), this, [this] { ZoomOut(Anw.ActiveKarte()); });
    m->addSeparator();
    QAction* einstellungen = m->addAction(tr("Karteneinstellungen..."), this, [this] {
        if (Dialoge.Karteneinstellungen)
            Dialoge.Karteneinstellungen(QString());
    });
    einstellungen->setEnabled(static_cast<bool>(Dialoge.Karteneinstellungen));
    QAction* daten = m->addAction(tr("PLZ-Daten bearbeiten..."), this, [this] {
        if (m_ausfuehren.contains(QStringLiteral("DatenBearbeiten")))
            m_ausfuehren.value(QStringLiteral("DatenBearbeiten"))();
    });
    daten->setEnabled(m_ausfuehren.contains(QStringLiteral("DatenBearbeiten")));
    if (flaeche) {
        m->addAction(tr("PLZ-Wert +1"), this, [this] { PLZWertAendern(1); });
        m->addAction(tr("PLZ-Wert -1"), this, [this] { PLZWertAendern(-1); });
    }
    m->addSeparator();
    QAction* fahnenBefehl = m->addAction(fahne ? tr("Fahne bearbeiten...") : tr("Neue Fahne..."), this,
                                         [this] { FahnenBefehl(); });
    // Editing a flag needs the flag editor; a new flag is placed without it.
    fahnenBefehl->setEnabled(static_cast<bool>(Fahnen.Finden) && !m_optionen.NurAnzeige
                             && (!fahne || static_cast<bool>(Dialoge.Fahne)));
    if (fahne) {
        // Each action holds the flag number it was built for and checks it against the current
        // flag count when chosen.
        m->addAction(tr("Fahnentext kopieren"), this, [this, fahne] {
            if (clsDokument* d = Anw.ActiveDokument(); d && fahne <= d->Fahnen().Count())
                QApplication::clipboard()->setText(d->Fahnen().Item(fahne).Bezeichnung);
        });
        m->addAction(tr("Fahne löschen"), this, [this, fahne] {
            if (clsDokument* d = Anw.ActiveDokument(); d && fahne <= d->Fahnen().Count()) {
                d->FahneLoeschen(fahne);
                m_fahne = 0;
                Neuzeichnen();
            }
        });
    }
    m->addAction(tr("Entfernungsmarker setzen"), this, [this] {
        clsDokument* d = Anw.ActiveDokument();
        if (!d || !Anw.ActiveKarte())
            return;
        // The marker goes to the current drag point (m_xc, m_yc), taken as a map point.
        const QPoint p = KartenPunkt(m_xc, m_yc);
        d->EntfernungsmarkerSetzen(p.x(), p.y());
        Neuzeichnen();
    });

    // The address lists: up to nine entries, the rest in a list dialog.
    QStringList mails;
    QStringList webs;
    bool mehrMails = false;
    bool mehrWebs = false;
    if (fahne && fahne <= dok->Fahnen().Count()) {
        const clsFahnen& fahnen = dok->Fahnen();
        // Addresses 1 to 9 go into the submenus. A non-empty 10th one means there are more,
        // reached through the list dialog.
        for (int i = 1; i <= 9; ++i) {
            const QString a = fahnen.Mail(fahne, i);
            if (!a.isEmpty())
                mails << a;
            const QString w = fahnen.Web(fahne, i);
            if (!w.isEmpty())
                webs << w;
        }
        mehrMails = !fahnen.Mail(fahne, 10).isEmpty();
        mehrWebs = !fahnen.Web(fahne, 10).isEmpty();
        const Fahne& f = fahnen.Item(fahne);
        m_gemerkterText = f.Bezeichnung + QStringLiteral("\r\n") + f.MEMO;
    } else if (flaeche) {
        const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
        // For an area, its territory's URL is offered when the area belongs to a territory (group
        // number above 0) and that territory has one.
        const int16_t g = dok->Gebiete().Gebgruppe(fl.PLZNummer(), fl.Landindex);
        const clsGebiet* gebiet = dok->Gebiete().ItemNr(g);
        if (g > 0 && gebiet && !gebiet->URL().isEmpty())
            webs << gebiet->URL();
    }
    if (!mails.isEmpty() || !webs.isEmpty())
        m->addSeparator();
    if (!mails.isEmpty()) {
        QMenu* sub = m->addMenu(tr("Mail schreiben..."));
        for (const QString& a : mails)
            sub->addAction(a, this, [this, a] { AdresseOeffnen(MailAdresse(a)); });
        if (mehrMails) {
            sub->addSeparator();
            sub->addAction(tr("Weitere Mailadressen..."), this, [this] { AdressenListe(true); });
        }
    }
    if (!webs.isEmpty()) {
        QMenu* sub = m->addMenu(tr("URL aufrufen..."));
        for (const QString& w : webs)
            sub->addAction(w, this, [this, w] { AdresseOeffnen(WebAdresse(w)); });
        if (mehrWebs) {
            sub->addSeparator();
            sub->addAction(tr("Weitere URL..."), this, [this] { AdressenListe(false); });
        }
    }
    Tipp(QStringLiteral("Kontextmenü"));
    // The click point is in surface pixels and is mapped to screen coordinates. Without the
    // Kontextmenue service the menu is built but not shown.
    const QPoint global = picAnsicht->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
    if (Dialoge.Kontextmenue)
        Dialoge.Kontextmenue(*m, global);
}
