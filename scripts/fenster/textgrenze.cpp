#include "scripts/fenster/textgrenze.h"

Textgrenze::Textgrenze(QLineEdit* feld, int grenze, std::function<void()> abgewiesen)
    : QValidator(feld), grenze_(grenze), laenge_(static_cast<int>(feld->text().size())) {
    feld->setValidator(this);
    connect(feld, &QLineEdit::textChanged, this, [this](const QString& text) { laenge_ = static_cast<int>(text.size()); });
    // A refused edit is taken back after this signal; one typed character
    // beyond the limit is refused silently, a longer text is told of once
    // the box holds its old text again.
    connect(feld, &QLineEdit::inputRejected, this, [this, abgewiesen = std::move(abgewiesen)] {
        if (versucht_ - laenge_ > 1) QMetaObject::invokeMethod(this, abgewiesen, Qt::QueuedConnection);
    });
}

QValidator::State Textgrenze::validate(QString& text, int&) const {
    if (text.size() <= grenze_) return Acceptable;
    versucht_ = static_cast<int>(text.size());
    return Invalid;
}
