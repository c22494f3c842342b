// Ready for another language: under a pseudo language, whose catalogue
// gives back every text wrapped in "⟦…⟧", every window the menus open shows
// only wrapped texts, except data (numbers, file names, postal codes, fonts,
// the user's own content). And lupdate finds each text the windows looked
// up, so that the catalogue holds it for a translator.

#include "Alledialoge.h"
#include "document/Modellzugang.h"

#include "core/Sprache.h"
#include "document/clsText.h"
#include "document/clsView.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "ui/frmFahne.h"
#include "ui/frmOrte.h"
#include "map/Kartenbearbeitung.h"
#include "map/clsOrte.h"
#include "territories/clsGebiete.h"
#include "map/clsKartenDef.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <mutex>

namespace {

const QString kSprachAuf = QStringLiteral("⟦");
const QString kSprachZu = QStringLiteral("⟧");

// Qt's own catalogue contexts (its classes: QDialogButtonBox, QFileDialog,
// ...); the program's own QObject::tr() texts count as the program's.
bool IstQtKontext(const QString& kontext)
{
    return kontext.size() > 1 && kontext[0] == u'Q' && kontext[1].isUpper() && kontext != QLatin1String("QObject");
}

// The pseudo language: every lookup comes back wrapped; what was looked up
// (context and source) is noted.
class Pseudosprache : public QTranslator
{
public:
    QString translate(const char* kontext, const char* quelle, const char* /*unterscheidung*/, int /*n*/) const override
    {
        if (!quelle || !*quelle)
            return {};
        const QString text = QString::fromUtf8(quelle);
        {
            const std::lock_guard<std::mutex> sperre(m_sperre);
            m_gesehen.insert({QString::fromUtf8(kontext ? kontext : ""), text});
        }
        // A file choice ("Bilder (*.png)|*.png|..." or "Bilder (*.png);;...")
        // is split by the program: each piece wrapped.
        const QString trenner = text.contains(QStringLiteral(");;"))   ? QStringLiteral(";;")
                                : text.contains(QStringLiteral("|*.")) ? QStringLiteral("|")
                                                                       : QString();
        if (!trenner.isEmpty())
            return kSprachAuf + text.split(trenner).join(kSprachZu + trenner + kSprachAuf) + kSprachZu;
        return kSprachAuf + text + kSprachZu;
    }
    bool isEmpty() const override { return false; }

    QSet<std::pair<QString, QString>> Gesehen() const
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        return m_gesehen;
    }

private:
    mutable std::mutex m_sperre;
    mutable QSet<std::pair<QString, QString>> m_gesehen;
};

// Installed for the lifetime of the object.
struct PseudospracheAn
{
    Pseudosprache Katalog;
    PseudospracheAn() { QCoreApplication::installTranslator(&Katalog); }
    ~PseudospracheAn() { QCoreApplication::removeTranslator(&Katalog); }
};

// Names the program takes from its data or the system: the countries of the
// base map ("D", "D-Deutschland"), the printers, the languages, the
// program's own name.
QSet<QString>& Datennamen()
{
    static QSet<QString> namen;
    return namen;
}

void DatennamenSammeln(clsApp& app)
{
    QSet<QString>& namen = Datennamen();
    namen << QStringLiteral("Mapora");
    const clsKartenDef& laender = app.KartenDef();
    for (int i = 1; i <= laender.Count(); ++i) {
        namen << laender.BezeichnungKurz(i) << laender.BezeichnungLang(i)
              << laender.BezeichnungKurz(i) + QLatin1Char('-') + laender.BezeichnungLang(i);
    }
    for (const QString& drucker : QPrinterInfo::availablePrinterNames())
        namen << drucker;
    // The languages of "Einstellungen", each by its own name.
    for (const QString& sprache : VerfuegbareSprachen(Katalogordner(app.Programmordner())))
        namen << QLocale(sprache).nativeLanguageName();
}

