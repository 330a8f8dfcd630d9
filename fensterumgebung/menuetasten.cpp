#include "fensterumgebung/menuetasten.h"

#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "programm/zugriffstasten.h"
#include "platform/qt/qttext.h"

QString ohneZugriffsmarke(const QString& text) {
    QString ohne;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        ohne += text[i];
    }
    return ohne;
}

namespace {

void markiere(const QList<QAction*>& eintraege) {
    std::vector<QAction*> aktionen;
    std::vector<std::string> texte;
    for (QAction* aktion : eintraege) {
        if (aktion->isSeparator()) continue;
        aktionen.push_back(aktion);
        texte.push_back(cp1252text(ohneZugriffsmarke(aktion->text())).bytes);
    }
    const std::vector<std::string> markiert = mitZugriffstasten(texte);
    for (std::size_t i = 0; i < aktionen.size(); ++i) aktionen[i]->setText(qtext(markiert[i]));
}

}  // namespace

void setzeZugriffstasten(QMenuBar& leiste) {
    markiere(leiste.actions());
    for (QAction* eintrag : leiste.actions())
        if (QMenu* menue = eintrag->menu()) markiere(menue->actions());
}
