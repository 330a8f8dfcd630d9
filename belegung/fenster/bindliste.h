#pragma once
// The list beside the picture: every key bound at the game's start, with what
// it runs, who wrote it and where. A model, so that a file of any number of
// lines shows without building a row widget per line.
#include <QAbstractTableModel>
#include <memory>
#include <string_view>

#include "belegung/belegungsstand.h"

class Bindliste : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Taste, Befehl, Herkunft, kSpalten };

    Bindliste(std::string_view catalogdatei, QObject* eltern = nullptr);

    void setzeStand(std::shared_ptr<const Belegungsstand> stand);
    const Bindeintrag& eintrag(int zeile) const { return stand_->eintraege[static_cast<std::size_t>(zeile)]; }

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    std::string catalogdatei_;
    std::shared_ptr<const Belegungsstand> stand_;
};
