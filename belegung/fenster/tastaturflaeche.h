#pragma once
// The keyboard picture of the key-bindings window: every key and mouse button
// labelled with its game name and coloured by how the file binds it. Clicking
// or moving with the arrow keys chooses a key; pointing at one shows what it
// runs. The picture fills the space the window gives it, keys and labels
// alike; it is never made so small that a label would have to be cut or set
// smaller than the screen shows legibly.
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
    // The pixel size of the field's label (its main line), and whether the
    // label lies whole within the field at that size.
    int schriftgroesse(std::size_t feld) const;
    bool beschriftungPasst(std::size_t feld) const;
    // The smallest label size that the screen shows legibly, in the widget's pixels.
    int kleinsteSchrift() const;
    // The fill colour of a state, also for the legend.
    static QColor farbe(Tastenzustand zustand);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // As high as the width lets the keys be.
    bool hasHeightForWidth() const override;
    int heightForWidth(int breite) const override;

signals:
    void tasteGewaehlt(const std::string& taste);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    double einheit() const;  // one key width in pixels, as large as the widget allows
    QPointF ursprung() const;  // the picture's top left corner: it stands at the top, in the middle
    QRectF feldrechteck(std::size_t feld, double einheit, QPointF ursprung) const;
    // The largest label size up to `hoechstens` at which the field's label fits, if any fits at `mindestens`.
    std::optional<int> passendeSchrift(std::size_t feld, const QRectF& rechteck, int hoechstens, int mindestens) const;
    // The smallest key width at which every label fits at kleinsteSchrift().
    double kleinsteEinheit() const;
    void berechneSchriften();
    void zeichneAufschrift(QPainter& maler, std::size_t feld) const;
    std::optional<std::size_t> feldBei(QPointF punkt) const;
    void fokussiere(std::size_t feld);

    std::vector<std::optional<std::string>> namen_;
    std::vector<int> schriften_;  // each field's label size for the present size of the widget
    mutable std::optional<double> kleinsteEinheit_;
    const Belegungsstand* stand_ = nullptr;
    Spielart art_ = Spielart::OriginalDeutsch;
    std::optional<int> gewaehlt_;  // the chosen key's number in the game
    std::size_t fokus_ = 0;
};
