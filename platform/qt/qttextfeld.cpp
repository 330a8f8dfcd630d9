#include "platform/qt/qttextfeld.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/qt/qttext.h"

namespace {

// Refuses every edit that would make the text longer than the limit, so that
// typing stops there and a pasted text beyond it is not taken at all (rather
// than cut off unseen). QLineEdit::setText is not validated.
class Laengengrenze : public QValidator {
public:
    Laengengrenze(QLineEdit* feld, int grenze, std::function<void()> zuLang)
        : QValidator(feld), grenze_(grenze), laenge_(static_cast<int>(feld->text().size())) {
        feld->setValidator(this);
        connect(feld, &QLineEdit::textChanged, this,
                [this](const QString& text) { laenge_ = static_cast<int>(text.size()); });
        // A refused edit is taken back after this signal; one typed character
        // beyond the limit is refused silently, a longer text is told of once
        // the box holds its old text again.
        connect(feld, &QLineEdit::inputRejected, this, [this, zuLang = std::move(zuLang)] {
            if (versucht_ - laenge_ > 1) QMetaObject::invokeMethod(this, zuLang, Qt::QueuedConnection);
        });
    }

    State validate(QString& text, int&) const override {
        if (text.size() <= grenze_) return Acceptable;
        versucht_ = static_cast<int>(text.size());
        return Invalid;
    }

private:
    int grenze_;
    int laenge_;                // the box's length before the edit now refused
    mutable int versucht_ = 0;  // the length that edit would have given
};

}  // namespace

QtTextfeldkern::QtTextfeldkern(QWidget* eltern) : QtElementkern(Elementart::Textfeld, eltern) {}

Cp1252Umwandlung QtTextfeldkern::eingabe() const { return cp1252text(static_cast<QLineEdit*>(widget())->text()); }

void QtTextfeldkern::begrenze(std::size_t zeichen, std::function<void()> zuLang) {
    new Laengengrenze(static_cast<QLineEdit*>(widget()), static_cast<int>(zeichen), std::move(zuLang));
}
