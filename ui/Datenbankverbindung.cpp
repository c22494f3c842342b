#include "ui/Datenbankverbindung.h"

#include "core/Einstellungen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString kAbschnitt = QStringLiteral("Datenbank");
const QString kVerbindung = QStringLiteral("Verbindung");

} // namespace

std::optional<QString> VerbindungPruefen(const QString& eingabe, QString* fehler, QString* plan)
{
    // Writes the reason only when the caller asked for one, since fehler may be null as in
    // VerbindungMerken, and always yields nullopt, so each rejection is a single return.
    const auto falsch = [&](const QString& warum) -> std::optional<QString> {
        if (fehler)
            *fehler = warum;
        return std::nullopt;
    };
    const QString text = eingabe.trimmed();
    if (text.isEmpty())
        return falsch(QCoreApplication::translate("Datenbankverbindung",
                                                  "Bitte geben Sie die Verbindung zur Plan-Datenbank ein, z. B. "
                                                  "postgresql://server/vertrieb."));
    if (!text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        && !text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return falsch(QCoreApplication::translate(
                          "Datenbankverbindung", "\"%1\" ist keine Verbindung zu einer Plan-Datenbank. Sie beginnt mit "
                                                 "postgresql://, z. B. postgresql://server/vertrieb.")
                          .arg(text));
    // StrictMode makes Qt report input it would otherwise repair, so a malformed address is
    // refused instead of being silently changed.
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return falsch(
            QCoreApplication::translate("Datenbankverbindung", "Die Verbindung \"%1\" ist ungültig.").arg(text));
    QUrlQuery abfrage(url);
    // Passwords come from libpq's password or service file, never from here:
    // the connection is kept in the settings and shown on the screen.
    if (!url.password().isEmpty() || abfrage.hasQueryItem(QStringLiteral("password")))
        return falsch(QCoreApplication::translate(
            "Datenbankverbindung", "Bitte geben Sie kein Passwort in der Verbindung an. Mapora nimmt das Passwort "
                                   "aus Ihrer Passwortdatei (~/.pgpass) oder einer Dienstdatei (pg_service.conf)."));
    if (plan)
        *plan = abfrage.queryItemValue(QStringLiteral("plan"), QUrl::FullyDecoded);
    // Removes every plan= item, repeated ones included, so the connection that is kept never names
    // a plan; the other libpq options after "?" stay as given.
    abfrage.removeAllQueryItems(QStringLiteral("plan"));
    url.setQuery(abfrage);
    return url.toString(QUrl::FullyEncoded);
}

// Expects a connection that VerbindungPruefen returned; an existing plan item is replaced rather
// than doubled.
QString PlanadresseVon(const QString& verbindung, const QString& plan)
{
    QUrl url(verbindung);
    QUrlQuery abfrage(url);
    abfrage.removeAllQueryItems(QStringLiteral("plan"));
    // The name is percent-encoded before it is added, and VerbindungPruefen reads it back
    // FullyDecoded, so a name with spaces or umlauts survives the round trip.
    abfrage.addQueryItem(QStringLiteral("plan"), QString::fromLatin1(QUrl::toPercentEncoding(plan)));
    url.setQuery(abfrage);
    return url.toString(QUrl::FullyEncoded);
}

QString GemerkteVerbindung(const Einstellungen& einstellungen)
{
    return einstellungen.Lesen(kAbschnitt, kVerbindung);
}

void VerbindungMerken(Einstellungen& einstellungen, const QString& verbindung)
{
    // Checked once more: nothing with a password goes into the settings.
    if (!VerbindungPruefen(verbindung, nullptr))
        return;
    einstellungen.Schreiben(kAbschnitt, kVerbindung, verbindung);
    einstellungen.Sichern();
}

Verbindungsfeld::Verbindungsfeld(QWidget* eltern, const Einstellungen& einstellungen)
{
    Beschriftung = new QLabel(QCoreApplication::translate("Datenbankverbindung", "&Verbindung (Server und Datenbank):"),
                              eltern);
    Feld = new QLineEdit(eltern);
    Feld->setObjectName(QStringLiteral("txtVerbindung"));
    Feld->setPlaceholderText(QStringLiteral("postgresql://server/vertrieb"));
    Feld->setText(GemerkteVerbindung(einstellungen));
    // Wide enough for about 48 characters of the field's own font, measured by the width of 'x'.
    Feld->setMinimumWidth(Feld->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    Beschriftung->setBuddy(Feld);
    Hinweis = new QLabel(
        QCoreApplication::translate("Datenbankverbindung",
                                    "Zum Beispiel postgresql://server/vertrieb. Das Passwort gehört nicht "
                                    "hierher: Mapora nimmt es aus Ihrer Passwortdatei (~/.pgpass, unter Windows "
                                    "%APPDATA%\\postgresql\\pgpass.conf) oder einer Dienstdatei "
                                    "(pg_service.conf)."),
        eltern);
    Hinweis->setObjectName(QStringLiteral("lblVerbindungshinweis"));
    Hinweis->setWordWrap(true);
    // Plain text keeps the backslashes and % signs of the Windows path exactly as written.
    Hinweis->setTextFormat(Qt::PlainText);
    QPalette grau = Hinweis->palette();
    grau.setColor(QPalette::WindowText, QColor(80, 80, 80));
    Hinweis->setPalette(grau);
}

QLabel* Fehlerzeile(QWidget* eltern)
{
    auto* zeile = new QLabel(eltern);
    zeile->setObjectName(QStringLiteral("lblFehler"));
    zeile->setWordWrap(true);
    // The server's own words may hold anything: shown as plain text.
    zeile->setTextFormat(Qt::PlainText);
    zeile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette rot = zeile->palette();
    rot.setColor(QPalette::WindowText, QColor(180, 0, 0));
    zeile->setPalette(rot);
    zeile->hide();
    return zeile;
}

void FehlerZeigen(QLabel* zeile, const QString& text)
{
    zeile->setText(text.trimmed());
    // Text of only whitespace hides the line just as empty text does, so passing an empty string
    // clears an earlier error.
    zeile->setVisible(!text.trimmed().isEmpty());
}

MeldungAntwort Sammelmeldungen::MeldungZeigen(const QString& text, const QString&, MeldungKnoepfe knoepfe,
                                              MeldungSymbol)
{
    // Every message is kept, whatever its buttons; the title and symbol are dropped.
    Texte << text;
    // Answers without asking: a plain Ok gets Ok, anything that offers cancel gets Abbrechen, and
    // yes/no questions get Nein.
    switch (knoepfe) {
    case MeldungKnoepfe::Ok:
        return MeldungAntwort::Ok;
    case MeldungKnoepfe::OkAbbrechen:
    case MeldungKnoepfe::JaNeinAbbrechen:
        return MeldungAntwort::Abbrechen;
    case MeldungKnoepfe::JaNein:
    case MeldungKnoepfe::JaNeinVorgabeNein:
        return MeldungAntwort::Nein;
    }
    // Reached only for a value outside the listed enumerators.
    return MeldungAntwort::Abbrechen;
}

QString Sammelmeldungen::TextErfragen(const QString&, const QString&, const QString& vorgabe)
{
    // Returns the default, as if the user had accepted it unchanged.
    return vorgabe;
}
