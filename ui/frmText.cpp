/*
 * Edits a text placed on the map live: font, colour, transparency and text go straight into the
 * active document through Aendern and the map is redrawn after each. The text is committed when
 * its field loses focus or a character is added from the character table; a typed colour is
 * committed on focus loss or OK. The constructor keeps the text, font and transparency as they
 * were, reject() writes them back, and accept() reports all changes as one edit unless the text is
 * new. m_geloescht and m_beendet stop any further commit once the text is deleted or the dialog
 * has ended, and m_still is held from construction until then.
 */
#include "ui/frmText.h"
#include "core/Sprache.h"
#include "ui/Reglername.h"

#include "core/Textcodec.h"
#include "application/clsApp.h"
#include "data/Farben.h"
#include "document/clsDokument.h"
#include "render/QtZeichenflaeche.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFocusEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Brings every line end to CRLF: CRLF is first made LF so it does not become CR CR LF, e.g.
// "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
QString MitCRLF(const QString& text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QLatin1String("\r\n"));
}

// 16 x 16 cells of 25 x 25 pixels with the characters 0..255 of a font.
class Tabelle : public QWidget
{
public:
    // The widget keeps a reference to the text, so it must not outlive it; its size of 401 pixels
    // leaves room for the last grid line at 400.
    Tabelle(QWidget* eltern, const clsText& text, std::function<void(int)> gewaehlt)
        : QWidget(eltern)
        , m_text(text)
        , m_gewaehlt(std::move(gewaehlt))
    {
        setFixedSize(16 * 25 + 1, 16 * 25 + 1);
    }

protected:
    // Draws codes 32 to 255 decoded as Windows-1252; codes that decode to nothing printable leave
    // their cell empty.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int i = 0; i <= 16; ++i) {
            p.drawLine(i * 25, 0, i * 25, 16 * 25);
            p.drawLine(0, i * 25, 16 * 25, i * 25);
        }
        Schriftangabe s;
        s.Name = m_text.Font().Name;
        s.Fett = m_text.Font().Bold;
        s.Kursiv = m_text.Font().Italic;
        QFont font = SchriftAusAngabe(s);
        p.setPen(Qt::black);
        for (int code = 32; code < 256; ++code) {
            const QString zeichen = AusWindows1252(QByteArray(1, static_cast<char>(code)));
            if (zeichen.isEmpty() || !zeichen[0].isPrint())
                continue;
            // The larger side of the glyph is 23 pixels.
            font.setPixelSize(100);
            // The glyph is measured at 100 pixels and scaled: a larger side of 50 gives 100 * 23 /
            // 50 = 46 pixels.
            const QRectF gross = QFontMetricsF(font).boundingRect(zeichen);
            const double seite = std::max(gross.width(), gross.height());
            if (seite <= 0)
                continue;
            font.setPixelSize(std::max(1, static_cast<int>(100 * 23 / seite)));
            p.setFont(font);
            // Code 65 lies in column 65 % 16 = 1 and row 65 / 16 = 4, the cell at x 25, y 100.
            const QRect zelle((code % 16) * 25, (code / 16) * 25, 25, 25);
            p.drawText(zelle, Qt::AlignCenter, zeichen);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // A click maps back the same way: (30, 105) gives column 1, row 4, code 65; a click on the
        // right or bottom border line (400) falls outside and is ignored.
        const int spalte = static_cast<int>(e->position().x()) / 25;
        const int zeile = static_cast<int>(e->position().y()) / 25;
        if (spalte >= 0 && spalte < 16 && zeile >= 0 && zeile < 16 && m_gewaehlt)
            m_gewaehlt(zeile * 16 + spalte);
    }

private:
    const clsText& m_text;
    std::function<void(int)> m_gewaehlt;
};

} // namespace

