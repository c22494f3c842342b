/*
 * Tests the recent-files list Dateiliste against an in-memory Einstellungen store. Real files sit
 * in a temporary folder because an update drops entries whose file no longer exists. An update
 * with a name puts that file first, without duplicates and keeping at most eight. DateilisteLesen
 * and DateilisteSpeichern move the list through numbered keys in one section, and PfadKuerzen
 * builds the shortened paths that the numbered menu labels show.
 */
#include "core/Dateiliste.h"
#include "core/Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Section whose keys "1", "2", ... hold the list; tests fill and check it directly to see exactly
// what DateilisteLesen takes and DateilisteSpeichern leaves.
const QString kAbschnitt = QStringLiteral("Dateiliste");

// Existing files a.vkr, b.vkr, ... in a temporary folder.
struct Dateien
{
    // Owns the folder, so the files vanish with the Dateien object at the end of each test.
    QTemporaryDir Dir;

    QString Anlegen(const QString& name) const
    {
        const QString pfad = Dir.filePath(name);
        QFile f(pfad);
        // Opening for writing creates an empty file; only its existence matters when the list
        // checks it. The QFile closes when it leaves scope.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return pfad;
    }
};

}

TEST(Dateiliste, PfadeWerdenAufVierzigZeichenGekuerzt)
{
    // With limit 13 the file name itself is cut: "...\\" + "Gebiet" + "..." is 3 + 1 + 6 + 3 = 13,
    // while "...\\Gebiet.vkr" would need 14.
    const struct
    {
        const char* pfad;
        int laenge;
        const char* erwartet;
    } faelle[] = {
        {"C:\\Users\\Name\\Documents\\Karten\\Nord\\Gebiet.vkr", 40, "...\\Documents\\Karten\\Nord\\Gebiet.vkr"},
        {"/home/name/Dokumente/Karten/Nord/Gebiete/2024/Gebiet.vkr", 40, ".../Karten/Nord/Gebiete/2024/Gebiet.vkr"},
        {"/home/anna/Karten/Gebiet.vkr", 40, "/home/anna/Karten/Gebiet.vkr"}, // short enough
        {"C:\\Karten\\Gebiet.vkr", 14, "...\\Gebiet.vkr"},
        {"C:\\Karten\\Gebiet.vkr", 13, "...\\Gebiet..."}, // the name alone is still too long: cut
        {"C:\\Karten\\Gebiet.vkr", 10, "...\\Geb..."},
        {"Ein_sehr_langer_Dateiname_ohne_Ordner_darin.vkr", 20, "Ein_sehr_langer_D..."},
        {"/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v", 40, ".../e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v"},
        {"/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v", 12, ".../s/t/u/v"},
        {"/abc", 2, "..."},
        {"C:/Daten\\Mischung/Ordner\\Gebiet.vkr", 20, "...\\Gebiet.vkr"},
    };
    for (const auto& f : faelle) {
        const QString ergebnis = PfadKuerzen(QString::fromUtf8(f.pfad), f.laenge);
        EXPECT_EQ(ergebnis, QString::fromUtf8(f.erwartet)) << f.pfad << " / " << f.laenge;
        // No result exceeds the limit, except that a limit below 3 still yields the bare "...", as
        // for "/abc" with 2.
        EXPECT_LE(ergebnis.size(), std::max(f.laenge, 3)) << f.pfad;
    }
}

TEST(Dateiliste, GeoeffneteDateiKommtNachVorneUndNurEinmal)
{
    Dateien d;
    auto speicher = Einstellungen::ImSpeicher();
    Dateiliste liste(*speicher);
    QSignalSpy geaendert(&liste, &Dateiliste::Geaendert);
    const QString a = d.Anlegen(QStringLiteral("a.vkr"));
    const QString b = d.Anlegen(QStringLiteral("b.vkr"));
    const QString c = d.Anlegen(QStringLiteral("c.vkr"));
    liste.DateilisteAktualisieren(a);
    liste.DateilisteAktualisieren(b);
    liste.DateilisteAktualisieren(c);
    EXPECT_EQ(liste.Dateien(), QStringList({c, b, a}));

    liste.DateilisteAktualisieren(a); // third moves to the front
    EXPECT_EQ(liste.Dateien(), QStringList({a, c, b}));
    liste.DateilisteAktualisieren(a);
    EXPECT_EQ(liste.Dateien(), QStringList({a, c, b}));
    // Five signals for five updates, counting the repeat of a that changes nothing, so the signal
    // comes on each update with a name.
    EXPECT_EQ(geaendert.count(), 5);

    // A file removed meanwhile drops out at the next update; an empty name only cleans up.
    QFile::remove(c);
    liste.DateilisteAktualisieren(QString());
    EXPECT_EQ(liste.Dateien(), QStringList({a, b}));
}

