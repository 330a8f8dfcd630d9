#include "platform/qt_plattform.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <cstdlib>

#include "platform/desktoptastatur.h"
#include "platform/fenster.h"
#include "platform/qttext.h"

namespace {

QMessageBox::Icon qtSymbol(Symbol symbol) {
    switch (symbol) {
        case Symbol::Fehler: return QMessageBox::Critical;
        case Symbol::Frage: return QMessageBox::Question;
        case Symbol::Warnung: return QMessageBox::Warning;
        case Symbol::Information: return QMessageBox::Information;
        case Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int QtPlattform::melde(const Meldung& meldung) {
    QMessageBox box(qtSymbol(meldung.symbol), qtext(meldung.titel ? *meldung.titel : werte_.titel),
                    qtext(meldung.text));
    box.setTextFormat(Qt::PlainText);
    if (meldung.knoepfe == Knoepfe::JaNein) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // As on Windows, a Yes/No box cannot be dismissed without an answer.
        box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
        return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

void QtPlattform::zeigeModal(Fenster& fenster) {
    QPointer<Fenster> wache(&fenster);
    QEventLoop schleife;
    QObject::connect(&fenster, &Fenster::entladen, &schleife, &QEventLoop::quit);
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    if (wache && fenster.isVisible()) schleife.exec();
}

void QtPlattform::zeigeNichtmodal(Fenster& fenster) {
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void QtPlattform::entlade(Fenster& fenster) { fenster.close(); }

void QtPlattform::beenden() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

std::string QtPlattform::tastaturlayout() const { return desktopTastaturlayout(); }
