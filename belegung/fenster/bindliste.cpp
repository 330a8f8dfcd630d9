#include "belegung/fenster/bindliste.h"

#include "programm/zusatztexte.h"
#include "platform/qt/qttext.h"

namespace {

// A bound text of any length shows this much in its row; the tooltip has all.
constexpr std::size_t kZeilenlaenge = 300;

}  // namespace

Bindliste::Bindliste(std::string_view catalogdatei, QObject* eltern)
    : QAbstractTableModel(eltern), catalogdatei_(catalogdatei) {}

void Bindliste::setzeStand(std::shared_ptr<const Belegungsstand> stand) {
    beginResetModel();
    stand_ = std::move(stand);
    endResetModel();
}

int Bindliste::rowCount(const QModelIndex& eltern) const {
    if (eltern.isValid() || !stand_) return 0;
    return static_cast<int>(std::min<std::size_t>(stand_->eintraege.size(), INT_MAX));
}

int Bindliste::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : kSpalten; }

QVariant Bindliste::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    const Bindeintrag& e = eintrag(index.row());
    if (rolle == Qt::DisplayRole) {
        switch (index.column()) {
            case Taste: return qtext(e.name);
            case Befehl: return qtext(std::string_view(e.befehl).substr(0, kZeilenlaenge));
            case Herkunft:
                return qtext(zusatztext(e.eigen ? Zusatztext::BelegungVonProgramm : Zusatztext::BelegungVonSpiel,
                                        catalogdatei_) +
                             " \x96 " + ortstext(e.ort, catalogdatei_));
        }
    }
    if (rolle == Qt::ToolTipRole && index.column() == Befehl) return qtext(std::string_view(e.befehl).substr(0, 4096));
    return {};
}

QVariant Bindliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole) return {};
    if (richtung == Qt::Vertical) return QString::number(abschnitt + 1);
    const Zusatztext texte[] = {Zusatztext::BelegungSpalteTaste, Zusatztext::BelegungSpalteBefehl,
                                Zusatztext::BelegungSpalteHerkunft};
    return qtext(zusatztext(texte[abschnitt], catalogdatei_));
}
