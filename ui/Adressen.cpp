/*
 * Turns free text from a flag into an address that may be opened, and refuses everything else by
 * returning an invalid QUrl. WebAdresse accepts only http and https URLs that have a host.
 * MailAdresse accepts only a plain "name@domain" and builds a mailto URL from it.
 * AdresseAusEintrag chooses between the two, and SystemOeffner hands the accepted URL to the
 * desktop's handler.
 */
#include "ui/Adressen.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace {

// True as soon as one character is below 0x20 or is DEL; both address functions refuse such text
// before parsing it.
bool Steuerzeichen(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

}

QUrl WebAdresse(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || Steuerzeichen(t))
        return {};
    // A scheme is letters, digits, "+", "-", "." before the first ":".
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (!schema.match(t).hasMatch())
        t = QStringLiteral("http://") + t;
    const QUrl url(t, QUrl::StrictMode);
    const QString s = url.scheme().toLower();
    if (!url.isValid() || (s != QLatin1String("http") && s != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

QUrl MailAdresse(const QString& adresse)
{
    QString a = adresse.trimmed();
    // Strips the seven characters of "mailto:" whatever their case, so the shape check sees only
    // the address itself.
    if (a.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        a = a.mid(7);
    // Exactly one "@" with a non-empty part on each side, and no whitespace, "/", "\" or ":"
    // anywhere.
    static const QRegularExpression form(QStringLiteral("^[^\\s@/\\\\:]+@[^\\s@/\\\\:]+$"));
    if (a.isEmpty() || Steuerzeichen(a) || !form.match(a).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(a);
    if (!url.isValid() || url.scheme() != QLatin1String("mailto"))
        return {};
    return url;
}

QUrl AdresseAusEintrag(const QString& text)
{
    if (text.contains(u'@') && !text.contains(QLatin1String("://")))
        return MailAdresse(text);
    return WebAdresse(text);
}

AdressOeffner SystemOeffner()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}
