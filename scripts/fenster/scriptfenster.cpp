#include "scripts/fenster/scriptfenster.h"

#include "app/programmzustand.h"
#include "capture/fenster/tastenfang.h"
#include "platform/qttext.h"

void tasteFangen(Umgebung& umgebung, QLineEdit* tastenfeld) { tastenfeld->setText(qtext(Tastenfang(umgebung))); }

Eingabe feldtext(const QLineEdit* feld) { return cp1252text(feld->text()); }

void leereTastenfeld(QLineEdit* tastenfeld) { tastenfeld->setText(qtext(kNichts)); }

void setzeTabfolge(std::initializer_list<QWidget*> reihenfolge) {
    for (auto vorher = reihenfolge.begin(), control = vorher + 1; control < reihenfolge.end(); ++vorher, ++control)
        QWidget::setTabOrder(*vorher, *control);
}

void setzeZeiger(Qt::CursorShape zeiger, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) control->setCursor(zeiger);
}