// Texts that are data, not the program's words.
bool IstDaten(const QString& text)
{
    static const QRegularExpression ohneWorte(QStringLiteral("^[^\\p{L}]*$"));
    // Postal codes and ranges with their country ("D-10000", "D-10000 - D-10099", "A 1010").
    static const QRegularExpression plz(QStringLiteral("^([A-Z]{1,3}[- ]?\\d+[\\s\\-–]*)+$"));
    // A file name or path, a file pattern.
    static const QRegularExpression datei(QStringLiteral("([/\\\\]|\\.[A-Za-z0-9]{2,4}$|^\\*\\.)"));
    // Colours as the program writes them (hexadecimal, "RGB(…)").
    static const QRegularExpression farbe(QStringLiteral("^(#?[0-9A-Fa-f]{6}|RGB\\(.*\\))$"));
    // Point sizes and units of numbers shown in a field ("12 pt", "50 %", "3 km").
    static const QRegularExpression mass(QStringLiteral("^[\\d.,\\s]+(pt|%|km|mm|cm|px)$"));
    static const QStringList schriften = QFontDatabase::families();
    return Datennamen().contains(text) || ohneWorte.match(text).hasMatch() || plz.match(text).hasMatch()
           || datei.match(text).hasMatch() || farbe.match(text).hasMatch() || mass.match(text).hasMatch()
           || schriften.contains(text);
}

struct Fund
{
    QString Fenster;
    QString Art;
    QString Text;
};

// A child that shows: not hidden on the way up to the window, except
// pages of a stack (tabs), whose other pages the user reaches.
bool Sichtbar(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w; p && p != fenster; p = p->parentWidget()) {
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
    }
    return true;
}

class Textsammler
{
public:
    QList<Fund> Unuebersetzt;
    int Texte = 0;

    void Pruefen(const QString& fenster, const QString& art, QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("&(?=[^&\\s])")));
        text = text.trimmed();
        if (text.isEmpty())
            return;
        ++Texte;
        if (text.contains(kSprachAuf) || IstDaten(text))
            return;
        const Fund f{fenster, art, text};
        for (const Fund& g : std::as_const(Unuebersetzt)) {
            if (g.Fenster == f.Fenster && g.Art == f.Art && g.Text == f.Text)
                return;
        }
        Unuebersetzt << f;
    }

    void Menue(const QString& fenster, QMenu* menue)
    {
        Pruefen(fenster, QStringLiteral("Menü"), menue->title());
        for (QAction* a : menue->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (a->menu())
                Menue(fenster, a->menu());
            else
                Pruefen(fenster, QStringLiteral("Menüeintrag"), a->text());
        }
    }

    void Fenster(QWidget* w)
    {
        const QString titel = w->windowTitle();
        const QString wo = titel.isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : titel;
        Pruefen(wo, QStringLiteral("Fenstertitel"), titel);
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            if (Sichtbar(l, w) && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()))
                Pruefen(wo, QStringLiteral("Beschriftung"), l->text());
            else if (Sichtbar(l, w))
                Pruefen(wo, QStringLiteral("Beschriftung"), QTextDocumentFragment::fromHtml(l->text()).toPlainText());
        }
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (Sichtbar(b, w) && !b->parent()->inherits("QTabBar") && !b->inherits("QToolBarExtension"))
                Pruefen(wo, QString::fromUtf8(b->metaObject()->className()), b->text());
        }
        for (const QGroupBox* g : w->findChildren<QGroupBox*>()) {
            if (Sichtbar(g, w))
                Pruefen(wo, QStringLiteral("Gruppe"), g->title());
        }
        for (const QTabBar* t : w->findChildren<QTabBar*>()) {
            if (!Sichtbar(t, w))
                continue;
            for (int i = 0; i < t->count(); ++i)
                Pruefen(wo, QStringLiteral("Registerkarte"), t->tabText(i));
        }
        for (const QComboBox* c : w->findChildren<QComboBox*>()) {
            // The paper sizes are the printer driver's names.
            if (!Sichtbar(c, w) || c->isEditable() || c->objectName() == QLatin1String("cboPapier"))
                continue;
            for (int i = 0; i < c->count(); ++i)
                Pruefen(wo, QStringLiteral("Auswahleintrag"), c->itemText(i));
        }
        for (const QHeaderView* h : w->findChildren<QHeaderView*>()) {
            if (!Sichtbar(h, w) || !h->model())
                continue;
            for (int i = 0; i < h->count(); ++i)
                Pruefen(wo, QStringLiteral("Spaltenkopf"),
                        h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString());
        }
        for (const QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>()) {
            if (Sichtbar(e, w) && e->isReadOnly())
                Pruefen(wo, QStringLiteral("Erklärung"), e->toPlainText());
        }
        for (QMenuBar* m : w->findChildren<QMenuBar*>()) {
            for (QAction* a : m->actions()) {
                if (a->menu())
                    Menue(wo, a->menu());
            }
        }
    }

    std::string Bericht() const
    {
        QString bericht;
        for (const Fund& f : Unuebersetzt)
            bericht += QStringLiteral("\n  %1 | %2: \"%3\"").arg(f.Fenster, f.Art, f.Text);
        return bericht.toStdString();
    }
};

