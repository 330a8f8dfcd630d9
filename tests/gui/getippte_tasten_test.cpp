// A key typed into a key box gets the capture's conflict question at OK, as a
// captured key does; so does a key that an earlier box of the same script
// names. No writes nothing and leaves the boxes as the player typed them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "programm/zusatztexte.h"
#include "scriptfensterhilfe.h"
#include "scripts/fenster/anderescripte.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/chatscripte.h"
#include "scripts/fenster/namensscript.h"
#include "scripts/fenster/radioscripte.h"
#include "scripts/fenster/vol.h"
#include "scripts/fenster/waffenscripte.h"
#include "tastenhilfe.h"

namespace {

constexpr const char* kWolfconfig = "unbindall\nbind w \"+forward\"\nbind MOUSE1 \"+attack\"\nbind k \"vote yes\"\n";

Meldung frage(const std::string& text) { return {text, std::nullopt, Symbol::Keins, Knoepfe::JaNein}; }

// A script window opened, with whatever it needs beside its keys filled in, and its key boxes in order.
struct Geoeffnet {
    Scriptfenster* fenster;
    std::vector<Textfeld*> tastenfelder;
};

struct Scriptfensterfall {
    const char* name;
    std::function<Geoeffnet(Scriptfensterumgebung&)> oeffne;
};

template <class F>
Scriptfensterfall art(const char* name, std::vector<Textfeld* F::*> felder, std::function<void(F&)> vorbereiten = {}) {
    return {name, [=](Scriptfensterumgebung& u) {
                F& f = u.oeffne<F>();
                if (vorbereiten) vorbereiten(f);
                Geoeffnet offen{&f, {}};
                for (Textfeld* F::*feld : felder) offen.tastenfelder.push_back(f.*feld);
                return offen;
            }};
}

const Scriptfensterfall kWaffen = art<Waffenscripte>("weapons", {&Waffenscripte::Text1});
const Scriptfensterfall kAndere = art<Anderescripte>("other", {&Anderescripte::Text1});
const Scriptfensterfall kChat = art<Chatscripte>("chat", {&Chatscripte::Text1}, [](Chatscripte& f) { f.text->setzeText("hi all"); });
const Scriptfensterfall kRadio =
    art<Radioscripte>("radio", {&Radioscripte::Text1}, [](Radioscripte& f) { f.Auswahl->setzeAuswahl(0); });
const Scriptfensterfall kSoldat = art<Character>("soldier type", {&Character::text1, &Character::text2});
const Scriptfensterfall kLautstaerke = art<Vol>("volume", {&Vol::text1, &Vol::text2});
const Scriptfensterfall kNamen = art<Namensscript>("name change", {&Namensscript::wechsel, &Namensscript::ausfuehren},
                                            [](Namensscript& f) {
                                                f.name1->setzeText("Alpha");
                                                f.name2->setzeText("Bravo");
                                            });

// Every window's OK asks its confirmation first: Yes to it, then the answer to the conflict.
TEST(GetippteTaste, FragtInJedemTastenfeldWieDerFang) {
    struct Fall {
        const Scriptfensterfall& fenster;
        std::size_t feld;
        const char* taste;
        const char* zeile;  // the bind the question shows
    };
    const Fall faelle[] = {
        {kWaffen, 0, "w", "bind w \"+forward\""},         {kAndere, 0, "w", "bind w \"+forward\""},
        {kAndere, 0, "MOUSE1", "bind MOUSE1 \"+attack\""}, {kChat, 0, "w", "bind w \"+forward\""},
        {kChat, 0, "W", "bind w \"+forward\""},             {kRadio, 0, "w", "bind w \"+forward\""},
        {kRadio, 0, "0x77", "bind w \"+forward\""},         {kSoldat, 0, "w", "bind w \"+forward\""},
        {kSoldat, 1, "w", "bind w \"+forward\""},           {kLautstaerke, 0, "mouse1", "bind MOUSE1 \"+attack\""},
        {kLautstaerke, 1, "W", "bind w \"+forward\""},      {kNamen, 0, "w", "bind w \"+forward\""},
        {kNamen, 1, "w", "bind w \"+forward\""},
    };
    for (const Fall& fall : faelle) {
        for (const int antwort : {IDNO, IDYES}) {
            const std::string wo = std::string(fall.fenster.name) + ", box " + std::to_string(fall.feld + 1) + ", " +
                                   fall.taste + (antwort == IDNO ? ", No" : ", Yes");
            Scriptfensterumgebung u;
            u.ordner.datei("wolfconfig_mp.cfg", kWolfconfig);
            const Geoeffnet offen = fall.fenster.oeffne(u);
            const char* andere[] = {"F7", "F8"};
            for (std::size_t i = 0; i < offen.tastenfelder.size(); ++i)
                offen.tastenfelder[i]->setzeText(i == fall.feld ? fall.taste : andere[i]);
            const auto vorher = u.dateien();
            u.plattform.antworte({IDYES, antwort});
            offen.fenster->ok_Click();
            ASSERT_EQ(u.meldungen().size(), 2u) << wo;
            EXPECT_EQ(u.meldungen()[1], frage(std::string("L60: ") + fall.zeile)) << wo;
            Textfeld* feld = offen.tastenfelder[fall.feld];
            if (antwort == IDNO) {
                EXPECT_EQ(u.dateien(), vorher) << wo;
                EXPECT_EQ(feld->text(), fall.taste) << wo;
            } else {
                const std::string config = u.wolfconfig();
                EXPECT_EQ(config.rfind(kWolfconfig, 0), 0u) << wo;
                EXPECT_NE(config.find(std::string("bind \"") + fall.taste + "\" \"", std::strlen(kWolfconfig)),
                          std::string::npos)
                    << wo;
                EXPECT_EQ(feld->text(), "nichts") << wo;
            }
        }
    }
}

Meldung doppelt(const char* label1, const char* label2, const char* taste) {
    return frage(einsetzen(zusatztext(Zusatztext::TasteDoppelt, "Deutsch.txt"), {label1, label2, taste}));
}

// The soldier type and the weapon type on one key: the second bind would
// replace the first at once.
TEST(GetippteTaste, DieselbeTasteInBeidenFeldern) {
    struct Fall {
        const Scriptfensterfall& fenster;
        const char* tasten[2];
        Meldung frage;
        const char* block;  // appended on Yes
    };
    const Fall faelle[] = {
        {kSoldat, {"x", "x"}, doppelt("L34", "L35", "x"), "\r\nbind \"x\" \"vstr charactog\"\r\nbind \"x\" \"vstr weap\"\r\n"},
        {kLautstaerke, {"KP_PLUS", "kp_plus"}, doppelt("L62", "L63", "KP_PLUS"),
         "\r\nbind \"KP_PLUS\" \"vstr volup\"\r\nbind \"kp_plus\" \"vstr voldown\"\r\n"},
        {kNamen, {"F5", "f5"}, doppelt("L68", "L69", "F5"), nullptr},
    };
    for (const Fall& fall : faelle) {
        for (const int antwort : {IDNO, IDYES}) {
            const std::string wo = std::string(fall.fenster.name) + (antwort == IDNO ? ", No" : ", Yes");
            Scriptfensterumgebung u;
            u.ordner.datei("wolfconfig_mp.cfg", kWolfconfig);
            const Geoeffnet offen = fall.fenster.oeffne(u);
            offen.tastenfelder[0]->setzeText(fall.tasten[0]);
            offen.tastenfelder[1]->setzeText(fall.tasten[1]);
            const auto vorher = u.dateien();
            u.plattform.antworte({IDYES, antwort});
            offen.fenster->ok_Click();
            ASSERT_EQ(u.meldungen().size(), 2u) << wo;
            EXPECT_EQ(u.meldungen()[1], fall.frage) << wo;
            if (antwort == IDNO) {
                EXPECT_EQ(u.dateien(), vorher) << wo;
                EXPECT_EQ(offen.tastenfelder[0]->text(), fall.tasten[0]) << wo;
                EXPECT_EQ(offen.tastenfelder[1]->text(), fall.tasten[1]) << wo;
            } else {
                if (fall.block) {
                    EXPECT_EQ(u.wolfconfig(), std::string(kWolfconfig) + fall.block) << wo;
                }
                EXPECT_NE(u.dateien(), vorher) << wo;
                EXPECT_EQ(offen.tastenfelder[1]->text(), "nichts") << wo;
            }
        }
    }
}

const Meldung kK = frage("L60: bind k \"vote yes\"");

// A key that the capture asked about and the player kept is not asked about
// again at OK while the game binds it as it did; a typed key in another box
// is, and so is the captured one once its bind in the game changed.
TEST(GetippteTaste, GefangenUndBehaltenFragtNichtNochEinmal) {
    struct Fall {
        const char* name;
        const char* zweite;          // typed into text2
        const char* neueConfig;      // the game's config written anew before OK; none: as it was
        std::vector<Meldung> fragen;  // asked at OK after the confirmation, each answered Yes
    };
    const Fall faelle[] = {
        {"kept", "F8", nullptr, {}},
        {"typed into the other box too", "K", nullptr, {doppelt("L34", "L35", "k")}},
        {"bound anew meanwhile", "F8", "bind k \"vote no\"\n", {frage("L60: bind k \"vote no\"")}},
        {"unbound meanwhile", "F8", "bind w \"+forward\"\n", {}},
    };
    for (const Fall& fall : faelle) {
        Scriptfensterumgebung u;
        u.ordner.datei("wolfconfig_mp.cfg", kWolfconfig);
        Character& f = u.oeffne<Character>();
        fangeTaste(u.plattform, x11taste::K, Qt::Key_K, "k");
        u.plattform.antworte({IDYES});
        f.taste1->klicke();
        ASSERT_EQ(f.text1->text(), "k") << fall.name;
        ASSERT_EQ(u.meldungen(), std::vector<Meldung>{kK}) << fall.name;
        f.text2->setzeText(fall.zweite);
        if (fall.neueConfig) u.ordner.datei("wolfconfig_mp.cfg", fall.neueConfig);
        u.plattform.vergiss();
        u.plattform.antworte({IDYES});
        for (std::size_t i = 0; i < fall.fragen.size(); ++i) u.plattform.antworte({IDYES});
        f.ok_Click();
        std::vector<Meldung> erwartet{kFrage};
        erwartet.insert(erwartet.end(), fall.fragen.begin(), fall.fragen.end());
        EXPECT_EQ(u.meldungen(), erwartet) << fall.name;
        EXPECT_EQ(f.text1->text(), "nichts") << fall.name;
        EXPECT_NE(u.wolfconfig().find("bind \"k\" \"vstr charactog\"\r\n"), std::string::npos) << fall.name;
    }
}

// A key captured where the game binds nothing is asked about at OK when the
// game binds it by then.
TEST(GetippteTaste, GefangenOhneBelegungFragtWennSieDazukam) {
    Scriptfensterumgebung u;
    u.ordner.datei("wolfconfig_mp.cfg", "bind w \"+forward\"\n");
    Waffenscripte& f = u.oeffne<Waffenscripte>();
    fangeTaste(u.plattform, x11taste::K, Qt::Key_K, "k");
    f.tastenbelegung->klicke();
    ASSERT_EQ(f.Text1->text(), "k");
    ASSERT_TRUE(u.meldungen().empty());
    u.ordner.datei("wolfconfig_mp.cfg", kWolfconfig);
    const auto vorher = u.dateien();
    u.plattform.antworte({IDYES, IDNO});
    f.ok_Click();
    EXPECT_EQ(u.meldungen(), (std::vector<Meldung>{kFrage, kK}));
    EXPECT_EQ(u.dateien(), vorher);
    EXPECT_EQ(f.Text1->text(), "k");
}

}  // namespace
