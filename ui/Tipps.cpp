/*
 * Shows first-use tips in a yellow panel, with the tip texts kept in a fixed table of German
 * titles and texts that are translated when shown. TippZeigen looks up the tip by title, skips it
 * when the settings section "Tipps" marks it ticked away, and then hosts the panel in one of two
 * places: inside the main window, or as a frameless tool window beside a modal dialog that is open
 * at that moment. Placement depends on the host: Platzieren keeps clear of the map parts that
 * Freihalten reports, and NebenDemDialogPlatzieren picks a free side of the dialog. The event
 * filter moves the panel back when the dialog hides and places it again on moves and resizes.
 * TippsAnbinden wires the panel to the main window's hooks, and every confirmed tip chains to the
 * sales assistant's tip.
 */
#include "ui/Tipps.h"
#include "ui/Reglername.h"

#include "core/Einstellungen.h"
#include "application/clsApp.h"
#include "ui/Hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Each ticked-away tip is stored under this section with its German title as key; TippZeigen
// treats the value "1" as ticked away.
const QString kTippAbschnitt = QStringLiteral("Tipps");
// The tip shown by the Direkthilfe command; when it is confirmed with its box ticked,
// TippBestaetigen clears the whole section instead of storing a switch for it.
const QString kDirekthilfeAnzeigen = QStringLiteral("Anzeigen der Direkthilfe");
// Shown after every confirmed tip except itself, and at the start when "Direkthilfe" is ticked
// away.
const QString kVertriebsassistent = QStringLiteral("Vertriebsassistent");

// Both strings are marked with QT_TRANSLATE_NOOP in the context "Tipps", so they are extracted for
// translation while the table keeps the German source text, which also serves as the lookup key.
struct Tipp
{
    // The German title: the key for Tipptext, the key in the settings, and the source text passed
    // to translate for the panel's heading.
    const char* Titel;
    // Translated only when Tipptext returns it.
    const char* Text;
};

