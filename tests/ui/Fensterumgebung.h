#pragma once
// The real main window on a small grid map: 20 x 10 squares of 100 map
// units (codes 10000..10199), a new document with the default territory and
// a page map. Modal dialogs, the context menu, file choice and the system's
// URL handler are replaced by recorders.

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "render/Skalierung.h"
#include "support/Testkarte.h"
#include "ui/Regler.h"
#include "ui/Reglername.h"
#include "ui/frmMain.h"

#include <QAbstractButton>
#include <QMenu>
#include <QWheelEvent>
#include <functional>
#include <QTimer>
#include <QApplication>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

// Runs `schritt` on the next modal dialog of type T once it is open (a
// modal dialog runs its own event loop, so the answer has to come from
// inside it).
template <typename T>
void Beantworten(std::function<void(T*)> schritt)
{
    auto* warten = new QTimer;
    warten->setInterval(10);
    QObject::connect(warten, &QTimer::timeout, [warten, schritt] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            warten->stop();
            warten->deleteLater();
            schritt(w);
        }
    });
    warten->start();
}

// The entry with this text in a menu.
inline QAction* Eintrag(QMenu* menue, const QString& text)
{
    if (!menue)
        return nullptr;
    for (QAction* a : menue->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// A turn of the mouse wheel over the widget.
inline void Rad(QWidget* w, QPoint p, int delta)
{
    QWheelEvent e(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// A button pressed with the space bar, as a user tabbing through the dialog
// does (quick mouse clicks in a row would count as double clicks).
inline void Druecken(QAbstractButton* b)
{
    EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

struct Fensterumgebung
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    std::unique_ptr<frmMain> F;
    QMenu* Menue = nullptr;
    QList<QUrl> Geoeffnet;
    int Gespeichert = 0;
    bool SpeichernGelingt = true;
    QString DateiAntwort;

    // karteErgaenzen may add countries and areas to the grid before the
    // base map is written.
    explicit Fensterumgebung(Fensteroptionen optionen = {}, const std::function<void(Testkarte&)>& karteErgaenzen = {})
    {
        Datei.GitterHinzufuegen(20, 10, 10000, 1, 100);
        if (karteErgaenzen)
            karteErgaenzen(Datei);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        F = std::make_unique<frmMain>(*App, optionen);
        F->Dialoge.Text = [](const clsText&, bool) { return true; };
        F->Dialoge.Kontextmenue = [this](QMenu& m, const QPoint&) { Menue = &m; };
        F->Dialoge.Datei = [this](const QString&, const QString&, const QString&, bool) { return DateiAntwort; };
        F->Oeffner = [this](const QUrl& u) {
            Geoeffnet << u;
            return true;
        };
        F->Dateidienste.Speichern = [this](clsDokument& d, const QString& datei) {
            ++Gespeichert;
            if (SpeichernGelingt) {
                d.FilenameSetzen(datei);
                d.SetGeaendert(false);
            }
            return SpeichernGelingt;
        };
        F->resize(900, 700);
        F->show();
        F->DokumentErsetzen(true, QString(), false);
    }

    clsDokument& Dok() { return *App->ActiveDokument(); }
    clsKarte& Karte() { return Modellzugang(Dok()).Karte(*App->ActiveKarte()); }
    QWidget* Flaeche() { return F->picAnsicht; }
    double Fit() { return Karte().Fit(); }
    // Surface pixel of a map point in the active map view.
    QPoint Pixel(int mx, int my) { return Skalieren(Zielgeraet{}, Dok(), Karte(), F->Anzeigezoom()).Punkt(mx, my); }

    void Druecken(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(Flaeche(), b, m, p);
    }
    void Ziehen(QPoint p) { QTest::mouseMove(Flaeche(), p); }
    void Loslassen(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseRelease(Flaeche(), b, m, p);
    }
    void Drag(QPoint von, QPoint nach, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        Druecken(von, b, m);
        Ziehen(von + (nach - von) / 2);
        Ziehen(nach);
        Loslassen(nach, b, m);
        // Keep the next press from counting as a double click.
        QTest::qWait(QApplication::doubleClickInterval() / 4);
    }
    void Klick(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) { Drag(p, p, b, m); }
};
