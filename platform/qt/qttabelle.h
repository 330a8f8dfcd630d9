/*
 * QtTabellenmodell keeps no cell data, only titles, a row count and the cell and tooltip
 * callbacks. QtTabellenkern joins it to a QTableView and answers Tabellenkern's calls from the
 * two. Changing columns or content resets the model, so the view asks again.
 */
#pragma once
// The Qt desktop's list of rows and columns: a QTableView over a model that
// asks the window for each cell as it is shown.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qtfensterkern.h"
#include "platform/tabelle.h"

class QtTabellenmodell : public QAbstractTableModel {
public:
    explicit QtTabellenmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

    void setzeSpalten(const std::vector<Tabellenspalte>& spalten);
    void setzeInhalt(int zeilen, std::function<std::string(int, int)> zelle, std::function<std::string(int, int)> tipp);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    std::vector<std::string> titel_;
    int zeilen_ = 0;
    // Each callback is called with row then column, and either may be empty.
    std::function<std::string(int, int)> zelle_, tipp_;
};

class QtTabellenkern : public QtElementkern, public Tabellenkern {
public:
    explicit QtTabellenkern(QWidget* eltern);

    void setzeSpalten(const std::vector<Tabellenspalte>& spalten) override;
    void setzeSpaltenbreite(int spalte, int twips) override;
    void setzeInhalt(int zeilen, std::function<std::string(int, int)> zelle,
                     std::function<std::string(int, int)> tipp) override;
    int zeilen() const override { return modell_->rowCount(); }
    void waehleZeile(int zeile) override;
    int gewaehlteZeile() const override;
    void zeigeZeile(int zeile) override;
    // Receives the new current row, or -1.
    void beiAuswahl(std::function<void(int)> handlung) override { auswahl_ = std::move(handlung); }
    int zeilenhoehe() const override;
    int textbreite(std::string_view cp1252) const override;
    int zeichenbreite() const override;

private:
    // Valid because the constructor hands QtElementkern a QTableView as its widget.
    QTableView& liste() const { return *static_cast<QTableView*>(widget()); }

    QtTabellenmodell* modell_;  // the view owns it
    std::function<void(int)> auswahl_;
};