// A source text of a catalogue: characters lupdate cannot write into XML
// (the carriage return) stand as <byte value="xd"/>.
QString QuelleLesen(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == QLatin1String("source"))
            break;
    }
    return text;
}

// The pairs (context, source) of a catalogue that lupdate wrote.
QSet<std::pair<QString, QString>> KatalogLesen(const QString& datei)
{
    QSet<std::pair<QString, QString>> paare;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return paare;
    QXmlStreamReader xml(&f);
    QString kontext;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            kontext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            paare.insert({kontext, QuelleLesen(xml)});
    }
    return paare;
}

} // namespace

// Every text of the main window and of each window its menus open passes
// through the translation; none stays German under another language.
TEST(Sprachpruefung, JedesFensterDerMenuesZeigtNurUebersetzteTexte)
{
    PseudospracheAn pseudo;
    Alle u;
    DatennamenSammeln(*u.App);
    Textsammler sammler;
    sammler.Fenster(u.F.get());
    // The map's context menu.
    u.Klick(u.Pixel(150, 150), Qt::RightButton);
    ASSERT_NE(u.Menue, nullptr);
    sammler.Menue(QStringLiteral("Kontextmenü"), u.Menue);
    int fenster = 0;
    JedenDialogDerMenues(u, [&](QWidget* w) {
        ++fenster;
        sammler.Fenster(w);
    });
    EXPECT_GE(fenster, 20);
    EXPECT_GE(sammler.Texte, 500);
    EXPECT_TRUE(sammler.Unuebersetzt.isEmpty())
        << sammler.Unuebersetzt.size() << " texts do not pass through the translation:" << sammler.Bericht();

#ifdef MAPORA_LUPDATE
    // lupdate finds every text the windows looked up (the catalogue would
    // miss a text looked up under a name lupdate cannot see).
    if (!QFile::exists(QStringLiteral(MAPORA_LUPDATE)))
        GTEST_SKIP() << "lupdate is not installed";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString katalog = ordner.filePath(QStringLiteral("pruefung.ts"));
    QStringList argumente{QStringLiteral("-I"), QStringLiteral(MAPORA_QUELLEN), QStringLiteral("-locations"),
                          QStringLiteral("none"), QStringLiteral("-silent")};
    for (const char* teil : {"core", "map", "document", "render", "data", "territories", "flags", "planning", "files",
                             "import", "output", "application", "ui", "app"})
        argumente << QStringLiteral(MAPORA_QUELLEN "/") + QLatin1String(teil);
    argumente << QStringLiteral("-ts") << katalog;
    QProcess lupdate;
    lupdate.start(QStringLiteral(MAPORA_LUPDATE), argumente);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const auto gefunden = KatalogLesen(katalog);
    ASSERT_FALSE(gefunden.isEmpty()) << "lupdate wrote no catalogue";
    QStringList fehlen;
    for (const auto& [kontext, quelle] : pseudo.Katalog.Gesehen()) {
        if (!IstQtKontext(kontext) && !gefunden.contains({kontext, quelle}))
            fehlen << kontext + QStringLiteral(": \"") + quelle + QLatin1Char('"');
    }
    fehlen.sort();
    EXPECT_TRUE(fehlen.isEmpty()) << fehlen.size() << " texts looked up but not found by lupdate:\n  "
                                  << fehlen.join(QStringLiteral("\n  ")).toStdString();
#endif
}

