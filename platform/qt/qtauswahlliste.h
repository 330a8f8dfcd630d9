#pragma once
// The Qt desktop's drop-down list: a QComboBox that takes no typing.
#include <QComboBox>
#include <functional>

#include "platform/auswahlliste.h"
#include "platform/qt/qtfensterkern.h"

class QtAuswahlliste : public QtElementkern, public Auswahllistenkern {
public:
    explicit QtAuswahlliste(QWidget* eltern);

    void setzeText(std::string_view cp1252) override;
    std::string text() const override;

    void fuegeHinzu(std::string_view cp1252) override;
    void leere() override;
    int anzahl() const override { return liste().count(); }
    std::string eintrag(int index) const override;
    void setzeAuswahl(int index) override;
    int auswahl() const override { return liste().currentIndex(); }
    void beiAuswahl(std::function<void()> handlung) override { auswahl_ = std::move(handlung); }

private:
    QComboBox& liste() const { return static_cast<QComboBox&>(*widget()); }
    // Runs `aenderung` of the program's own, which calls no handler.
    template <class Aenderung>
    void vomProgramm(Aenderung aenderung);

    std::function<void()> auswahl_;
    bool vomProgramm_ = false;
};
