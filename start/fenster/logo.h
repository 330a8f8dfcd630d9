#pragma once
// The program's logo and icon, painted rather than shipped as image files.
#include <QIcon>
#include <QPixmap>
#include <QSize>

QPixmap logobild(QSize groesse);
QIcon programmsymbol();
