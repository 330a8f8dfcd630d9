/*
 * Implements Plattform on Qt. Message boxes and modal windows run under a Fokusrueckgabe, so the
 * window that opened them is active again afterwards. Windows get QtFensterkern frames, and a
 * QTranslator is swapped for each language.
 */
#include "platform/qt/qt_plattform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QPointer>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/qttastatur.h"
#include "platform/fenster.h"
#include "platform/qt/fokusrueckgabe.h"
#include "platform/qt/meldungsbox.h"
#include "platform/qt/qtfensterkern.h"

int QtPlattform::melde(const Meldung& meldung) {
    const Fokusrueckgabe rueckgabe;
    Meldungsbox box(meldung, werte_.titel);
    box.exec();
    return box.antwort();
}

std::unique_ptr<Fensterkern> QtPlattform::fensterkern(Fenster& fenster) {
    return std::make_unique<QtFensterkern>(fenster);
}

void QtPlattform::zeigeModal(Fenster& fenster) {
    const Fokusrueckgabe rueckgabe;
    const Fensterwache wache = fenster.wache();
    QEventLoop schleife;
    // The nested loop ends when the window is unloaded; the connection is removed afterwards, but
    // only while wache still holds.
    const int verbindung = fenster.beiEntladen([&schleife] { schleife.quit(); });
    QWidget& flaeche = qtFlaeche(fenster);
    flaeche.setWindowModality(Qt::ApplicationModal);
    flaeche.show();
    flaeche.raise();
    flaeche.activateWindow();
    // The loop runs only if the window is still there and showing after show(); if it has already
    // been unloaded, quit would never arrive.
    if (wache && flaeche.isVisible()) schleife.exec();
    if (wache) fenster.trenne(verbindung);
}

void QtPlattform::zeigeNichtmodal(Fenster& fenster) {
    QWidget& flaeche = qtFlaeche(fenster);
    flaeche.show();
    flaeche.raise();
    flaeche.activateWindow();
}

void QtPlattform::entlade(Fenster& fenster) { fenster.kern().schliesse(); }

void QtPlattform::setzeSprache(std::string_view sprache) {
    // The old translator goes first, for English too, so switching back to "en" leaves Qt's texts
    // untranslated.
    uebersetzung_.reset();  // a translator leaves the application as it goes
    if (sprache == "en") return;
    auto uebersetzung = std::make_unique<QTranslator>();
    // For example, "de" loads qtbase_de from Qt's translations folder.
    const QString datei = QStringLiteral("qtbase_") + QString::fromLatin1(sprache.data(), qsizetype(sprache.size()));
    // Without the translation (not installed) Qt's texts stay English.
    if (!uebersetzung->load(datei, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(uebersetzung.get());
    uebersetzung_ = std::move(uebersetzung);
}

void QtPlattform::beenden() {
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers, so the stdio buffers are flushed by hand
    // first.
    std::_Exit(EXIT_SUCCESS);
}

std::string QtPlattform::tastaturlayout() const { return desktopTastaturlayout(); }