// The values kept here are what reject() restores and what accept() compares against.
frmText::frmText(Hauptfenster& fenster, const clsText& text, bool neu)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_text(text)
    , m_neu(neu)
    , m_vorherText(text.Text())
    , m_vorherSchrift(text.Font())
    , m_vorherTransparent(text.Transparent())
{
    // m_still is only held when a document is active.
    if (clsDokument* dok = fenster.Anw.ActiveDokument())
        m_still.emplace(*dok);
    setWindowTitle(tr("Text bearbeiten"));
    auto* layout = new QVBoxLayout(this);
    txtText = Benannt(new QPlainTextEdit(this), "txtText");
    txtText->setPlainText(clsText::TextAnzeigen(text.Text()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // The event filter commits the text when the field loses focus.
    txtText->installEventFilter(this);
    layout->addWidget(txtText);

    auto* zeile = new QHBoxLayout;
    auto* schrift = new QPushButton(tr("Schrift..."), this);
    zeile->addWidget(schrift);
    zeile->addWidget(new QLabel(tr("Farbe:"), this));
    txtFarbe = Benannt(new QLineEdit(FarbeZuText(text.Font().Color), this), "txtFarbe");
    txtFarbe->setMaxLength(6);
    // Only up to six hex digits can be typed; the textEdited handler turns them to upper case.
    txtFarbe->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), txtFarbe));
    txtFarbe->setMaximumWidth(80);
    txtFarbe->installEventFilter(this);
    zeile->addWidget(txtFarbe);
    auto* palette = new QPushButton(tr("Palette..."), this);
    zeile->addWidget(palette);
    chkTransparent = Benannt(new QCheckBox(tr("Hintergrund transparent"), this), "chkTransparent");
    chkTransparent->setChecked(text.Transparent());
    zeile->addWidget(chkTransparent);
    layout->addLayout(zeile);

    Zeichentabelle = new Tabelle(this, text, [this](int code) { ZeichenAnhaengen(code); });
    Zeichentabelle->hide();
    layout->addWidget(Zeichentabelle, 0, Qt::AlignHCenter);

    auto* unten = new QHBoxLayout;
    auto* tabelle = new QPushButton(tr("Zeichentabelle"), this);
    auto* loeschen = new QPushButton(tr("Text löschen"), this);
    auto* ok = Benannt(new QPushButton(tr("OK"), this), "cmdOK");
    ok->setDefault(true);
    auto* abbrechen = Benannt(new QPushButton(tr("Abbrechen"), this), "cmdAbbrechen");
    unten->addWidget(tabelle);
    unten->addWidget(loeschen);
    unten->addStretch();
    unten->addWidget(ok);
    unten->addWidget(abbrechen);
    layout->addLayout(unten);
    // With a fixed size constraint the dialog grows and shrinks as the character table is shown or
    // hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FarbeAnzeigen();

    connect(schrift, &QPushButton::clicked, this, [this] {
        Schriftangabe s;
        s.Name = m_text.Font().Name;
        s.Groesse = m_text.Font().Size;
        s.Fett = m_text.Font().Bold;
        s.Kursiv = m_text.Font().Italic;
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, SchriftAusAngabe(s), this, tr("Schrift"));
        if (!ok)
            return;
        clsFont schrift = m_text.Font();
        schrift.Name = f.family();
        // A font given in pixels has no point size (Qt returns -1), so the old size is kept.
        schrift.Size = f.pointSizeF() > 0 ? f.pointSizeF() : m_text.Font().Size;
        schrift.Bold = f.bold();
        schrift.Italic = f.italic();
        Aendern([&schrift](clsDokument& d, const clsText& text) { d.TextSchriftSetzen(text, schrift); });
        // The character table is redrawn in the new font.
        Zeichentabelle->update();
    });
    connect(txtFarbe, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText moves the cursor to the end, so its position is restored; the typed colour only
        // shows in the field until FarbeUebernehmen commits it.
        const int pos = txtFarbe->cursorPosition();
        txtFarbe->setText(t.toUpper());
        txtFarbe->setCursorPosition(pos);
        m_farbeBearbeitet = true;
        FarbeAnzeigen();
    });
    connect(palette, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(QColor::fromRgb(QRgbAusFarbe(m_text.Font().Color)), this);
        if (!c.isValid())
            return;
        const uint32_t farbe = FarbeAusQColor(c.rgb());
        txtFarbe->setText(FarbeZuText(farbe));
        // The palette colour is already in the document, so the typed-colour flag is cleared to
        // keep it from being applied again.
        m_farbeBearbeitet = false;
        FarbeAnzeigen();
        Aendern([farbe](clsDokument& d, const clsText& text) { d.TextFarbeSetzen(text, farbe); });
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
    });
    connect(chkTransparent, &QCheckBox::toggled, this, [this](bool an) {
        Aendern([an](clsDokument& d, const clsText& text) { d.TextTransparentSetzen(text, an); });
    });
    connect(tabelle, &QPushButton::clicked, this, [this] { Zeichentabelle->setVisible(!Zeichentabelle->isVisible()); });
    connect(loeschen, &QPushButton::clicked, this, [this] { TextLoeschen(); });
    connect(ok, &QPushButton::clicked, this, &frmText::accept);
    connect(abbrechen, &QPushButton::clicked, this, &frmText::reject);

    // Two thirds across the screen, centred vertically.
    adjustSize();
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect s = schirm->availableGeometry();
        // The dialog's centre goes two thirds across the screen without passing its right or left
        // edge: on 1920 pixels with a width of 500, x is 1280 - 250 = 1030.
        const int x = std::min(s.x() + s.width() * 2 / 3 - width() / 2, s.right() - width());
        move(std::max(x, s.x()), s.y() + (s.height() - height()) / 2);
    }
}

