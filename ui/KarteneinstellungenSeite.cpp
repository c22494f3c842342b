/*
 * These are the helpers that every settings page shares. Each change runs through Anzeige, which
 * copies the view's display settings, lets a callback alter the copy and hands the whole copy back
 * to the document in one call; Geaendert then marks the dialog as changed and redraws. Line edits
 * carry a dynamic property that typing sets and that Setzen and Abholen clear, so filling a field
 * from code never counts as a user edit. The two legend check boxes are stored by kind, so
 * LegendeSchalten can mirror a switch that another page shows.
 */
#include "ui/KarteneinstellungenSeite.h"

#include "core/Zahlformat.h"
#include "ui/Farbfeld.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Which of the filled line edits the user has typed into since they were filled.
const char* const kBearbeitet = "bearbeitet";

}

KarteneinstellungenSeite::KarteneinstellungenSeite(Karteneinstellungen& e, QWidget* eltern)
    : QWidget(eltern)
    , m_e(e)
{
}

void KarteneinstellungenSeite::Sperren(bool, bool) {}

void KarteneinstellungenSeite::Geaendert()
{
    m_e.Geaendert = true;
    m_e.Fenster.Neuzeichnen();
}

void KarteneinstellungenSeite::Anzeige(const std::function<void(clsKarte::Anzeige&)>& aendern)
{
    clsKarte::Anzeige a = m_e.Karte.Anzeigeeinstellungen();
    aendern(a);
    m_e.Dok.AnzeigeeinstellungenSetzen(m_e.Karte, a);
}

std::optional<clsFont> KarteneinstellungenSeite::SchriftFragen(const clsFont& vorher)
{
    // A chooser that is missing, or a std::function that is empty, is treated like a cancel.
    if (!m_e.Schriftwahl || !*m_e.Schriftwahl)
        return std::nullopt;
    return (*m_e.Schriftwahl)(vorher, window());
}

void KarteneinstellungenSeite::SchriftWaehlen(clsFont clsKarte::Anzeige::*schrift)
{
    const std::optional<clsFont> neu = SchriftFragen(m_e.Karte.Anzeigeeinstellungen().*schrift);
    // An unchanged font records no operation and leaves the dialog's changed flag alone.
    if (!neu || *neu == m_e.Karte.Anzeigeeinstellungen().*schrift)
        return;
    Anzeige([&neu, schrift](clsKarte::Anzeige& a) { a.*schrift = *neu; });
    Geaendert();
}

void KarteneinstellungenSeite::FarbTipp(Farbfeld* feld)
{
    feld->Tipp = [this] {
        if (m_e.Fenster.Dialoge.Tipp)
            m_e.Fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
    };
}

void KarteneinstellungenSeite::Bearbeitbar(QLineEdit* feld)
{
    // Only textEdited sets the flag, and Qt emits it for typing but not for setText, so Setzen's
    // own setText leaves the field unedited.
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld] { feld->setProperty(kBearbeitet, true); });
}

bool KarteneinstellungenSeite::Abholen(QLineEdit* feld)
{
    // Reading also clears the flag, so each edit is handed on once even if editingFinished fires
    // again for the same text.
    const bool ja = feld->property(kBearbeitet).toBool();
    feld->setProperty(kBearbeitet, false);
    return ja;
}

void KarteneinstellungenSeite::Setzen(QLineEdit* feld, const QString& text)
{
    feld->setText(text);
    feld->setProperty(kBearbeitet, false);
}

void KarteneinstellungenSeite::ZahlFeld(QLineEdit* feld, const std::function<void(double)>& setzen)
{
    Bearbeitbar(feld);
    connect(feld, &QLineEdit::editingFinished, this, [this, feld, setzen] {
        // Signals raised while the dialog fills its controls change nothing, and neither does a
        // field that is left without typing.
        if (m_e.Fuellen || !Abholen(feld))
            return;
        bool zahl = false;
        const double n = ZahlAusText(feld->text(), &zahl);
        // Zero, negative or unparsable text is dropped here; for example "0" or "abc" never reach
        // setzen.
        if (zahl && n > 0)
            setzen(n);
    });
}

void KarteneinstellungenSeite::LegendeSchalterVerbinden(QCheckBox* box, bool individuell)
{
    m_legendeSchalter[individuell ? 1 : 0] = box;
    connect(box, &QCheckBox::toggled, this, [this, individuell](bool an) {
        // The signal goes out before the filling check, so the other page follows even while
        // filling. LegendeSchalten over there sets its box only when it differs, which stops the
        // echo coming back here.
        emit LegendeGeschaltet(individuell, an);
        bool clsKarte::Anzeige::*schalter = individuell ? &clsKarte::Anzeige::LegendeAnzeigenIndividuell
                                                        : &clsKarte::Anzeige::LegendeAnzeigen;
        // An equal value is skipped, so the mirrored box on the second page does not record a
        // second operation.
        if (m_e.Fuellen || m_e.Karte.Anzeigeeinstellungen().*schalter == an)
            return;
        Anzeige([schalter, an](clsKarte::Anzeige& a) { a.*schalter = an; });
        Geaendert();
    });
}

void KarteneinstellungenSeite::LegendeSchalten(bool individuell, bool an)
{
    QCheckBox* box = m_legendeSchalter[individuell ? 1 : 0];
    if (box && box->isChecked() != an)
        box->setChecked(an);
}
