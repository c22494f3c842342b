// The help explains the window it belongs to: the page of every dialog of
// the menus names each control as the window shows it, and every page's
// pictures and links exist.

#include "Alledialoge.h"
#include "Planfenster.h"
#include "document/Modellzugang.h"

#include "document/clsText.h"
#include "flags/clsFahnen.h"
#include "ui/frmAuswahl.h"
#include "ui/frmDrucken.h"
#include "ui/frmFahne.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/frmPlanverlauf.h"
#include "ui/frmText.h"
#include "ui/frmWiederherstellung.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <map>
#include <set>

namespace {

const QString kHilfeOrdner = QStringLiteral(MAPORA_SHARE_DIR "/Hilfe");

// A caption as the help names it: without the "&" of the accelerator key,
// without a trailing ":" or "...", a word broken over two lines whole again,
// blanks and line breaks as single blanks; of "Zone 1 (einfarbig
// dargestellt)" the name before the bracket.
QString HilfeBeschriftung(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("-\\s*\n\\s*(?=\\p{Ll})")), QString());
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text = text.simplified();
    const qsizetype klammer = text.indexOf(QStringLiteral(" ("));
    if (klammer > 0)
        text.truncate(klammer);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const QString& ende : {QStringLiteral("..."), QStringLiteral("…"), QStringLiteral(":")}) {
            if (text.endsWith(ende)) {
                text.chop(ende.size());
                text = text.trimmed();
                weiter = true;
            }
        }
    }
    return text;
}

QString HilfeLesen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The text of a page as the help window shows it, blanks folded.
QString HilfeSeitentext(const QString& datei)
{
    QTextDocument dok;
    dok.setHtml(HilfeLesen(datei));
    QString text = dok.toPlainText();
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text.simplified();
}

// A control the user sees once the window shows the page, tab or step it
// lies on: nothing between it and the window is hidden, but for the pages
// of tabs and wizards that wait for their turn.
bool HilfeSichtbar(const QWidget* regler, const QWidget* fenster)
{
    for (const QWidget* w = regler; w && w != fenster; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return true;
}

// The captions of a window: tabs, group titles, labels, buttons, check
// boxes and radio buttons; not "OK", "Abbrechen" and "Hilfe", not hints in
// brackets, and of the labels not those that show a value (numbers,
// versions, addresses, links), a message or an explanation (a sentence,
// several lines).
std::set<QString> HilfeBeschriftungenVon(const QWidget* fenster)
{
    std::set<QString> aus;
    const auto nehmen = [&aus](const QString& roh) {
        const QString text = HilfeBeschriftung(roh);
        if (text.isEmpty() || !text.contains(QRegularExpression(QStringLiteral("[A-Za-zÄÖÜäöüß]{2}"))))
            return;
        if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
            return;
        if (text == QLatin1String("OK") || text == QLatin1String("Abbrechen") || text == QLatin1String("Hilfe"))
            return;
        aus.insert(text);
    };
    for (const QTabBar* reiter : fenster->findChildren<QTabBar*>()) {
        if (!HilfeSichtbar(reiter, fenster))
            continue;
        for (int i = 0; i < reiter->count(); ++i) {
            if (reiter->isTabVisible(i))
                nehmen(reiter->tabText(i));
        }
    }
    for (const QGroupBox* g : fenster->findChildren<QGroupBox*>()) {
        if (HilfeSichtbar(g, fenster))
            nehmen(g->title());
    }
    for (const QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        if ((qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b)
             || qobject_cast<const QRadioButton*>(b))
            && HilfeSichtbar(b, fenster))
            nehmen(b->text());
    }
    for (const QLabel* l : fenster->findChildren<QLabel*>()) {
        if (!HilfeSichtbar(l, fenster) || l->text().isEmpty())
            continue;
        QString text = l->text();
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument dok;
            dok.setHtml(text);
            text = dok.toPlainText();
        }
        // An explanation of several lines, a message and a value are read in
        // the window itself.
        const QString einfach = text.simplified();
        if (text.contains(QLatin1Char('\n')) || einfach.size() > 60 || einfach.endsWith(QLatin1Char('.'))
            || einfach.endsWith(QLatin1Char('!')) || l->openExternalLinks() || einfach.contains(QLatin1Char('@'))
            || einfach.contains(QStringLiteral("://"))
            || einfach.contains(QRegularExpression(QStringLiteral("\\d[.,]\\d"))))
            continue;
        nehmen(text);
    }
    return aus;
}

// The pages a walk of the menus meets and the captions their text lacks.
struct Hilfepruefung
{
    std::map<QString, std::set<QString>> Fehlend;
    std::map<QString, QStringList> Fenster;
    QStringList OhneSeite;

