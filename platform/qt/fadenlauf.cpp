/*
 * Work runs on a self-deleting QThread; its finished signal then runs danach in besitzer_'s
 * thread, through that context connection.
 */
#include "platform/qt/fadenlauf.h"

#include <QThread>

void Fadenlauf::starte(std::function<void()> arbeit, std::function<void()> danach) {
    QThread* faden = QThread::create(std::move(arbeit));
    QObject::connect(faden, &QThread::finished, faden, &QObject::deleteLater);
    QObject::connect(faden, &QThread::finished, &besitzer_, std::move(danach));
    faden->start();
}
