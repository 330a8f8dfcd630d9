#pragma once
// The Qt desktop's path label (Elementart::Pfadanzeige): what does not fit
// its width is left out in the middle, so the path keeps its start and its end.
#include <QLabel>
#include <QString>

class Pfadlabel : public QLabel {
public:
    explicit Pfadlabel(QWidget* eltern);
    void setzePfad(const QString& pfad);
    const QString& pfad() const { return pfad_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void kuerze();
    QString pfad_;
};
