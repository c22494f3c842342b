/*
 * Colour text field and its helpers; colours travel as 0xBBGGRR values. The field keeps the shown
 * colour in m_farbe and the text it had on entering in m_gemerkt. Typing passes keyPressEvent,
 * which drops non-hex characters, then TextBearbeitet, which recolours the background and emits
 * Bearbeitet. Leaving by Enter or focus loss goes through Verlassen, which emits Uebernommen only
 * when the text differs from m_gemerkt. The setters and the palette path update m_gemerkt, so a
 * later leave does not report the same change again.
 */
#include "ui/Farbfeld.h"

#include "data/Farben.h"
#include "render/Zeichenflaeche.h"

#include <QColorDialog>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

QIcon Farbsymbol(uint32_t farbe)
{
    QPixmap bild(12, 12);
    // Colours are stored as 0xBBGGRR.
    bild.fill(QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                     static_cast<int>((farbe >> 16) & 0xFF)));
    QPainter maler(&bild);
    maler.setPen(Qt::darkGray);
    // The last coordinate 11 keeps the one-pixel frame inside the 12x12 picture.
    maler.drawRect(0, 0, 11, 11);
    return QIcon(bild);
}

namespace {

const QRegularExpression& Hexmuster()
{
    // One to six digits: shorter texts still count as a colour here.
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Fa-f]{1,6}$"));
    return muster;
}

} // namespace

uint32_t LesbareSchrift(uint32_t hintergrund)
{
    const int r = static_cast<int>(hintergrund & 0xFF);
    const int g = static_cast<int>((hintergrund >> 8) & 0xFF);
    const int b = static_cast<int>((hintergrund >> 16) & 0xFF);
    // Weighted brightness below 128 gives white text, else black; e.g. pure red 0x0000FF gives
    // 255*299/1000 = 76, so white, and pure green 0x00FF00 gives 149, so black.
    return (r * 299 + g * 587 + b * 114) / 1000 < 128 ? 0xFFFFFFu : 0u;
}

Farbfeld::Farbfeld(QWidget* eltern)
    : QLineEdit(eltern)
{
    setMaxLength(6);
    // Wide enough for "(Auto)" and six digits in any style.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("(Auto)WW")) + 12);
    // The upper bound keeps the field from stretching across a wide layout.
    setMaximumWidth(minimumWidth() + 20);
    // Default chooser: preset with the colour it is given, and a cancelled dialog (an invalid
    // colour) gives nothing.
    Farbwahl = [](uint32_t vorher, QWidget* eltern) -> std::optional<uint32_t> {
        const QColor c = QColorDialog::getColor(QColor::fromRgb(QRgbAusFarbe(vorher)), eltern);
        if (!c.isValid())
            return std::nullopt;
        return FarbeAusQColor(c.rgb());
    };
    connect(this, &QLineEdit::textEdited, this, &Farbfeld::TextBearbeitet);
    connect(this, &QLineEdit::returnPressed, this, &Farbfeld::Verlassen);
    // Starts with the default white background before any colour is set.
    HintergrundSetzen(m_farbe);
}

void Farbfeld::SetFarbe(uint32_t farbe)
{
    // Bits above the lowest 24 are dropped from both text and background.
    setText(FarbeZuText(farbe & 0xFFFFFFu));
    HintergrundSetzen(farbe & 0xFFFFFFu);
    // Recording the set text keeps a later focus loss from reporting it as a user change.
    m_gemerkt = text();
}

void Farbfeld::SetAnzeige(const QString& text, uint32_t hintergrund)
{
    setText(text);
    HintergrundSetzen(hintergrund & 0xFFFFFFu);
    m_gemerkt = text;
}

bool Farbfeld::IstFarbtext() const
{
    return Hexmuster().match(text()).hasMatch();
}

void Farbfeld::HintergrundSetzen(uint32_t farbe)
{
    m_farbe = farbe;
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor::fromRgb(QRgbAusFarbe(farbe)));
    p.setColor(QPalette::Text, QColor::fromRgb(QRgbAusFarbe(LesbareSchrift(farbe))));
    setPalette(p);
}

void Farbfeld::TextBearbeitet(const QString& t)
{
    // Capitals for the digits A..F, keeping the cursor where it was.
    const QString gross = t.toUpper();
    // Upper-cases only when the result is all hex digits, so other text such as a pasted word
    // stays as it is; setText does not re-emit textEdited.
    if (gross != t && Hexmuster().match(gross).hasMatch()) {
        const int pos = cursorPosition();
        setText(gross);
        setCursorPosition(pos);
    }
    // A text that is no colour leaves the background unchanged, yet Bearbeitet still fires for
    // every edit.
    if (IstFarbtext())
        HintergrundSetzen(TextZuFarbe(text()));
    emit Bearbeitet(text());
}

void Farbfeld::Verlassen()
{
    if (text() == m_gemerkt)
        return;
    // Remembering the text first means Enter and the focus loss after it report one change, not
    // two.
    m_gemerkt = text();
    emit Uebernommen();
}

bool Farbfeld::PaletteOeffnen()
{
    if (Tipp)
        Tipp();
    // Without a chooser the call counts as cancelled.
    const std::optional<uint32_t> gewaehlt = Farbwahl ? Farbwahl(m_farbe, window()) : std::nullopt;
    if (!gewaehlt)
        return false;
    setText(FarbeZuText(*gewaehlt & 0xFFFFFFu));
    HintergrundSetzen(*gewaehlt & 0xFFFFFFu);
    // Bearbeitet comes before m_gemerkt is updated and Uebernommen fires, the same order as typing
    // and then leaving.
    emit Bearbeitet(text());
    m_gemerkt = text();
    emit Uebernommen();
    return true;
}

QPushButton* Farbfeld::PaletteKnopf(const QString& text, QWidget* eltern)
{
    auto* knopf = new QPushButton(text, eltern);
    // The field is the connection's context, so the button stops acting once the field is
    // destroyed.
    connect(knopf, &QPushButton::clicked, this, [this] { PaletteOeffnen(); });
    return knopf;
}

void Farbfeld::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    m_imFeld = true;
    // The text on entering is the baseline that Verlassen compares with.
    m_gemerkt = text();
    // Selecting at once would be undone by the mouse press that gave the focus.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the queued call runs.
        if (hasFocus())
            selectAll();
    });
}

void Farbfeld::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Only a focus loss that followed a focus-in here reports; m_imFeld then clears, so a second
    // loss does nothing.
    if (!m_imFeld)
        return;
    m_imFeld = false;
    Verlassen();
}

void Farbfeld::keyPressEvent(QKeyEvent* e)
{
    // The tip comes for any key with text, even one refused below.
    if (Tipp && !e->text().isEmpty())
        Tipp();
    // Only hexadecimal digits and the editing keys reach the text.
    const QString t = e->text();
    // Only a single printable non-hex character is refused; control keys and multi-character input
    // still reach the field.
    if (t.size() == 1 && t[0].isPrint() && !QStringLiteral("0123456789abcdefABCDEF").contains(t[0])) {
        e->ignore();
        return;
    }
    QLineEdit::keyPressEvent(e);
}