// "\r\n" is a line break of the panel's text.
const Tipp kTipps[] = {
    {QT_TRANSLATE_NOOP("Tipps", "Direkthilfe"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Dieses Fenster zeigt Ihnen zu Beginn Ihrer Arbeit nützliche Hinweise zum Gebrauch der Software an.\r\n"
         "Ich empfehle Ihnen daher, jeden einzelnen Hinweis erst dann mit dem Häkchen unten links abzuwählen, wenn Sie "
         "ihn aufmerksam gelesen haben.\r\n\r\n"
         "Die bereits abgewählten Hinweise können Sie wieder anzeigen lassen, wenn Sie im Menü Hilfe auf den Eintrag "
         "DIREKTHILFE... klicken.")},
    {QT_TRANSLATE_NOOP("Tipps", "Anzeigen der Direkthilfe"),
     QT_TRANSLATE_NOOP("Tipps",
                       "Die von Zeit zu Zeit beim Arbeiten mit dem Mapora eingeblendeten Hinweise unterstützen Sie "
                       "dabei, sich mit der "
                       "Funktionsweise der Software vertraut zu machen.\r\n\r\n"
                       "Sie können die Hinweise einzeln abwählen, so dass sie nicht noch einmal gezeigt werden.\r\n"
                       "Setzen Sie hier unten das Häkchen, damit auch die bereits ausgeblendeten Hinweise noch einmal "
                       "gezeigt werden.")},
    {QT_TRANSLATE_NOOP("Tipps", "Vertriebsassistent"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Der Vertriebsassistent führt Sie schnell zu den wichtigsten Funktionen des Programms. Sie rufen ihn entweder "
         "über das Menü VERTRIEB oder über die Schaltfläche mit dem Balkendiagramm in der Symbolleiste auf.\r\n\r\n\r\n"
         "Weitere Unterstützung erhalten Sie in der Online-Hilfe, die Sie jederzeit über die F1-Taste aufrufen "
         "können.")},
    {QT_TRANSLATE_NOOP("Tipps", "Fahnen stecken"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Platzieren Sie ihre Fahnen, indem Sie auf das gewünschte PLZ-Gebiet klicken. \r\n"
         "Sie können dann Text eingeben, die Farbe auswählen und - wenn Sie es wünschen - den Umkreis um die Fahne "
         "farbig markieren.\r\n\r\n"
         "Um eine Fahne zu löschen, klicken Sie einfach auf die gewünschte Fahne und wählen dann die Schaltfläche "
         "\"Fahne "
         "löschen\".")},
    {QT_TRANSLATE_NOOP("Tipps", "Lupe verwenden"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Mit der Lupe können Sie in die Karte hinein- und hinauszoomen.\r\n"
         "Um die Ansicht zu vergrößern, können Sie mit der linken Maustaste auf die Karte klicken oder mit der Maus "
         "einen rechteckigen Ausschnitt markieren.\r\n"
         "Um die Ansicht zu verkleinern, klicken Sie einfach mit der rechten Maustaste auf die Karte.\r\n"
         "Das Kartensymbol links neben der Lupe führt Sie zur Gesamtansicht der Karte zurück.")},
    {QT_TRANSLATE_NOOP("Tipps", "Text einfügen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Klicken Sie auf das Blatt Papier, um jetzt einen Text einzufügen und nach Wunsch zu formatieren.\r\n\r\n"
         "Nutzen Sie dabei ggf. die \"Zeichentabelle\" und eine geeignete Schriftart (z. B. \"Wingdings\"), um Ihrer "
         "Karte ein treffendes Symbol hinzuzufügen.\r\n\r\n"
         "Mit Doppelklick auf einen erstellten Schriftzug können Sie einen bereits eingegebenen Text erneut "
         "bearbeiten.")},
    {QT_TRANSLATE_NOOP("Tipps", "Ortsbezeichnungen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Bearbeiten Sie die Bezeichnungen der einzelnen Postleitzahlengebiete, indem Sie mit der Maus auf das "
         "gewünschte Gebiet klicken.\r\n\r\n"
         "Die Liste der angezeigten Schriftzüge für die größeren Städte können Sie editieren, wenn Sie im Menü "
         "BEARBEITEN den Eintrag STÄDTENAMEN... auswählen.")},
    {QT_TRANSLATE_NOOP("Tipps", "Entfernungsmarker setzen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Um die Entfernungskilometer (Luftlinie) zwischen zwei Punkten zu bestimmen können Sie den Entfernungsmarker "
         "auf eine beliebige Stelle der Karte setzten. Wenn Sie dann den Mauszeiger über die Karte bewegen, wird "
         "zusätzlich zum aktuellen PLZ-Gebiet auch die Entfernung zum Entfernungsmarker auf der Karte angezeigt.\r\n")},
    {QT_TRANSLATE_NOOP("Tipps", "Städtenamen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Auf der Karte werden Schriftzüge für größere Städte angezeigt.\r\n\r\n"
         "Klicken Sie auf die Schaltfläche NEUE STADT, um einen weiteren Schriftzug hinzuzufügen, füllen Sie dann die "
         "Eingabefelder aus und bestätigen Sie ihre Eingaben mit Klick auf die Schaltfläche ÜBERNEHMEN.\r\n"
         " (Für die Eingabe der PLZ können Sie auch einfach auf die Karte klicken.)")},
    {QT_TRANSLATE_NOOP("Tipps", "Dateiablage"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Erstellte Dokumente können als Diagrammdateien (*.vkr) oder - ähnlich wie in Microsoft Word die "
         "Dokumentvorlagen - als Gebietsvorlagen (*.vkg) abgespeichert werden.\r\n\r\n"
         "Die voreingestellten Speicher-Ordner für ihre Dokumente und Gebietsvorlagen können Sie unter EXTRAS - "
         "EINSTELLUNGEN - DATEIABLAGE bearbeiten.")},
    {QT_TRANSLATE_NOOP("Tipps", "Auf der Karte suchen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Geben Sie als Suchbegriff im eingeblendeten Dialog eine Postleitzahl (ggf. mit Länderkennung), einen Ort "
         "oder den Text eines auf der Karte gesteckten Fahne ein.\r\n"
         "Alle Treffer werden dann auf der Karte mit dem ausgewählten Symbol angezeigt.\r\n\r\n"
         "Zusätzlich können Sie den ersten Treffer heranzoomen und ggf. den Entfernungsmarker zur Anzeige von "
         "Entfernungen (km) setzen.")},
    {QT_TRANSLATE_NOOP("Tipps", "Seiten-Layout-Ansicht"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Neben der Normal-Ansicht, die für die Bearbeitung am Bildschirm optimiert ist, zeigt die Layout-Ansicht, wie "
         "die Postleitzahlenkarte beim Ausdruck auf dem Blatt Papier erscheint.\r\n\r\n"
         "Sie können die Karte auf dem Papier ausrichten, die KARTENEINSTELLUNGEN (Menü BEARBEITEN) für ihren "
         "Ausdruck optimieren und ggf. einen gewünschten Kartenausschnitt heranzoomen.")},
    {QT_TRANSLATE_NOOP("Tipps", "Kopieren und Einfügen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Mit der Funktion KOPIEREN übertragen Sie ein Bild (BMP) der aktuellen Ansicht in die Zwischenablage und "
         "können es so mit dem Befehl EINFÜGEN in andere Anwendungen übertragen.\r\n\r\n"
         "Die größten Kopien erhalten Sie, wenn Sie in die Layout-Ansicht wechseln und dort die Seitengröße "
         "(Listenfeld in der Symbolleiste) auf einen hohen Wert (z. B. 150%) einstellen.")},
    {QT_TRANSLATE_NOOP("Tipps", "HTML-Dokument"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Mit der Funktion ALS HTML-DOKUMENT SPEICHERN können Sie die Karte, so wie sie in der aktuellen Ansicht zu "
         "sehen ist, einschließlich der bei Fahnen und PLZ-Bereichen eingetragenen Verlinkungen als HTML-Dokument mit "
         "interaktiver Karte abspeichern.\r\n\r\n"
         "Der generierte Code sowie die parallel abgespeicherte Bild-Datei lassen sich problemlos in Ihre eigene "
         "Website integrieren.")},
    {QT_TRANSLATE_NOOP("Tipps", "Bitmap-Datei"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Mit der Funktion ALS BITMAP-DATEI SPEICHERN können Sie die Karte, so wie sie in der aktuellen Ansicht zu "
         "sehen ist, als Bilddatei abspeichern. Alternativ können Sie die aktuelle Ansicht über den Befehl KOPIEREN in "
         "die Zwichenablage übertragen.\r\n"
         "Die größten Bilder bzw. Kopieren erhalten Sie, wenn Sie in die Layout-Ansicht wechseln und dort die "
         "Seitengröße (Listenfeld in der Symbolleiste) auf einen hohen Wert (z. B. 150%) einstellen.")},
    {QT_TRANSLATE_NOOP("Tipps", "Layer-Dateien"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Mit der Funktion ALS LAYER-DATEI SPEICHERN können Sie ihre individuell zusammengestellten PLZ-Bereiche als "
         "Umrisskarte mit ihren Grenzen und den Bezeichnungen der PLZ-Bereiche abspeichern.\r\n\r\n"
         "Anschließend können Sie diese Layer-Dateien in andere Diagramme als zusätzliche Grenzziehungen wieder "
         "einbinden (Menü: BEARBEITEN - KARTENEINSTELLUNGEN).")},
    {QT_TRANSLATE_NOOP("Tipps", "Daten eingeben"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Am einfachsten geben Sie Ihre Daten manuell ein, indem Sie auf die einzelnen Postleitzahlengebiete auf der "
         "Karte klicken. Für jeden Klick wird der Wert für das betreffende PLZ-Gebiet um 1 nach oben gesetzt.\r\n\r\n"
         "Um einen Wert zu korrigieren, tragen Sie den neuen Wert in das entsprechende Feld ein und wählen dann die "
         "Schaltfläche WERT ÜBERNEHMEN.")},
    {QT_TRANSLATE_NOOP("Tipps", "Farben verwenden"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Sie können Farben über die Farbpalette auswählen oder auch direkt als hexadezimale Zahl in das Textfeld "
         "eintragen.\r\n\r\n"
         "Hexadezimale Zahlen für Farben bestehen aus max. 6 Ziffern, wobei auch die Buchstaben von A-F Verwendung "
         "finden. Die Farben werden mit jeweils zwei Ziffern aus den Anteilen (R)ot, (G)rün und (B)lau "
         "zusammengesetzt. "
         "Z. B. ist Rot = FF0000 und Grün = 00FF00.")},
    {QT_TRANSLATE_NOOP("Tipps", "Kontextmenü"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Über das Kontextmenü (rechte Maustaste) können Sie Ihre Daten direkt bearbeiten. Noch schneller geht es mit "
         "folgenden Tastenkombinationen:\r\n"
         "<STRG> <LINKE MAUSTASTE>      +1\r\n"
         "<STRG> <RECHTE MAUSTASTE>  -1\r\n\r\n"
         "Sofern Sie eine Fahne erstellen und im Text der Fahne eine Mail- oder Webadresse aufführen, können Sie diese "
         "direkt aus dem Kontextmenü heraus ansteuern.")},
    {QT_TRANSLATE_NOOP("Tipps", "Umkreis zeichnen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Wenn Sie im Umkreis einer Fahne einen PLZ-Bereich einfärben, können Sie entweder einen neuen PLZ-Bereich mit "
         "einer neuen Farbe einzeichnen oder den Bereich, auf den sie die Fahne platziert haben, in der Größe des "
         "Umkreises erweitern.\r\n\r\n"
         "Die letztere Möglichkeit macht natürlich nur dann Sinn, wenn sich in der Umgebung der Fahne ein PLZ-Bereich "
         "mit einer anderen Farbe befindet.")},
    {QT_TRANSLATE_NOOP("Tipps", "Umkreis löschen"),
     QT_TRANSLATE_NOOP(
         "Tipps",
         "Um den einmal eingezeichneten Umkreis wieder zu löschen, müssen Sie einen anderen Weg einschlagen:\r\n\r\n"
         "Rufen Sie den Dialog PLZ-BEREICHE BEARBEITEN im Menü VERTRIEB - LÄNDER UND PLZ-BEREICHE ZUSAMMENSTELLEN auf. "
         "Dort können Sie alle neu angelegten PLZ-Bereiche nachträglich bearbeiten und auch wieder löschen.")},
};

} // namespace