    void Sehen(QWidget* w)
    {
        // Message boxes and the system's own dialogs have no page.
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w))
            return;
        const QString thema = Hilfethema(w);
        const QString seite = QDir(kHilfeOrdner).filePath(thema + QStringLiteral(".html"));
        Fenster[thema] << w->windowTitle();
        if (!QFileInfo::exists(seite)) {
            OhneSeite << QStringLiteral("%1 (%2)").arg(w->windowTitle(), thema);
            return;
        }
        const QString text = HilfeSeitentext(seite);
        for (const QString& b : HilfeBeschriftungenVon(w)) {
            if (!text.contains(b))
                Fehlend[thema].insert(b);
        }
    }

    QString Bericht() const
    {
        QString s;
        for (const auto& [thema, fehlt] : Fehlend) {
            s += QStringLiteral("%1.html (%2) nennt nicht:\n").arg(thema, Fenster.at(thema).join(QStringLiteral(", ")));
            for (const QString& b : fehlt)
                s += QStringLiteral("    \"%1\"\n").arg(b);
        }
        return s;
    }
};

} // namespace

TEST(Hilfetexte, HilfeBeschriftungOhneTasteUndEndzeichen)
{
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("&Schrift...")), QStringLiteral("Schrift"));
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("Dezimalstellen:")), QStringLiteral("Dezimalstellen"));
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("Layer &hinzufügen")), QStringLiteral("Layer hinzufügen"));
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("Suchen && Ersetzen …")), QStringLiteral("Suchen & Ersetzen"));
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("Zeile\n  1:")), QStringLiteral("Zeile 1"));
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("Weitere Karten-\neinstellungen...")),
              QStringLiteral("Weitere Karteneinstellungen"));
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("Zone &1 (einfarbig dargestellt):")), QStringLiteral("Zone 1"));
    EXPECT_EQ(HilfeBeschriftung(QStringLiteral("PLZ-Bereiche und -Gebiete")),
              QStringLiteral("PLZ-Bereiche und -Gebiete"));
}

// A page that lacks a caption is found, and only that caption is reported.
TEST(Hilfetexte, FehlendeBeschriftungWirdGemeldet)
{
    QDialog d;
    auto* g = new QGroupBox(QStringLiteral("Wertebereich festlegen"), &d);
    new QCheckBox(QStringLiteral("&Nullwerte einbeziehen"), g);
    new QPushButton(QStringLiteral("OK"), &d);
    auto* versteckt = new QPushButton(QStringLiteral("Versteckt"), &d);
    versteckt->hide();
    new QLabel(QStringLiteral("Version 1.2"), &d);
    new QLabel(QStringLiteral("Es liegen keine Kennzahlen vor."), &d);
    new QLabel(QStringLiteral("Klassengrenzen"), &d);
    auto* reiter = new QTabWidget(&d);
    reiter->addTab(new QWidget, QStringLiteral("&Legende"));
    auto* zweite = new QWidget;
    new QRadioButton(QStringLiteral("als &Datenpunkte"), zweite);
    reiter->addTab(zweite, QStringLiteral("PLZ-Daten"));
    const std::set<QString> b = HilfeBeschriftungenVon(&d);
    EXPECT_EQ(b, (std::set<QString>{QStringLiteral("Nullwerte einbeziehen"), QStringLiteral("Wertebereich festlegen"),
                                    QStringLiteral("Klassengrenzen"), QStringLiteral("Legende"),
                                    QStringLiteral("PLZ-Daten"), QStringLiteral("als Datenpunkte")}))
        << "the controls of a tab not in front count too";
}

// Every dialog of the menus has its page, and the page names every control
// of the dialog. The report lists per page what its text should add.
TEST(Hilfetexte, JedeSeiteNenntDieReglerIhresDialogs)
{
    Alle u;
    Hilfepruefung pruefung;
    JedenDialogDerMenues(u, [&pruefung](QWidget* w) { pruefung.Sehen(w); });
    EXPECT_GT(pruefung.Fenster.size(), 10u);
    EXPECT_TRUE(pruefung.OhneSeite.isEmpty()) << pruefung.OhneSeite.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(pruefung.Fehlend.empty()) << "Die Hilfe nennt diese Beschriftungen nicht:\n"
                                          << pruefung.Bericht().toStdString();
}