TEST(Dateiliste, HoechstensAchtEintraege)
{
    Dateien d;
    auto speicher = Einstellungen::ImSpeicher();
    Dateiliste liste(*speicher);
    QStringList pfade;
    for (int i = 1; i <= 10; ++i) {
        pfade.append(d.Anlegen(QStringLiteral("d%1.vkr").arg(i)));
        liste.DateilisteAktualisieren(pfade.last());
    }
    // d1 and d2 fell off. Pfad counts from 1, newest first: Pfad(1) is d10 (pfade[9]), Pfad(8) is
    // d3 (pfade[2]), and Pfad(9), past the end, is empty.
    ASSERT_EQ(liste.Count(), 8);
    EXPECT_EQ(liste.Pfad(1), pfade[9]);
    EXPECT_EQ(liste.Pfad(8), pfade[2]);
    EXPECT_TRUE(liste.Pfad(9).isEmpty());
}

TEST(Dateiliste, MenueZeigtNummerierteGekuerztePfade)
{
    Dateien d;
    auto speicher = Einstellungen::ImSpeicher();
    Dateiliste liste(*speicher);
    EXPECT_FALSE(liste.TrennerSichtbar());
    EXPECT_FALSE(liste.Sichtbar(1));
    EXPECT_TRUE(liste.Beschriftung(1).isEmpty());

    const QString kurz = d.Anlegen(QStringLiteral("Süd & West.vkr"));
    liste.DateilisteAktualisieren(kurz);
    EXPECT_TRUE(liste.TrennerSichtbar());
    EXPECT_TRUE(liste.Sichtbar(1));
    EXPECT_FALSE(liste.Sichtbar(2));
    // "&1 " plus the path shortened to 40, with each "&" doubled so the menu shows it as a
    // character, not an accelerator.
    const QString erwartet = QStringLiteral("&1 ")
                             + PfadKuerzen(kurz, 40).replace(QStringLiteral("&"), QStringLiteral("&&"));
    EXPECT_EQ(liste.Beschriftung(1), erwartet);
    EXPECT_TRUE(liste.Beschriftung(1).endsWith(QStringLiteral("Süd && West.vkr")));
    // 3 for "&1 ", at most 40 for the path, plus 1 for the one doubled "&" in this name.
    EXPECT_LE(liste.Beschriftung(1).size(), 3 + 40 + 1);
}

TEST(Dateiliste, SpeichernLaesstHoehereSchluesselStehen)
{
    Dateien d;
    auto speicher = Einstellungen::ImSpeicher();
    QStringList pfade;
    for (int k = 1; k <= 8; ++k) {
        pfade.append(d.Anlegen(QStringLiteral("f%1.vkr").arg(k)));
        speicher->Schreiben(kAbschnitt, QString::number(k), pfade.last());
    }
    Dateiliste liste(*speicher);
    liste.DateilisteLesen();
    ASSERT_EQ(liste.Dateien(), pfade);

    // Three files vanish: the list shrinks to five.
    for (int k = 5; k < 8; ++k)
        QFile::remove(pfade[k]);
    liste.DateilisteAktualisieren(QString());
    ASSERT_EQ(liste.Count(), 5);
    // Keys 6 to 8 named the removed files; after this update the list is pfade[4], then pfade[0]
    // to pfade[3].
    liste.DateilisteAktualisieren(pfade[4]);
    liste.DateilisteSpeichern();
    EXPECT_EQ(speicher->Lesen(kAbschnitt, QStringLiteral("1")), pfade[4]);
    EXPECT_EQ(speicher->Lesen(kAbschnitt, QStringLiteral("2")), pfade[0]);
    EXPECT_EQ(speicher->Lesen(kAbschnitt, QStringLiteral("5")), pfade[3]);
    // Saving writes keys 1 to 5 only; keys 6 to 8 keep the paths of the deleted files.
    for (int k = 6; k <= 8; ++k)
        EXPECT_EQ(speicher->Lesen(kAbschnitt, QString::number(k)), pfade[k - 1]) << k;
}

TEST(Dateiliste, LesenUebergehtLeereUndDoppelteSchluessel)
{
    auto speicher = Einstellungen::ImSpeicher();
    speicher->Schreiben(kAbschnitt, QStringLiteral("1"), QStringLiteral("/x/eins.vkr"));
    speicher->Schreiben(kAbschnitt, QStringLiteral("2"), QString());
    speicher->Schreiben(kAbschnitt, QStringLiteral("3"), QStringLiteral("/x/zwei.vkr"));
    speicher->Schreiben(kAbschnitt, QStringLiteral("4"), QStringLiteral("/x/eins.vkr"));
    speicher->Schreiben(kAbschnitt, QStringLiteral("9"), QStringLiteral("/x/neun.vkr"));
    // Key 2 is empty and key 4 repeats key 1, so both are skipped; key 9 is not taken either.
    Dateiliste liste(*speicher);
    liste.DateilisteLesen();
    // Reading does not check for existence; the next update does.
    EXPECT_EQ(liste.Dateien(), QStringList({QStringLiteral("/x/eins.vkr"), QStringLiteral("/x/zwei.vkr")}));
    liste.DateilisteAktualisieren(QString());
    // None of the /x paths exists, so the update empties the list.
    EXPECT_EQ(liste.Count(), 0);
}
