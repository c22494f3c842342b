/*
 * Checks that loading Qt's German translations turns Qt's own button labels and file-dialog
 * question into German, and that removing the translator brings back English.
 */
#include "ui/Uebersetzung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

// Qt's own buttons and questions speak German like the rest of the program.
TEST(Uebersetzung, QtsEigeneTexteSindDeutsch)
{
    // The translator is kept so it can be removed at the end; a null result is taken to mean the
    // translations are not installed.
    QTranslator* uebersetzer = QtTexteDeutschLaden(*QCoreApplication::instance());
    ASSERT_NE(uebersetzer, nullptr) << "Qt's German translations are not installed (scripts/install-deps.sh)";

    QDialogButtonBox knoepfe(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    // The '&' that marks a keyboard shortcut is stripped before comparing.
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Speichern"));
    // The question before a file is overwritten.
    const QString frage = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    EXPECT_TRUE(frage.contains(QStringLiteral("existiert bereits"))) << frage.toStdString();

    QCoreApplication::removeTranslator(uebersetzer);
    delete uebersetzer;
    // Built after removal, this box shows that the German came from that translator.
    QDialogButtonBox englisch(QDialogButtonBox::Cancel);
    EXPECT_EQ(englisch.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancel"));
}
