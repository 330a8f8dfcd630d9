/*
 * Backs the table control with a Qt item model that stores only column titles, a row count and two
 * callbacks. The model asks those callbacks for a cell's text or tooltip whenever the view needs
 * one. QtTabellenkern sets the model on a QTableView, forwards column and content changes to it,
 * and reports the current row to the beiAuswahl handler. Pixel sizes leave multiplied by 15, and
 * twips come in through Fensterflaeche::px.
 */
#include "platform/qt/qttabelle.h"

#include <QHeaderView>
#include <climits>

#include "platform/qt/fensterflaeche.h"
#include "platform/qt/qttext.h"

void QtTabellenmodell::setzeSpalten(const std::vector<Tabellenspalte>& spalten) {
    // The reset makes the view drop its column count and header texts and ask again.
    beginResetModel();
    titel_.clear();
    for (const Tabellenspalte& spalte : spalten) titel_.push_back(spalte.titel);
    endResetModel();
}

void QtTabellenmodell::setzeInhalt(int zeilen, std::function<std::string(int, int)> zelle,
                                   std::function<std::string(int, int)> tipp) {
    // No cell is read here; the reset only makes the view ask the new callbacks for the cells it
    // shows.
    beginResetModel();
    zeilen_ = zeilen;
    zelle_ = std::move(zelle);
    tipp_ = std::move(tipp);
    endResetModel();
}

// A flat table: only the invisible root has rows, and no cell has children.
int QtTabellenmodell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : zeilen_; }

int QtTabellenmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(titel_.size());
}

QVariant QtTabellenmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    // A missing callback leaves cells and tooltips empty.
    if (rolle == Qt::DisplayRole && zelle_) return qtext(zelle_(index.row(), index.column()));
    if (rolle == Qt::ToolTipRole && tipp_) {
        const std::string tipp = tipp_(index.row(), index.column());
        // An empty tooltip string yields no tooltip at all.
        if (!tipp.empty()) return qtext(tipp);
    }
    return {};
}

QVariant QtTabellenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole) return {};
    // Rows are numbered from one, so section 0 shows "1"; column titles out of range give nothing.
    if (richtung == Qt::Vertical) return QString::number(abschnitt + 1);
    if (abschnitt < 0 || abschnitt >= static_cast<int>(titel_.size())) return {};
    return qtext(titel_[static_cast<std::size_t>(abschnitt)]);
}

QtTabellenkern::QtTabellenkern(QWidget* eltern)
    : QtElementkern(new QTableView(eltern), Elementart::Tabelle), modell_(new QtTabellenmodell(widget())) {
    QTableView& liste = this->liste();
    liste.setModel(modell_);
    liste.setSelectionBehavior(QAbstractItemView::SelectRows);
    liste.setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste.setWordWrap(false);
    liste.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get a fixed height of the text height plus 6 px.
    liste.verticalHeader()->setDefaultSectionSize(liste.fontMetrics().height() + 6);
    // Connected after setModel, because the view's selection model comes with the model just set;
    // losing the current row reports -1.
    QObject::connect(liste.selectionModel(), &QItemSelectionModel::currentRowChanged, widget(),
                     [this](const QModelIndex& zeile) {
                         if (auswahl_) auswahl_(zeile.isValid() ? zeile.row() : -1);
                     });
}

std::unique_ptr<QtElementkern> neueQtTabelle(QWidget* eltern) { return std::make_unique<QtTabellenkern>(eltern); }

void QtTabellenkern::setzeSpalten(const std::vector<Tabellenspalte>& spalten) {
    modell_->setzeSpalten(spalten);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const int spalte = static_cast<int>(i);
        // Width 0 lets the column stretch into the free room; any other width is taken in twips.
        if (spalten[i].breite == 0)
            liste().horizontalHeader()->setSectionResizeMode(spalte, QHeaderView::Stretch);
        else
            setzeSpaltenbreite(spalte, spalten[i].breite);
    }
}

void QtTabellenkern::setzeSpaltenbreite(int spalte, int twips) {
    liste().setColumnWidth(spalte, Fensterflaeche::px(twips));
}

void QtTabellenkern::setzeInhalt(int zeilen, std::function<std::string(int, int)> zelle,
                                 std::function<std::string(int, int)> tipp) {
    modell_->setzeInhalt(zeilen, std::move(zelle), std::move(tipp));
}

void QtTabellenkern::waehleZeile(int zeile) {
    QItemSelectionModel* wahl = liste().selectionModel();
    // A row outside 0 to rows-1, -1 included, clears the selection and leaves the current index as
    // it was.
    if (zeile < 0 || zeile >= modell_->rowCount()) {
        wahl->clearSelection();
        return;
    }
    // The row becomes the current one too, unless it is already.
    const QModelIndex erste = modell_->index(zeile, 0);
    // NoUpdate moves the current index without touching the selection; select then marks every
    // column of the row and replaces any earlier selection.
    if (wahl->currentIndex().row() != zeile) wahl->setCurrentIndex(erste, QItemSelectionModel::NoUpdate);
    wahl->select(QItemSelection(erste, modell_->index(zeile, modell_->columnCount() - 1)),
                 QItemSelectionModel::ClearAndSelect);
}

int QtTabellenkern::gewaehlteZeile() const {
    const QModelIndexList zeilen = liste().selectionModel()->selectedRows();
    // The first selected row, or -1 when none is selected.
    return zeilen.isEmpty() ? -1 : zeilen.front().row();
}

void QtTabellenkern::zeigeZeile(int zeile) {
    if (zeile >= 0 && zeile < modell_->rowCount()) liste().scrollTo(modell_->index(zeile, 0));
}

// Pixels times 15, e.g. a 22 px row gives 330.
int QtTabellenkern::zeilenhoehe() const { return liste().verticalHeader()->defaultSectionSize() * 15; }

int QtTabellenkern::textbreite(std::string_view cp1252) const {
    return liste().fontMetrics().horizontalAdvance(qtext(cp1252)) * 15;
}

int QtTabellenkern::zeichenbreite() const { return liste().fontMetrics().averageCharWidth() * 15; }
