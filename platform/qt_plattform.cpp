/*
 * Implements the platform for the Qt desktop: message boxes, modal and modeless windows, Qt's own
 * translations, exit and the keyboard layout. A modal window runs a local QEventLoop until the
 * window emits entladen.
 */
#include "platform/qt_plattform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QPointer>
#include <cstdio>
#include <cstdlib>

#include "platform/desktoptastatur.h"
#include "platform/fenster.h"
#include "platform/fokusrueckgabe.h"
#include "platform/meldungsbox.h"

int QtPlattform::melde(const Meldung& meldung) {
    const Fokusrueckgabe rueckgabe;
    Meldungsbox box(meldung, werte_.titel);
    box.exec();
    return box.antwort();
}

void QtPlattform::zeigeModal(Fenster& fenster) {
    const Fokusrueckgabe rueckgabe;
    // The QPointer notices if showing the window destroyed it.
    QPointer<Fenster> wache(&fenster);
    QEventLoop schleife;
    QObject::connect(&fenster, &Fenster::entladen, &schleife, &QEventLoop::quit);
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    // The loop starts only if the window still exists and is visible; otherwise it could wait for
    // an entladen that has already passed.
    if (wache && fenster.isVisible()) schleife.exec();
}

void QtPlattform::zeigeNichtmodal(Fenster& fenster) {
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void QtPlattform::entlade(Fenster& fenster) { fenster.close(); }

void QtPlattform::setzeSprache(std::string_view sprache) {
    uebersetzung_.reset();  // a translator leaves the application as it goes
    // Qt's built-in texts are English, so English needs no translator.
    if (sprache == "en") return;
    auto uebersetzung = std::make_unique<QTranslator>();
    const QString datei = QStringLiteral("qtbase_") + QString::fromLatin1(sprache.data(), qsizetype(sprache.size()));
    // Without the translation (not installed) Qt's texts stay English.
    if (!uebersetzung->load(datei, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(uebersetzung.get());
    uebersetzung_ = std::move(uebersetzung);
}

void QtPlattform::beenden() {
    std::fflush(nullptr);
    // _Exit skips destructors and atexit handlers, so buffered output is flushed first.
    std::_Exit(EXIT_SUCCESS);
}

std::string QtPlattform::tastaturlayout() const { return desktopTastaturlayout(); }
