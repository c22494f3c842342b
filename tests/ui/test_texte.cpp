// The texts the program shows: the tips and every window its menus open use
// the formal address ("Ihre"), one word for a thing ("Fahnen",
// "Einzugsgebiete"), and name the buttons as they are labelled.

#include "Alledialoge.h"

#include "ui/Tipps.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Forms that must not appear, each with what is written instead.
const struct
{
    const char* muster;
    const char* statt;
} kFalscheFormen[] = {
    {"V-Symbol", "the toolbar button shows a bar chart"},
    {"LÖSCHEN", "the button is \"Fahne löschen\""},
    {"ihrer Arbeit|Sie ihre Daten|ihre PLZ-Bereiche|führt sie|ihrer Karte", "the formal address: Ihre, Sie"},
    {"Windings", "Wingdings"},
    {"\\d X \\d", "2 × 2"},
    {"Fähnchen", "Fahnen"},
    {"Einzugsbereich", "Einzugsgebiete"},
    {"zu löschen klicken", "a comma before \"klicken\""},
};

void TextPruefen(const QString& text, const QString& wo)
{
    for (const auto& f : kFalscheFormen) {
        const QRegularExpression muster(QString::fromUtf8(f.muster));
        EXPECT_FALSE(muster.match(text).hasMatch())
            << wo.toStdString() << ": \"" << text.toStdString() << "\" (" << f.statt << ")";
    }
}

// Every text a window shows: its title, labels, buttons, group and tab
// titles, list and combo entries, text fields.
void FensterPruefen(QWidget* w)
{
    const QString wo = w->windowTitle();
    TextPruefen(w->windowTitle(), wo);
    for (const QLabel* l : w->findChildren<QLabel*>())
        TextPruefen(l->text(), wo);
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        TextPruefen(b->text(), wo);
    for (const QGroupBox* g : w->findChildren<QGroupBox*>())
        TextPruefen(g->title(), wo);
    for (const QTabWidget* t : w->findChildren<QTabWidget*>()) {
        for (int i = 0; i < t->count(); ++i)
            TextPruefen(t->tabText(i), wo);
    }
    for (const QComboBox* c : w->findChildren<QComboBox*>()) {
        for (int i = 0; i < c->count(); ++i)
            TextPruefen(c->itemText(i), wo);
    }
    for (const QListWidget* l : w->findChildren<QListWidget*>()) {
        for (int i = 0; i < l->count(); ++i)
            TextPruefen(l->item(i)->text(), wo);
    }
    for (const QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
        TextPruefen(e->toPlainText(), wo);
    for (const QTextEdit* e : w->findChildren<QTextEdit*>())
        TextPruefen(e->toPlainText(), wo);
}

} // namespace

TEST(Texte, TippsSprechenDenNutzerFoermlichAnUndNennenDieKnoepfe)
{
    const QStringList titel = Tipptitel();
    ASSERT_GE(titel.size(), 10);
    for (const QString& t : titel) {
        TextPruefen(t, t);
        TextPruefen(Tipptext(t), t);
    }
}

TEST(Texte, JedesFensterDerMenuesSprichtDenNutzerFoermlichAn)
{
    Alle u;
    int fenster = 0;
    JedenDialogDerMenues(u, [&fenster](QWidget* w) {
        ++fenster;
        FensterPruefen(w);
    });
    EXPECT_GE(fenster, 20);
}
