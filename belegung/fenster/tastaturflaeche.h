#pragma once
// The keyboard picture of the key-bindings window: every key and mouse button
// labelled with its game name and coloured by how the file binds it. Clicking
// or moving with the arrow keys chooses a key; pointing at one shows what it
// runs. Sizes follow the window's font, so the picture scales with it and with
// the screen.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "belegung/belegungsstand.h"
#include "belegung/tastaturbild.h"

class Tastaturflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Tastaturflaeche(QWidget* eltern = nullptr);

    // The names of the fields for the in-game layout; the picture's states come from `stand`.
    void setzeNamen(std::int16_t tastatur, const Tastensymbole& symbole = {});
    void setzeStand(const Belegungsstand* stand);
    // Marks every field whose name is the key; an empty key marks none.
    void waehle(const std::string& taste);

    // What pointing at a key shows.
    std::function<QString(const std::string& taste)> tipptext;

    std::size_t fokusfeld() const { return fokus_; }
    const std::optional<std::string>& name(std::size_t feld) const { return namen_[feld]; }
    Tastenzustand zustand(std::size_t feld) const;
    bool gewaehlt(std::size_t feld) const;
    // Where a field lies in the widget.
    QRectF feldrechteck(std::size_t feld) const;
    // The fill colour of a state, also for the legend.
    static QColor farbe(Tastenzustand zustand);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tasteGewaehlt(const std::string& taste);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    double einheit() const;  // one key width in pixels
    std::optional<std::size_t> feldBei(QPointF punkt) const;
    void fokussiere(std::size_t feld);

    std::vector<std::optional<std::string>> namen_;
    const Belegungsstand* stand_ = nullptr;
    Spielart art_ = Spielart::OriginalDeutsch;
    std::optional<int> gewaehlt_;  // the chosen key's number in the game
    std::size_t fokus_ = 0;
};
