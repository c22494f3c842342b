/*
 * Shared base of the pages of the flag editor. Each page reads the flag through F() from the
 * dialog's document and writes its changes through Aendern into the flag's session. The helpers
 * here set up hex colour fields, symbol previews and line-ending conversions. All pages share one
 * Fahnendialog, whose Laden flag keeps redraws quiet while the controls are filled.
 */
#include "ui/Fahnenseite.h"
#include "flags/Fahnenbearbeitung.h"

#include "application/clsApp.h"
#include "data/Farben.h"
#include "document/clsDokument.h"
#include "flags/Symbole.h"
#include "render/Zeichenflaeche.h"
#include "ui/Farbfeld.h"
#include "ui/Reglername.h"
#include "ui/Hauptfenster.h"

#include <QColorDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

Fahnenseite::Fahnenseite(Fahnendialog& d, const char* name)
    : m_d(d)
{
    Benannt(this, name);
}

const Fahne& Fahnenseite::F() const
{
    // as_const makes the document const, so this read goes through the const access of Fahnen().
    return std::as_const(m_d.Dok).Fahnen().Item(m_d.Fahne);
}

void Fahnenseite::Aendern(const std::function<void(clsFahnen::Angaben&)>& aendern)
{
    // Starts from the flag's current values in the document, so the lambda only has to change the
    // fields it cares about; the whole set then goes to the session rather than straight into the
    // document.
    clsFahnen::Angaben a = m_d.Dok.Fahnen().AngabenVon(m_d.Fahne);
    aendern(a);
    m_d.Sitzung.AngabenSetzen(a);
}

void Fahnenseite::Neuzeichnen()
{
    // While the dialog is still filling its controls, each control's signal would otherwise redraw
    // the map once.
    if (!m_d.Laden)
        m_d.Fenster.Neuzeichnen();
}

void Fahnenseite::Tipp(const char* schluessel)
{
    if (m_d.Fenster.Dialoge.Tipp)
        m_d.Fenster.Dialoge.Tipp(QString::fromLatin1(schluessel));
}

void Fahnenseite::SymbolVorschau(QLabel* bild, const QString& symbol)
{
    if (!bild)
        return;
    // An empty name never looks up a slot; -1 then means no preview.
    const int slot = symbol.isEmpty() ? -1 : m_d.Symbole.SymbolIndex(symbol, F().Farbe);
    if (slot < 0) {
        bild->setPixmap(QPixmap());
        // No text for "no symbol"; "(fehlt)" when a name is given but the store has no slot for
        // it.
        bild->setText(symbol.isEmpty() ? QString() : tr("(fehlt)"));
        return;
    }
    // The picture is 8 pixels lower than the label, e.g. 40 for a 48-pixel label.
    const QImage b = m_d.Symbole.Bild(slot, bild->height() - 8, F().Ausrichtung == 0);
    bild->setPixmap(QPixmap::fromImage(b));
}

void Fahnenseite::FarbfeldEinrichten(QLineEdit* feld)
{
    feld->setMaxLength(6);
    // Allows zero to six digits while typing, so a half-typed colour is accepted; only six digits
    // recolour the background below.
    feld->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), feld));
    // Seven M glyphs plus 8 pixels leave room for six digits in any font.
    feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")) + 8);
    feld->installEventFilter(this);
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& t) {
        // setText does not emit textEdited, so the upper-casing does not call itself again; the
        // cursor stays where the user typed.
        if (t != t.toUpper()) {
            const int pos = feld->cursorPosition();
            feld->setText(t.toUpper());
            feld->setCursorPosition(pos);
        }
    });
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld](const QString& t) {
        // An incomplete text such as "12AB" leaves the last background as it was.
        if (!GueltigeFarbe(t))
            return;
        // The same readable text colour as the colour fields of the map settings.
        const uint32_t farbe = TextZuFarbe(t);
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, QColor::fromRgb(QRgbAusFarbe(farbe)));
        p.setColor(QPalette::Text, QColor::fromRgb(QRgbAusFarbe(LesbareSchrift(farbe))));
        feld->setPalette(p);
    });
}

bool Fahnenseite::FarbeWaehlen(QLineEdit* feld)
{
    // The chooser opens with the field's current colour; the setText below fires textChanged,
    // which recolours the field.
    const QColor c = QColorDialog::getColor(QColor::fromRgb(QRgbAusFarbe(TextZuFarbe(feld->text()))), window());
    if (!c.isValid())
        return false;
    feld->setText(FarbeZuText(FarbeAusQColor(c.rgb())));
    return true;
}

bool Fahnenseite::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        // Selecting after the event loop returns keeps the mouse press that gave the focus from
        // clearing the selection.
        if (auto* feld = qobject_cast<QLineEdit*>(objekt))
            QTimer::singleShot(0, feld, &QLineEdit::selectAll);
    }
    // The event is never consumed here, so the field still handles its focus itself.
    return QWidget::eventFilter(objekt, e);
}

QString Fahnenseite::MitCRLF(const QString& text)
{
    // CRLF pairs are first reduced to LF so they do not become CR CR LF; e.g. "a\r\nb\nc" becomes
    // "a\nb\nc" and then "a\r\nb\r\nc".
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QLatin1String("\r\n"));
}

QString Fahnenseite::OhneCR(const QString& text)
{
    // Removes every CR, lone ones too, so "a\r\nb" becomes "a\nb".
    return QString(text).remove(u'\r');
}

bool Fahnenseite::GueltigeFarbe(const QString& text)
{
    // Exactly six digits, stricter than the zero to six the field accepts while typing.
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return muster.match(text).hasMatch();
}

QString Fahnenseite::Symbolname(const QString& eintrag)
{
    return eintrag == QLatin1String(clsFahnen::kKeinSymbol) ? QString() : eintrag;
}