// Words the document keeps are never the shown texts: under another
// language the zoom box offers "Seite" in that language while the view keeps
// its own word, the default legend headings and the default text of a new
// text show translated, and the saved file stays byte for byte the same.
TEST(Sprachpruefung, GespeicherteWoerterBleibenUnterEinerAnderenSprache)
{
    // A new document with a text on its page, as German saves it.
    const auto anlegen = [](Fensterumgebung& u) {
        EXPECT_TRUE(Modellzugang(u.Dok()).Texte().Add());
        u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(u.Dok().View().Zoom(), QStringLiteral("Seite"));
    };
    QByteArray deutsch;
    {
        Fensterumgebung u;
        anlegen(u);
        deutsch = DokumentText(u.Dok());
    }

    PseudospracheAn pseudo;
    Fensterumgebung u;
    anlegen(u);
    EXPECT_EQ(DokumentText(u.Dok()), deutsch) << "the file does not depend on the language";
    clsText* text = Modellzugang(u.Dok()).Texte().Item(1);
    ASSERT_TRUE(text);
    EXPECT_EQ(clsText::TextAnzeigen(text->Text()), QStringLiteral("⟦Neuer Text⟧"));
    EXPECT_EQ(clsText::TextSpeichern(QStringLiteral("⟦Neuer Text⟧")), QStringLiteral("Neuer Text"));
    EXPECT_EQ(clsKarte::UeberschriftAnzeigen(u.Karte().LegendeText()), QStringLiteral("⟦Legende⟧"));
    EXPECT_EQ(clsKarte::UeberschriftAnzeigen(u.Karte().LegendeTextIndividuell()), QStringLiteral("⟦Weitere Einträge⟧"));
    EXPECT_EQ(clsKarte::UeberschriftSpeichern(QStringLiteral("⟦Legende⟧")), QStringLiteral("Legende"));
    // What the user typed stays as typed, whatever the language.
    EXPECT_EQ(clsKarte::UeberschriftSpeichern(QStringLiteral("Umsatz 2025")), QStringLiteral("Umsatz 2025"));
    EXPECT_EQ(clsText::TextSpeichern(QStringLiteral("Neuer Text")), QStringLiteral("Neuer Text"));

    // The zoom box: 50 %, then the page again by its shown name.
    QComboBox* zoom = u.F->cboZoom;
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->itemText(zoom->count() - 1), QStringLiteral("⟦Seite⟧"));
    // (QTest types Latin-1 only: the text is put in, then Return pressed.)
    const auto eintippen = [zoom](const QString& text) {
        zoom->lineEdit()->setText(text);
        QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
    };
    eintippen(QStringLiteral("50%"));
    EXPECT_EQ(u.Dok().View().Zoom(), QStringLiteral("50%"));
    eintippen(QStringLiteral("⟦Seite⟧"));
    EXPECT_EQ(u.Dok().View().Zoom(), QStringLiteral("Seite"));
    u.F->Neuzeichnen();
    QApplication::processEvents();
    EXPECT_EQ(zoom->currentText(), QStringLiteral("⟦Seite⟧"));

    EXPECT_EQ(DokumentText(u.Dok()), deutsch) << "the file does not depend on the language";
}

// The flag dialog opens from the map, not from a menu: its texts pass
// through the translation too, and "(kein Symbol)" shown in the language
// still means no symbol for the flag.
TEST(Sprachpruefung, FahnendialogZeigtUebersetztUndBehaeltDasSymbolwort)
{
    PseudospracheAn pseudo;
    Fensterumgebung u;
    u.App->Options().SetSymbolverzeichnis(QStringLiteral(MAPORA_SHARE_DIR "/Symbole"));
    DatennamenSammeln(*u.App);
    clsFahnen& fahnen = Modellzugang(u.Dok()).Fahnen();
    fahnen.Add(10021, 1, 150, 150, QStringLiteral("Kunde"), 255, 2, false, {}, QStringLiteral("Stern"),
               QStringLiteral("Notiz"));
    frmFahne d(*u.F, 1, false);
    d.show();
    Textsammler sammler;
    auto* register_ = Regler<QTabWidget>(d, "Register");
    for (int i = 0; i < register_->count(); ++i) {
        register_->setCurrentIndex(i);
        sammler.Fenster(&d);
    }
    EXPECT_TRUE(sammler.Unuebersetzt.isEmpty())
        << sammler.Unuebersetzt.size() << " texts do not pass through the translation:" << sammler.Bericht();

    auto* symbole = Regler<QListWidget>(d, "lstSymbol");
    ASSERT_GE(symbole->count(), 2);
    EXPECT_EQ(symbole->item(0)->text(), QStringLiteral("⟦(kein Symbol)⟧"));
    EXPECT_EQ(symbole->currentItem()->text(), QStringLiteral("Stern"));
    symbole->setCurrentRow(0);
    EXPECT_EQ(fahnen.Item(1).SYMBOL, QString()) << "no symbol, not the shown words";
}

