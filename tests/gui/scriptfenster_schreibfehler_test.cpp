// Every script window when its files cannot be written, and when a typed text
// holds a character that the game's files cannot hold: a box says so, no file
// changes and the keys stay for the next try.
#include <gtest/gtest.h>

#include <functional>

#include "scriptfensterhilfe.h"
#include "app/zusatztexte.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"

namespace {

// A window opened with every input set: its OK button and its key boxes.
struct Offen {
    QPushButton* ok;
    std::vector<QLineEdit*> tasten;
};

struct Scriptfall {
    const char* name;
    std::function<Offen(Scriptfensterumgebung&)> oeffne;
};

template <class F>
Scriptfall einzeltaste(const char* name, std::function<void(F&)> eingaben = {}) {
    return {name, [eingaben](Scriptfensterumgebung& u) {
                F& f = u.oeffne<F>();
                if (eingaben) eingaben(f);
                f.Text1->setText("k");
                return Offen{f.ok, {f.Text1}};
            }};
}

template <class F>
Scriptfall zweitasten(const char* name) {
    return {name, [](Scriptfensterumgebung& u) {
                F& f = u.oeffne<F>();
                f.text1->setText("k");
                f.text2->setText("l");
                return Offen{f.ok, {f.text1, f.text2}};
            }};
}

const Scriptfall kFaelle[] = {
    einzeltaste<Waffenscripte>("waffenscripte"),
    einzeltaste<Anderescripte>("anderescripte"),
    zweitasten<Character>("character"),
    zweitasten<Vol>("vol"),
    einzeltaste<Chatscripte>("chatscripte", [](Chatscripte& f) { f.text->setText("Hallo"); }),
    einzeltaste<Radioscripte>("radioscripte", [](Radioscripte& f) { f.Auswahl->setCurrentIndex(4); }),
    {"namensscript",
     [](Scriptfensterumgebung& u) {
         Namensscript& f = u.oeffne<Namensscript>();
         f.name1->setText("Alpha");
         f.name2->setText("Bravo");
         f.wechsel->setText("F5");
         f.ausfuehren->setText("F6");
         return Offen{f.ok, {f.wechsel, f.ausfuehren}};
     }},
};

TEST(Scriptfenster, GesperrterSpielordnerMeldetUndLaesstAllesStehen) {
    for (const Scriptfall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        Scriptfensterumgebung u;
        u.ordner.datei("wolfconfig_mp.cfg", "bind x \"y\"\n");
        u.ordner.datei("bindnam.cfg", "alt\r\n");
        u.ordner.datei("bindnam1.cfg", "name \"Alt\"\r\n");
        const auto [ok, tasten] = fall.oeffne(u);
        std::vector<QString> vorher;
        for (QLineEdit* taste : tasten) vorher.push_back(taste->text());
        const auto dateienVorher = u.dateien();
        u.sperreSpielordner();

        u.plattform.antworte({IDYES});
        ok->click();

        ASSERT_EQ(u.meldungen().size(), 2u);
        const Meldung& fehler = u.meldungen().back();
        EXPECT_EQ(fehler.titel, "Dateifehler");
        EXPECT_EQ(fehler.symbol, Symbol::Fehler);
        EXPECT_EQ(fehler.knoepfe, Knoepfe::OK);
        EXPECT_NE(fehler.text.find(u.zustand.Spielpfad), std::string::npos) << fehler.text;
        EXPECT_NE(fehler.text.find("Grund: "), std::string::npos) << fehler.text;
        EXPECT_EQ(u.dateien(), dateienVorher);
        for (std::size_t i = 0; i < tasten.size(); ++i) EXPECT_EQ(tasten[i]->text(), vorher[i]);
    }
}

TEST(Scriptfenster, UnschreibbaresZeichenNachDerFrageNichtsGeschrieben) {
    for (const Scriptfall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        Scriptfensterumgebung u;
        u.zustand.Catalogdatei = "Englisch.txt";
        const auto [ok, tasten] = fall.oeffne(u);
        tasten.back()->setText(QString::fromUtf8("ж"));

        u.plattform.antworte({IDYES});
        ok->click();

        ASSERT_EQ(u.meldungen().size(), 2u);
        EXPECT_EQ(u.meldungen()[0].knoepfe, Knoepfe::JaNein);
        EXPECT_EQ(u.meldungen()[1], zeichenMeldung(U'\x436', "Englisch.txt"));
        EXPECT_TRUE(std::filesystem::is_empty(u.ordner.wurzel()));
        EXPECT_EQ(tasten.back()->text(), QString::fromUtf8("ж"));
    }
}

TEST(Scriptfenster, UnschreibbaresZeichenImChattextUndInEinemNamen) {
    Scriptfensterumgebung u;
    Chatscripte& chat = u.oeffne<Chatscripte>();
    chat.text->setText(QString::fromUtf8("hi 😀"));
    chat.Text1->setText("k");
    Namensscript& namen = u.oeffne<Namensscript>();
    namen.name1->setText("Alpha");
    namen.name2->setText(QString::fromUtf8("Боб"));
    namen.wechsel->setText("F5");
    namen.ausfuehren->setText("F6");
    u.plattform.antworte({IDYES, IDYES});
    chat.ok->click();
    namen.ok->click();
    EXPECT_EQ(u.meldungen(), (std::vector<Meldung>{kFesteFrage, zeichenMeldung(U'\x1F600', "Deutsch.txt"),
                                                   kFesteFrage, zeichenMeldung(U'\x411', "Deutsch.txt")}));
    EXPECT_TRUE(std::filesystem::is_empty(u.ordner.wurzel()));
    EXPECT_EQ(chat.Text1->text(), "k");
    EXPECT_EQ(namen.wechsel->text(), "F5");
}

}  // namespace