// The title is compared with the untranslated table title, so a translated title finds nothing and
// gets the fallback message; for example, "Lupe verwenden" returns the fifth entry's text in the
// program's language.
QString Tipptext(const QString& titel)
{
    // A linear search; if a title appeared twice, the first entry would win.
    for (const Tipp& t : kTipps) {
        if (titel == QString::fromUtf8(t.Titel))
            return QCoreApplication::translate("Tipps", t.Text);
    }
    // This fallback is translated in QObject's context, not in "Tipps".
    return QObject::tr("Für das angegebene Thema ist leider keine Direkthilfe vorhanden.");
}

// Titles in table order and untranslated, as the keys the other functions expect.
QStringList Tipptitel()
{
    QStringList titel;
    for (const Tipp& t : kTipps)
        titel << QString::fromUtf8(t.Titel);
    return titel;
}

// The settings object is held by reference and must outlive the panel; `fenster` must not be null,
// since the filter is installed on it below.
Tippfenster::Tippfenster(Einstellungen& einstellungen, QWidget* fenster)
    : QFrame(fenster)
    , m_einstellungen(einstellungen)
    , m_hauptfenster(fenster)
{
    // The panel's own name, given like those of its controls.
    setObjectName(QStringLiteral("picTipp"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    // Window and Base get the same colour, so the read-only text field blends into the frame.
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1)); // tooltip yellow
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);

    lblTippMessage = new QLabel(this);
    lblTippMessage->setAlignment(Qt::AlignCenter);
    lblTippMessage->setFont(QFont(QStringLiteral("Arial"), 15));
    lblTippMessage->setWordWrap(true);
    // Benannt gives the control the name tests find it by and returns it.
    txtTippMessage = Benannt(new QPlainTextEdit(this), "txtTippMessage");
    txtTippMessage->setReadOnly(true);
    txtTippMessage->setFont(QFont(QStringLiteral("Arial"), 9));
    txtTippMessage->setFrameShape(QFrame::NoFrame);
    chkTippNichtMehr = Benannt(new QCheckBox(this), "chkTippNichtMehr");
    cmdOK = Benannt(new QPushButton(tr("OK"), this), "cmdOK");
    // OK is the only path that stores the box's choice; TippSchliessen and a closing dialog hide
    // the panel without writing anything.
    connect(cmdOK, &QPushButton::clicked, this, &Tippfenster::TippBestaetigen);

    auto* l = new QVBoxLayout(this);
    l->addWidget(lblTippMessage);
    // The text field takes all extra height; the heading keeps its natural height.
    l->addWidget(txtTippMessage, 1);
    auto* unten = new QHBoxLayout;
    // The box takes the spare width, and the button stays at its own size on the right.
    unten->addWidget(chkTippNichtMehr, 1);
    unten->addWidget(cmdOK);
    l->addLayout(unten);
    // Same as the usual size in both placement functions, which resize again before every move.
    resize(380, 300);
    hide();
    // Resizes of the main window reach eventFilter, which places a visible panel again.
    fenster->installEventFilter(this);
}