// The names of the undo steps ("Bearbeiten" > "Verlauf...") are shown
// texts: they come through the translation, the document does not keep them.
TEST(Sprachpruefung, SchrittnamenDesVerlaufsWerdenUebersetzt)
{
    PseudospracheAn pseudo;
    Fensterumgebung u;
    clsVerlauf& verlauf = clsVerlauf::Von(u.Dok());
    const clsText* text = Modellzugang(u.Dok()).Texte().Add();
    ASSERT_TRUE(text);
    verlauf.Leeren(); // the text is there before the first step
    u.Dok().TextLoeschen(*text);
    verlauf.Abschliessen();
    u.Dok().OrtNeu(QStringLiteral("D"));
    verlauf.Abschliessen();
    EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList({QStringLiteral("⟦Texte⟧"), QStringLiteral("⟦Städtenamen⟧")}));
}

// The names a new place, a new territory and a new area of the base map get
// are words the document (or the map file) keeps: stored in German, shown in
// the language, and a name taken over as shown is stored as the word again.
TEST(Sprachpruefung, NeuerOrtUndNeuerPLZBereichBleibenGespeichertDeutsch)
{
    PseudospracheAn pseudo;
    Fensterumgebung u;
    frmOrte d(*u.F);
    QPushButton* neu = nullptr;
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("⟦Neue Stadt⟧"))
            neu = b;
    }
    ASSERT_NE(neu, nullptr);
    neu->click();
    auto* liste = Regler<QListWidget>(d, "lstStaedte");
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentItem()->text(), QStringLiteral("⟦Neuer Ort⟧"));
    EXPECT_EQ(Regler<QLineEdit>(d, "txtName")->text(), QStringLiteral("⟦Neuer Ort⟧"));
    EXPECT_GE(u.Dok().Orte().Index(QStringLiteral("Neuer Ort")), 1);
    // Taken over with the shown name: the place keeps the stored word.
    Regler<QLineEdit>(d, "txtEinwohner")->setText(QStringLiteral("5000"));
    Regler<QLineEdit>(d, "txtPLZ")->setText(QStringLiteral("10021"));
    ASSERT_TRUE(d.Uebernehmen());
    const int ort = u.Dok().Orte().Index(QStringLiteral("Neuer Ort"));
    ASSERT_GE(ort, 1);
    EXPECT_EQ(u.Dok().Orte().Item(ort)->Einwohner, 5000);
    EXPECT_EQ(u.Dok().Orte().Index(QStringLiteral("⟦Neuer Ort⟧")), 0);
    EXPECT_EQ(liste->currentItem()->text(), QStringLiteral("⟦Neuer Ort⟧"));

    // "PLZ-Bereich hinzufügen" of the territory editor.
    const int nr = u.Dok().GebietHinzufuegen();
    ASSERT_GT(nr, 0);
    const clsGebiet* g = u.Dok().Gebiete().ItemNr(nr);
    EXPECT_EQ(g->Text(), QStringLiteral("Neuer PLZ-Bereich"));
    EXPECT_EQ(g->Bezeichnung(), QStringLiteral("⟦Neuer PLZ-Bereich⟧"));
    EXPECT_EQ(clsGebiet::TextSpeichern(QStringLiteral("⟦Neuer PLZ-Bereich⟧")), QStringLiteral("Neuer PLZ-Bereich"));
    EXPECT_EQ(clsGebiet::TextSpeichern(QStringLiteral("Vertrieb Nord")), QStringLiteral("Vertrieb Nord"));
    EXPECT_FALSE(DokumentText(u.Dok()).contains("⟦")) << "the file keeps the German words";

    // A new area of the map maintenance tool.
    EXPECT_EQ(clsKartenbearbeitung::NameAnzeigen(QStringLiteral("Neues Gebiet        ")),
              QStringLiteral("⟦Neues Gebiet⟧"));
    EXPECT_EQ(clsKartenbearbeitung::NameSpeichern(QStringLiteral("⟦Neues Gebiet⟧")), QStringLiteral("Neues Gebiet"));
    EXPECT_EQ(clsKartenbearbeitung::NameSpeichern(QStringLiteral("Kaarst")), QStringLiteral("Kaarst"));
}
