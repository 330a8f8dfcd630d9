// Every caption of every window fits its control, in both shipped catalogs,
// measured in the font that the window sets: the condensed stand-in where the
// Windows font is missing, as on a Linux desktop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <memory>

#include "programm/catalog.h"
#include "capture/fenster/tastenfenster.h"
#include "gui/programmumgebung.h"

namespace {

// Reads the shipped catalog from the source tree, so the real captions are measured.
std::string echterCatalog(std::string_view name) { return lies(catalogpfad(QUORVEL_QUELLE, name).string()); }

// How far the caption's ink reaches to the right of where it starts.
int textbreite(const QWidget& control, QString text) {
    // Drops each ampersand that has a character after it, because mnemonic markers are not drawn;
    // "&Ok" is measured as "Ok".
    text.remove(QRegularExpression(QStringLiteral("&(?=.)")));
    // right() is the last inked column, so adding 1 gives the width counted from x = 0, including
    // any overhang of the glyphs.
    return control.fontMetrics().boundingRect(text).right() + 1;
}

// The width the style leaves a button's caption.
int beschriftungsbreite(const QAbstractButton& knopf, QStyle::SubElement inhalt) {
    // Builds the option the style would use for this button, so the space returned matches how the
    // button is painted.
    QStyleOptionButton option;
    option.initFrom(&knopf);
    option.text = knopf.text();
    return knopf.style()->subElementRect(inhalt, &option, &knopf).width();
}

// What does not fit: "control: text (needed > available)", one line each.
std::string abgeschnitten(const QWidget& fenster) {
    std::string befund;
    // Adds a line only when more is needed than is available; an empty result means everything
    // fits.
    const auto pruefe = [&befund](const QWidget& control, const QString& text, int noetig, int verfuegbar) {
        if (noetig > verfuegbar)
            befund += control.metaObject()->className() + std::string(" \"") + text.toStdString() + "\": " +
                      std::to_string(noetig) + " > " + std::to_string(verfuegbar) + "\n";
    };
    // findChildren searches recursively, so controls inside group boxes are checked as well.
    for (const QWidget* control : fenster.findChildren<QWidget*>()) {
        if (const auto* knopf = qobject_cast<const QPushButton*>(control)) {
            pruefe(*knopf, knopf->text(), textbreite(*knopf, knopf->text()),
                   beschriftungsbreite(*knopf, QStyle::SE_PushButtonContents));
        } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
            pruefe(*option, option->text(), textbreite(*option, option->text()),
                   beschriftungsbreite(*option, QStyle::SE_RadioButtonContents));
        } else if (const auto* kasten = qobject_cast<const QCheckBox*>(control)) {
            pruefe(*kasten, kasten->text(), textbreite(*kasten, kasten->text()),
                   beschriftungsbreite(*kasten, QStyle::SE_CheckBoxContents));
        } else if (const auto* rahmen = qobject_cast<const QGroupBox*>(control)) {
            QStyleOptionGroupBox titel;
            titel.initFrom(rahmen);
            titel.text = rahmen->title();
            titel.textAlignment = rahmen->alignment();
            titel.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            // The space for a group box title is the label rectangle's left edge plus the text
            // width, compared against the whole box width.
            const QRect platz =
                rahmen->style()->subControlRect(QStyle::CC_GroupBox, &titel, QStyle::SC_GroupBoxLabel, rahmen);
            pruefe(*rahmen, rahmen->title(), platz.left() + textbreite(*rahmen, rahmen->title()), rahmen->width());
        } else if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
            const int breite = label->contentsRect().width();
            // A wrapping label is checked by height instead: the height its text needs at the
            // current width must fit the contents height.
            if (label->wordWrap())
                pruefe(*label, label->text(), label->heightForWidth(breite), label->contentsRect().height());
            else
                pruefe(*label, label->text(), textbreite(*label, label->text()), breite);
        }
    }
    return befund;
}

TEST(Beschriftungen, PassenInIhreControlsInBeidenSprachen) {
    for (const std::string_view catalog : {kCatalogDeutsch, kCatalogEnglisch}) {
        SCOPED_TRACE(std::string(catalog));
        // A fresh environment for each catalog, so every window loads its captions from that
        // catalog.
        Programmumgebung p;
        p.programm.datei("catalogs/Deutsch.txt", echterCatalog(kCatalogDeutsch));
        p.programm.datei("catalogs/Englisch.txt", echterCatalog(kCatalogEnglisch));
        p.eingerichtet(std::string(catalog));
        // An empty configuration file lets windows that read it open without a file error.
        p.spiel.datei("wolfconfig_mp.cfg", "");
        for (const Fenstereintrag& eintrag : fensterliste()) {
            const Fenster& f = p.fenster.lade(eintrag.typ);
            EXPECT_EQ(abgeschnitten(qtFlaeche(f)), "") << "window " << f.titel();
        }
        // Each game type gets its own key-capture window, checked the same way as the listed
        // windows.
        for (const Spielart art : kSpielarten) {
            const auto fang = std::make_unique<Tastenfenster>(p.umgebung, art);
            EXPECT_EQ(abgeschnitten(qtFlaeche(*fang)), "") << "window " << fang->titel();
        }
    }
}

}  // namespace