// Without an active document nothing changes, but the window is redrawn anyway.
void frmText::Aendern(const std::function<void(clsDokument&, const clsText&)>& aenderung)
{
    if (clsDokument* dok = m_fenster.Anw.ActiveDokument())
        aenderung(*dok, m_text);
    m_fenster.Neuzeichnen();
}

void frmText::FarbeAnzeigen()
{
    QPalette p = txtFarbe->palette();
    // The field's own text colour previews the typed colour.
    p.setColor(QPalette::Text, QColor::fromRgb(QRgbAusFarbe(TextZuFarbe(txtFarbe->text()))));
    txtFarbe->setPalette(p);
}

void frmText::TextUebernehmen()
{
    // The compare below keeps an unchanged text from producing an edit.
    if (m_geloescht || m_beendet)
        return;
    const QString neu = clsText::TextSpeichern(MitCRLF(txtText->toPlainText()));
    if (neu == m_text.Text())
        return;
    Aendern([&neu](clsDokument& d, const clsText& text) { d.TextSetzen(text, neu); });
}

void frmText::FarbeUebernehmen()
{
    // Only a colour typed into the field is applied here.
    if (m_geloescht || m_beendet || !m_farbeBearbeitet)
        return;
    m_farbeBearbeitet = false;
    const uint32_t farbe = TextZuFarbe(txtFarbe->text());
    Aendern([farbe](clsDokument& d, const clsText& text) { d.TextFarbeSetzen(text, farbe); });
}

void frmText::ZeichenAnhaengen(int code)
{
    // The character is added at the end of the text, not at the cursor, and committed at once.
    const QString zeichen = AusWindows1252(QByteArray(1, static_cast<char>(code)));
    txtText->setPlainText(txtText->toPlainText() + zeichen);
    TextUebernehmen();
}

void frmText::TextLoeschen()
{
    // A text just placed is not in the document yet: it is simply dropped.
    if (m_neu) {
        reject();
        return;
    }
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    // The original state is restored first, while m_geloescht is still false; m_beendet then stops
    // focus-out commits while the window hides.
    Zuruecksetzen();
    m_still.reset();
    m_geloescht = true;
    m_beendet = true;
    if (dok) {
        // The active text is cleared before the text is deleted so it is not kept after deletion.
        if (m_fenster.Anw.ActiveText() == &m_text)
            m_fenster.Anw.SetActiveText(nullptr);
        dok->TextLoeschen(m_text);
    }
    hide();
    // QDialog::reject is called directly so frmText::reject does not restore a second time.
    QDialog::reject();
    m_fenster.Neuzeichnen();
}

void frmText::Zuruecksetzen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    // Only parts that differ are written back; the colour belongs to the font, so it is set along
    // with it.
    if (!dok || m_geloescht)
        return;
    if (m_text.Text() != m_vorherText)
        dok->TextSetzen(m_text, m_vorherText);
    if (m_text.Font() != m_vorherSchrift) {
        dok->TextSchriftSetzen(m_text, m_vorherSchrift);
        dok->TextFarbeSetzen(m_text, m_vorherSchrift.Color);
    }
    if (m_text.Transparent() != m_vorherTransparent)
        dok->TextTransparentSetzen(m_text, m_vorherTransparent);
}

void frmText::reject()
{
    // "Abbrechen", Escape and closing the window: the text as it was, no edit.
    const bool geaendert = m_text.Text() != m_vorherText || m_text.Font() != m_vorherSchrift
                           || m_text.Transparent() != m_vorherTransparent;
    Zuruecksetzen();
    m_beendet = true;
    m_still.reset();
    QDialog::reject();
    if (geaendert)
        m_fenster.Neuzeichnen();
}

void frmText::accept()
{
    // Pending text and typed colour are committed first, e.g. when OK is triggered with Enter
    // while a field still has focus.
    TextUebernehmen();
    FarbeUebernehmen();
    // A new text left empty would be nothing on the page: it is not added.
    if (m_neu && m_text.Text().trimmed().isEmpty()) {
        reject();
        return;
    }
    const bool geaendert = m_text.Text() != m_vorherText || m_text.Font() != m_vorherSchrift
                           || m_text.Transparent() != m_vorherTransparent;
    // m_beendet is set before closing so focus-out during close commits nothing more.
    m_beendet = true;
    m_still.reset();
    // All changes of the dialog are one edit (a new text is reported by the caller).
    if (geaendert && !m_neu) {
        if (clsDokument* dok = m_fenster.Anw.ActiveDokument())
            dok->TextBearbeitet(m_text);
    }
    QDialog::accept();
}

bool frmText::eventFilter(QObject* objekt, QEvent* e)
{
    // Leaving either field commits it; the event then passes on unchanged.
    if (e->type() == QEvent::FocusOut) {
        if (objekt == txtText)
            TextUebernehmen();
        else if (objekt == txtFarbe)
            FarbeUebernehmen();
    }
    return QDialog::eventFilter(objekt, e);
}
