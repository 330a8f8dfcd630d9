#pragma once
// A text box that takes at most as many characters as the game carries of its
// text: typing stops at the limit, and a pasted text that would go beyond it
// is not taken at all (rather than cut off unseen); then the window is told, so
// that it can name the limit.
#include <QLineEdit>
#include <QValidator>
#include <functional>

class Textgrenze : public QValidator {
    Q_OBJECT
public:
    // Belongs to `feld` from then on.
    Textgrenze(QLineEdit* feld, int grenze, std::function<void()> abgewiesen);

    State validate(QString& text, int& position) const override;

private:
    int grenze_;
    int laenge_;                // the box's length before the edit now refused
    mutable int versucht_ = 0;  // the length that edit would have given
};
