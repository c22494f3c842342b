// Pictures of the help pages (share/Hilfe/bilder): every window the menus
// open, each tab of it on its own, on the tests' small grid map; then the
// documentation's pictures of the dialogs that need a document with
// flags, data or a history to show what they do.
//
//   mapora_bilder share/Hilfe/bilder hilfe

#include "Bildauftrag.h"

#include "ui/Alledialoge.h"

#include "document/clsText.h"
#include "ui/frmAuswahl.h"
#include "ui/frmDaten.h"
#include "ui/frmDrucken.h"
#include "ui/frmText.h"
#include "ui/frmDatenBearbeiten.h"
#include "ui/frmDetails.h"
#include "ui/frmEinzugsbereich.h"
#include "ui/frmOptionen.h"
#include "ui/frmVerlauf.h"
#include "ui/frmVertriebsgebiete.h"
#include "document/Modellzugang.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <set>

namespace {

// A file name from a window or tab title: "Länder und PLZ-Bereiche" becomes
// "laender-und-plz-bereiche", "Info über Mapora 0.1" "info-ueber-mapora".
QString Bildname(const QString& titel)
{
    QString s = titel.toLower();
    s.remove(QRegularExpression(QStringLiteral("\\s+[0-9.]+$")));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    s.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    s.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    QString aus;
    for (const QChar c : s) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit())
            aus += c;
        else if (!aus.isEmpty() && !aus.endsWith(QLatin1Char('-')))
            aus += QLatin1Char('-');
    }
    while (aus.endsWith(QLatin1Char('-')))
        aus.chop(1);
    return aus;
}

// The windows whose pictures the documentation's groups draw with content.
bool MitInhaltGezeichnet(const QWidget* w)
{
    return qobject_cast<const frmDaten*>(w) || qobject_cast<const frmDatenBearbeiten*>(w)
           || qobject_cast<const frmDetails*>(w) || qobject_cast<const frmOptionen*>(w)
           || qobject_cast<const frmEinzugsbereich*>(w) || qobject_cast<const frmVertriebsgebiete*>(w)
           || qobject_cast<const frmVerlauf*>(w);
}

// A window named after its title, a window with tabs once per tab; each
// title once.
void FensterSpeichern(Bildauftrag& a, QWidget& w, std::set<QString>& gesehen)
{
    const QString name = Bildname(w.windowTitle());
    if (name.isEmpty() || !gesehen.insert(name).second)
        return;
    QApplication::processEvents();
    auto* reiter = w.findChild<QTabWidget*>();
    if (!reiter || reiter->count() < 2) {
        a.Speichern(w, name + QStringLiteral(".png"));
        return;
    }
    const int vorher = reiter->currentIndex();
    for (int i = 0; i < reiter->count(); ++i) {
        reiter->setCurrentIndex(i);
        QApplication::processEvents();
        a.Speichern(w, QStringLiteral("%1-%2.png").arg(name, Bildname(reiter->tabText(i))));
    }
    reiter->setCurrentIndex(vorher);
}

// Every other window of the menus as the walk of the tests opens it, and
// the dialogs that open from the map or from another dialog.
void Menuedialoge(Bildauftrag& a)
{
    Alle u;
    std::set<QString> gesehen;
    JedenDialogDerMenues(u, [&](QWidget* w) {
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w) || qobject_cast<frmHilfe*>(w)
            || MitInhaltGezeichnet(w))
            return;
        FensterSpeichern(a, *w, gesehen);
    });
    const auto zeigen = [&](QWidget& w) {
        w.show();
        QTest::qWait(100);
        FensterSpeichern(a, w, gesehen);
        w.close();
    };
    clsText* text = Modellzugang(u.Dok()).Texte().Add();
    text->SetText(QStringLiteral("Vertriebsgebiete 2027"));
    {
        frmText d(*u.F, *text);
        zeigen(d);
    }
    {
        frmSeiteEinrichten d(u.Dok(), u.Meldung, {}, u.F.get());
        zeigen(d);
    }
    {
        frmAuswahl d({QStringLiteral("Nord (00001)"), QStringLiteral("Mitte (00002)"), QStringLiteral("Süd (00003)")},
                     0, u.F.get());
        zeigen(d);
    }
}

void Hilfeseiten(Bildauftrag& a)
{
    a.MitRahmen(true);
    Menuedialoge(a);
    // The documentation's own pictures of dialogs with content.
    std::vector<Bildgruppe> gruppen = Fensterbilder();
    for (Bildgruppe& g : Dialogbilder())
        gruppen.push_back(std::move(g));
    for (const Bildgruppe& g : gruppen) {
        for (const char* name : {"einstellungen", "planung", "import", "verlauf", "wiederherstellung"}) {
            if (QLatin1String(g.Name) == QLatin1String(name))
                g.Zeichnen(a);
        }
    }
}

} // namespace

std::vector<Bildgruppe> Hilfebilder()
{
    return {{"hilfe", Hilfeseiten, true}};
}