QString Tippfenster::Titel() const
{
    return m_titel;
}

void Tippfenster::TippZeigen(const QString& titel, bool erzwingen)
{
    // `erzwingen` skips the stored switch; without it, a tip ticked away returns before anything
    // changes, so a panel already on show keeps its current tip.
    if (!erzwingen && m_einstellungen.Lesen(kTippAbschnitt, titel) == QLatin1String("1"))
        return;
    // The dialog that asked: the modal one open now, if any.
    QWidget* dialog = QApplication::activeModalWidget();
    // The main window, a modal widget that is no longer visible, or the panel itself do not count
    // as the asking dialog; the tip then goes to the main window.
    if (dialog && (dialog == m_hauptfenster || !dialog->isVisible() || dialog == this))
        dialog = nullptr;
    // The host is chosen before placing, because placement below depends on m_dialog.
    if (dialog)
        BeimDialog(dialog);
    else
        ImHauptfenster();
    // The title is the tip's key; the panel shows it in the program's language.
    m_titel = titel;
    // The German title is the source text; without a translation, the key itself is shown.
    lblTippMessage->setText(QCoreApplication::translate("Tipps", titel.toUtf8().constData()));
    // The table writes line breaks as "\r\n"; the text field receives plain "\n" instead.
    txtTippMessage->setPlainText(QString(Tipptext(titel)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The box always starts unticked, so pressing OK without touching it stores "not ticked" and
    // the tip shows again next time.
    chkTippNichtMehr->setChecked(false);
    // Forced mode is used with kDirekthilfeAnzeigen, and only for that title does TippBestaetigen
    // read the tick as "clear everything".
    chkTippNichtMehr->setText(erzwingen ? tr("Alle Hinweise erneut anzeigen.")
                                        : tr("Diesen Hinweis nicht mehr anzeigen."));
    if (m_dialog)
        NebenDemDialogPlatzieren();
    else
        Platzieren();
    show();
    // Raised above sibling widgets in the main window, such as the map.
    raise();
}

// Stops watching the old dialog and makes the panel a plain child of the main window again.
void Tippfenster::ImHauptfenster()
{
    if (m_dialog)
        m_dialog->removeEventFilter(this);
    m_dialog = nullptr;
    // Only when it is not already there, so repeated calls keep a panel in the main window
    // visible. After reparenting it stays hidden; TippZeigen and eventFilter place and show it
    // themselves.
    if (parentWidget() != m_hauptfenster) {
        const bool sichtbar = isVisible();
        setParent(m_hauptfenster, Qt::Widget);
        if (sichtbar)
            hide();
    }
}

void Tippfenster::BeimDialog(QWidget* dialog)
{
    // Already beside this dialog: reparenting again would hide the panel and install the filter a
    // second time.
    if (m_dialog == dialog && parentWidget() == dialog)
        return;
    // A different dialog before: stop receiving its events.
    if (m_dialog)
        m_dialog->removeEventFilter(this);
    // A window of the dialog's own: it stays above the dialog and takes
    // clicks while the dialog blocks the rest of the program.
    setParent(dialog, Qt::Tool | Qt::FramelessWindowHint);
    m_dialog = dialog;
    // Its Hide returns the panel to the main window, and its moves and resizes place the panel
    // again.
    dialog->installEventFilter(this);
}

// Example: on a screen of 0..1919 by 0..1039, with a dialog frame of (500,200)-(999,599), the
// right side spans x 1010..1919, which is room enough, so the panel gets 380x300 at (1010,200).
void Tippfenster::NebenDemDialogPlatzieren()
{
    // Beside the dialog on its screen, where it covers none of it: right of
    // it, else left, below, above; smaller where the room is short.
    QWidget* dialog = m_dialog;
    if (!dialog)
        return;
    const QRect d = dialog->frameGeometry();
    // Falls back to the primary screen, and then to a 1024x768 area at the dialog's corner.
    const QScreen* schirm = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    const QRect s = schirm ? schirm->availableGeometry() : QRect(d.topLeft(), QSize(1024, 768));
    const int abstand = 10;
    const int minB = 200;
    const int minH = 150;
    const QSize ueblich(380, 300);
    struct Seite
    {
        QRect Platz; // the room on that side
    };
    // In the order right, left, below, above; each side spans the whole screen along the other
    // axis and keeps 10 px from the frame.
    const Seite seiten[] = {
        {QRect(QPoint(d.right() + 1 + abstand, s.top()), QPoint(s.right(), s.bottom()))},
        {QRect(QPoint(s.left(), s.top()), QPoint(d.left() - 1 - abstand, s.bottom()))},
        {QRect(QPoint(s.left(), d.bottom() + 1 + abstand), QPoint(s.right(), s.bottom()))},
        {QRect(QPoint(s.left(), s.top()), QPoint(s.right(), d.top() - 1 - abstand))},
    };
    for (size_t i = 0; i < std::size(seiten); ++i) {
        const QRect& platz = seiten[i].Platz;
        // A side narrower than 200 or lower than 150 is skipped.
        if (platz.width() < minB || platz.height() < minH)
            continue;
        // Shrinks to the side's room when that is between the minimum and 380x300.
        const QSize g(std::min(ueblich.width(), platz.width()), std::min(ueblich.height(), platz.height()));
        resize(g);
        // Level with the dialog's top (beside it) or its left edge (above, below).
        QPoint ort = i < 2 ? QPoint(i == 0 ? platz.left() : platz.right() + 1 - g.width(), d.top())
                           : QPoint(d.left(), i == 2 ? platz.top() : platz.bottom() + 1 - g.height());
        // The clamps keep the panel inside the side's room, for example pushing it up when the
        // dialog sits near the screen's bottom.
        ort.setX(std::clamp(ort.x(), platz.left(), platz.right() + 1 - g.width()));
        ort.setY(std::clamp(ort.y(), platz.top(), platz.bottom() + 1 - g.height()));
        move(ort);
        return;
    }
    // No room beside it: at the screen's right edge, covering as little as it can.
    resize(QSize(std::min(ueblich.width(), s.width()), std::min(ueblich.height(), s.height())));
    // Vertically level with the dialog's top where possible, but kept on the screen.
    move(QPoint(s.right() + 1 - width(), std::clamp(d.top(), s.top(), s.bottom() + 1 - height())));
}

// Only when this tip is the one on show; a different tip stays open, and nothing is stored.
void Tippfenster::TippSchliessen(const QString& titel)
{
    if (isVisible() && Titel() == titel)
        hide();
}

// When the first tip shows, the sales assistant's tip follows later through TippBestaetigen.
void Tippfenster::StartTippsZeigen()
{
    TippZeigen(QStringLiteral("Direkthilfe"));
    // Still hidden means "Direkthilfe" was ticked away; TippZeigen skips the sales assistant's tip
    // in turn if that one is ticked too.
    if (isHidden())
        TippZeigen(kVertriebsassistent);
}

void Tippfenster::TippBestaetigen()
{
    // Copied because the TippZeigen call at the end replaces m_titel.
    const QString titel = Titel();
    // For this tip the box means "show all again": ticked, it deletes every stored switch;
    // unticked, nothing is written, so this tip itself is never ticked away.
    if (titel == kDirekthilfeAnzeigen) {
        if (chkTippNichtMehr->isChecked())
            m_einstellungen.AbschnittLoeschen(kTippAbschnitt);
    } else {
        // An unticked box writes "not ticked", overriding an earlier tick.
        m_einstellungen.SchreibenSchalter(kTippAbschnitt, titel, chkTippNichtMehr->isChecked());
    }
    // Called on each confirmation, before the next tip is shown.
    m_einstellungen.Sichern();
    hide();
    // Every confirmed tip except the assistant's own leads to the assistant's tip, which
    // TippZeigen skips when it is ticked away; confirming the assistant's tip ends the chain.
    if (titel != kVertriebsassistent)
        TippZeigen(kVertriebsassistent);
}

void Tippfenster::Platzieren()
{
    // Usually the right edge at 95 % of the window's width, the top at a
    // ninth of its height; where that covers the map, its legend or scale
    // bar, beside the map when there is room. Where there is none, it may
    // cover the map, as little of it as it can, but never the legend or the
    // scale bar: they explain the map.
    const QWidget* fenster = m_hauptfenster;
    // The width is the window's width minus 20, kept between 200 and 380. For example, a 500 px
    // window gives 380 and a 300 px window gives 280; a 150 px window gives 200, which fits no
    // place, so the panel lands at the usual spot.
    const int breite = std::min(380, std::max(fenster->width() - 20, 200));
    // The height follows the same rule, kept between 160 and 300.
    const int hoehe = std::min(300, std::max(fenster->height() - 20, 160));
    resize(breite, hoehe);
    // Example: a 1200x900 window with a 380-wide panel gives (760,100).
    const QPoint ueblich(std::max(0, fenster->width() * 95 / 100 - width()), fenster->height() / 9);
    // The first rectangle is treated as the map and the rest as legend and scale bar; without a
    // callback, only the usual place is tried.
    const std::vector<QRect> frei = Freihalten ? Freihalten() : std::vector<QRect>{};
    const int abstand = 10;
    std::vector<QPoint> orte{ueblich};
    if (!frei.empty()) {
        const QRect& karte = frei.front();
        // Candidate columns: right and left of the map, 10 px from the window's right and left
        // edges, and the usual x.
        std::vector<int> spalten{karte.right() + 1 + abstand, karte.left() - abstand - width(),
                                 fenster->width() - abstand - width(), abstand, ueblich.x()};
        // Candidate rows: the usual y, below and above each rectangle, and 30 px above the
        // window's bottom. The side columns of each rectangle are added in the loop.
        std::vector<int> zeilen{ueblich.y()};
        for (const QRect& r : frei) {
            spalten.push_back(r.left() - abstand - width());
            spalten.push_back(r.right() + 1 + abstand);
            zeilen.push_back(r.bottom() + 1 + abstand);
        }
        zeilen.push_back(fenster->height() - 3 * abstand - height());
        for (const QRect& r : frei)
            zeilen.push_back(r.top() - abstand - height());
        // Never higher than usual: the menus and the toolbar stay free.
        for (const int x : spalten) {
            for (const int y : zeilen) {
                if (y >= ueblich.y())
                    orte.emplace_back(x, y);
            }
        }
    }
    // The overlap area is computed in long long, so width times height cannot overflow int.
    const auto deckt = [](const QRect& a, const QRect& b) {
        const QRect s = a.intersected(b);
        return s.isEmpty() ? 0LL : static_cast<long long>(s.width()) * s.height();
    };
    // The first place that covers nothing; else the one that covers the
    // least of the legend and the scale bar, then the least of the map.
    bool gefunden = false;
    QPoint bester = ueblich;
    // The pair compares lexicographically: the legend and scale-bar area first, then the map area.
    // So (0, 5000) beats (10, 0).
    std::pair<long long, long long> besteDeckung;
    for (const QPoint& ort : orte) {
        const QRect kasten(ort, size());
        // Places that reach outside the window are never taken.
        if (!fenster->rect().contains(kasten))
            continue;
        // The second value is the map overlap; the loop below adds up the overlap of every other
        // rectangle into the first.
        std::pair<long long, long long> deckung{0, frei.empty() ? 0 : deckt(frei.front(), kasten)};
        for (size_t i = 1; i < frei.size(); ++i)
            deckung.first += deckt(frei[i], kasten);
        // The first place in order that covers nothing wins: the usual place first, then the
        // columns, each with its rows.
        if (deckung == std::pair<long long, long long>{0, 0}) {
            move(ort);
            return;
        }
        // The strict comparison keeps the earliest of equally good places.
        if (!gefunden || deckung < besteDeckung) {
            gefunden = true;
            bester = ort;
            besteDeckung = deckung;
        }
    }
    // If no candidate fit inside the window, this is still the usual place.
    move(bester);
}

// A hidden panel is left alone; it is placed when it is next shown.
void Tippfenster::NeuPlatzieren()
{
    if (!isVisible())
        return;
    // Uses the same placement as the current host.
    if (m_dialog)
        NebenDemDialogPlatzieren();
    else
        Platzieren();
}

bool Tippfenster::eventFilter(QObject* objekt, QEvent* e)
{
    // The dialog closes: the panel goes back into the main window before the
    // dialog is destroyed with its children; a tip not yet confirmed stays
    // on show there.
    if (m_dialog && objekt == m_dialog && e->type() == QEvent::Hide) {
        // Read before ImHauptfenster, which hides the panel when it reparents it.
        const bool offen = isVisible();
        ImHauptfenster();
        if (offen) {
            // Placed anew in the main window, since its position still held screen coordinates
            // from beside the dialog.
            Platzieren();
            show();
            raise();
        }
        // False, so the dialog still handles its own Hide.
        return false;
    }
    // Deferred through a zero timer so the new geometry has settled; each Move or Resize queues
    // one call.
    if (m_dialog && objekt == m_dialog && (e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible())
        QTimer::singleShot(0, this, &Tippfenster::NeuPlatzieren);
    // After the window has laid out and drawn its new size.
    if (objekt == m_hauptfenster && e->type() == QEvent::Resize && isVisible())
        QTimer::singleShot(0, this, &Tippfenster::NeuPlatzieren);
    // Never consumes an event.
    return false;
}

// Freihalten captures the window by reference, so the Hauptfenster must outlive the panel; as the
// panel is the window widget's child, Qt deletes it along with that widget.
Tippfenster* TippsAnbinden(Hauptfenster& fenster)
{
    // The panel reads and writes its switches in the application's settings store.
    auto* tipp = new Tippfenster(fenster.Anw.Einstellungsspeicher(), fenster.Widget());
    tipp->Freihalten = [&fenster] { return fenster.SichtbareKartenteile(); };
    // The legend grows with new classes, the scale bar moves with the map.
    fenster.BeiNeuzeichnung(tipp, [tipp] { tipp->NeuPlatzieren(); });
    // Once the new document is laid out and drawn.
    fenster.BeiDokumentwechsel(
        tipp, [tipp] { tipp->NeuPlatzieren(); }, Qt::QueuedConnection);
    // Tips asked for by other code respect the stored switches, because erzwingen stays false.
    fenster.Dialoge.Tipp = [tipp](const QString& titel) { tipp->TippZeigen(titel); };
    fenster.Dialoge.TippSchliessen = [tipp](const QString& titel) { tipp->TippSchliessen(titel); };
    // The menu command forces kDirekthilfeAnzeigen; its condition is false in any command state
    // whose NurAnzeige is set.
    fenster.BefehlAnbinden(
        QStringLiteral("Direkthilfe"), [tipp] { tipp->TippZeigen(kDirekthilfeAnzeigen, true); },
        [](const Hauptfenster::Befehlslage& l) { return !l.NurAnzeige; });
    // Returned for the caller, for example to call StartTippsZeigen.
    return tipp;
}