// The dialogs that open from the map or from another dialog: the flag
// editor, the text of the page layout, the page setup, the choice of
// territories, the map editor and the recovery after a crash.
TEST(Hilfetexte, JedeSeiteNenntDieReglerDerUebrigenDialoge)
{
    Alle u;
    Modellzugang(u.Dok()).Fahnen().Add(10021, 1, 150, 150, QStringLiteral("West"), 0x0000FF, 2, true, {}, {}, {});
    clsText* text = Modellzugang(u.Dok()).Texte().Add();
    Wiederherstellungskopie kopie;
    kopie.Name = QStringLiteral("Dokument2");
    kopie.Zeit = QDateTime::currentDateTimeUtc();
    u.App->Einstellungsspeicher().SchreibenSchalter(QStringLiteral("Editieren"), QStringLiteral("Edit"), true);

    Hilfepruefung pruefung;
    {
        frmFahne d(*u.F, 1, false);
        pruefung.Sehen(&d);
    }
    {
        frmText d(*u.F, *text);
        pruefung.Sehen(&d);
    }
    {
        frmSeiteEinrichten d(u.Dok(), u.Meldung, {}, u.F.get());
        pruefung.Sehen(&d);
    }
    {
        frmAuswahl d({QStringLiteral("Nord (00001)"), QStringLiteral("Süd (00002)")}, 0, u.F.get());
        pruefung.Sehen(&d);
    }
    {
        frmKarteBearbeiten d(*u.F);
        pruefung.Sehen(&d);
    }
    {
        frmWiederherstellung d({kopie});
        pruefung.Sehen(&d);
    }
    EXPECT_EQ(pruefung.Fenster.size(), 6u) << "each of them has a page of its own";
    EXPECT_TRUE(pruefung.OhneSeite.isEmpty()) << pruefung.OhneSeite.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(pruefung.Fehlend.empty()) << "Die Hilfe nennt diese Beschriftungen nicht:\n"
                                          << pruefung.Bericht().toStdString();
}

// Every page of the contents exists; every picture and every link of every
// page leads to a file of the help.
TEST(Hilfetexte, BilderUndVerweiseJederSeiteGibtEs)
{
    const QDir ordner(kHilfeOrdner);
    const QStringList zeilen = HilfeLesen(ordner.filePath(QStringLiteral("inhalt.txt"))).split(QLatin1Char('\n'));
    QStringList inhalt;
    for (const QString& zeile : zeilen) {
        if (zeile.contains(QLatin1Char('|')))
            inhalt << zeile.section(QLatin1Char('|'), 0, 0).trimmed();
    }
    const QStringList seiten = ordner.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(seiten.isEmpty());
    for (const QString& s : inhalt)
        EXPECT_TRUE(seiten.contains(s)) << "inhalt.txt: " << s.toStdString();
    for (const QString& s : seiten)
        EXPECT_TRUE(inhalt.contains(s)) << s.toStdString() << " fehlt in inhalt.txt";

    // The help window finds each picture from the page that shows it.
    Fensterumgebung u;
    frmHilfe hilfe(kHilfeOrdner);
    auto* browser = hilfe.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QRegularExpression bild(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
    const QRegularExpression verweis(QStringLiteral("<a[^>]*\\shref=\"([^\"#]+)(#[^\"]*)?\""));
    int bilder = 0;
    for (const QString& s : seiten) {
        SCOPED_TRACE(s.toStdString());
        const QString html = HilfeLesen(ordner.filePath(s));
        for (auto m = bild.globalMatch(html); m.hasNext();) {
            const QString src = m.next().captured(1);
            ++bilder;
            EXPECT_FALSE(QDir::isAbsolutePath(src)) << src.toStdString();
            EXPECT_TRUE(QFileInfo::exists(ordner.filePath(src))) << src.toStdString();
            QImage png(ordner.filePath(src));
            EXPECT_FALSE(png.isNull()) << src.toStdString();
            hilfe.ThemaZeigen(s.chopped(5));
            ASSERT_EQ(hilfe.Thema() + QStringLiteral(".html"), s);
            const QVariant geladen = browser->loadResource(QTextDocument::ImageResource, QUrl(src));
            EXPECT_FALSE(geladen.toByteArray().isEmpty()) << "the help window does not find " << src.toStdString();
        }
        for (auto m = verweis.globalMatch(html); m.hasNext();) {
            const QString ziel = m.next().captured(1);
            if (ziel.contains(QStringLiteral("://")) || ziel.startsWith(QLatin1String("mailto:")))
                continue;
            EXPECT_TRUE(QFileInfo::exists(ordner.filePath(ziel))) << ziel.toStdString();
        }
    }
    EXPECT_GT(bilder, 0) << "the pages show their windows";
}

// "Verlauf des Plans" opens only for a document on a plan of the plan
// database, so the walk of the menus does not meet it.
TEST(Hilfetexte, PlanverlaufNenntSeineRegler)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Planfenster u(QStringLiteral("Hilfeseite"));
    ASSERT_TRUE(u.Fehler.isEmpty()) << u.Fehler.toStdString();
    frmPlanverlauf* w = PlanverlaufZeigen(*u.F);
    ASSERT_NE(w, nullptr);
    Hilfepruefung pruefung;
    pruefung.Sehen(w);
    w->close();
    EXPECT_TRUE(pruefung.OhneSeite.isEmpty()) << pruefung.OhneSeite.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(pruefung.Fehlend.empty()) << "Die Hilfe nennt diese Beschriftungen nicht:\n"
                                          << pruefung.Bericht().toStdString();
}
