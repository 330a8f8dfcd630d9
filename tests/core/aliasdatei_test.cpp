// The shipped alias file: it survives the program's field-by-field copy
// unchanged, and every variable that the generated bindings call does in the
// game what the caption of its choice promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "spiel/spielordner.h"
#include "grund/textdatei.h"
#include "scripthilfe.h"
#include "scripts/namensscriptschreiben.h"
#include "spielkonsole.h"
#include "testdateien.h"

namespace {

const std::string kAliasquelle = std::string(QUORVEL_QUELLE) + "/catalogs/bindalias_rtcw.cfg";

// The lines of a text whose lines all end in CR LF.
std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0, ende; (ende = text.find("\r\n", anfang)) != std::string::npos;
         anfang = ende + 2)
        zeilen.push_back(text.substr(anfang, ende - anfang));
    return zeilen;
}

Spielkonsole geladen() {
    Spielkonsole konsole;
    konsole.ausfuehren(lies(kAliasquelle));
    return konsole;
}

std::string ohneFarben(const std::string& text) {
    std::string rein;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '^' && i + 1 < text.size()) ++i;
        else rein += text[i];
    }
    return rein;
}

// What one press of a key bound to "vstr <variable>" does in the game.
struct Druck {
    std::vector<std::string> befehle;  // everything but echo
    std::vector<std::string> ansagen;  // echo texts, colour codes removed
};

Druck druecke(Spielkonsole& konsole, const std::string& variable) {
    konsole.vergiss();
    konsole.ausfuehren("vstr " + variable);
    Druck druck;
    for (const std::string& befehl : konsole.befehle()) {
        if (befehl.starts_with("echo ")) {
            druck.ansagen.push_back(ohneFarben(befehl.substr(5)));
        } else {
            druck.befehle.push_back(befehl);
        }
    }
    return druck;
}

const char* const kVariablen[] = {"primaertogk", "primaertog", "sekundaertog", "gren",  "spawtogg",
                                  "crouchtogg",  "charactog",  "weap",         "volup", "voldown"};

TEST(Aliasdatei, FormFuerDieFeldweiseKopie) {
    const std::string quelle = lies(kAliasquelle);
    const std::vector<std::string> zeilen = zeilenVon(quelle);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), kAliasversion);
    std::string wieder;
    for (const std::string& zeile : zeilen) {
        wieder += zeile + "\r\n";
        EXPECT_EQ(zeile.find_first_of("\r\n"), std::string::npos) << "lone CR or LF: " << zeile;
        EXPECT_EQ(zeile.find(','), std::string::npos) << zeile;
        EXPECT_FALSE(zeile.starts_with(' ') || zeile.starts_with('"')) << zeile;
    }
    EXPECT_EQ(wieder, quelle) << "bytes after the last CR LF";
}

TEST(Aliasdatei, FeldweiseKopieGleichtDerQuelleAufsByte) {
    TempOrdner ordner;
    const std::string kopie = ordner.pfad("bindalias_rtcw.cfg");
    Lesedatei quelle(kAliasquelle);
    ASSERT_TRUE(quelle.offen());
    Schreibdatei ziel(kopie, Schreibdatei::Modus::Schreiben);
    while (!quelle.amEnde()) ziel.Zeileschreiben(*quelle.Feldlesen());
    ASSERT_FALSE(ziel.schliessen());
    EXPECT_EQ(lies(kopie), lies(kAliasquelle));
}

TEST(Aliasdatei, LadenDefiniertAlleZehnUndLoestNurDenNamenswechselAus) {
    // Without a name-change script the game only says that it cannot run bindnam.cfg.
    const Spielkonsole konsole = geladen();
    EXPECT_EQ(konsole.befehle(), std::vector<std::string>{"exec bindnam.cfg"});
    for (const char* variable : kVariablen) EXPECT_TRUE(konsole.variable(variable)) << variable;
}

// One press of a cycle: the commands it runs, the end of its echo (none when
// empty), and the game variable it sets, if any.
struct Schritt {
    std::vector<std::string> befehle;
    std::string ansage = {};
    std::string spielvariable = {};
    std::string wert = {};
};

struct Zyklus {
    std::string variable;
    std::vector<Schritt> schritte;  // one full round, from the state after loading
};

Schritt klasse(const char* wert, const char* name) { return {{}, name, "mp_playerType", wert}; }
Schritt waffe(const char* wert, const char* name) { return {{}, name, "mp_weapon", wert}; }

TEST(Aliasdatei, JedeTasteSchaltetReihumUndKehrtZumAnfangZurueck) {
    const Zyklus zyklen[] = {
        {"primaertogk", {{{"weaponbank 3"}}, {{"weaponbank 2"}}}},
        {"primaertog", {{{"weaponbank 3"}}, {{"weaponbank 2"}}, {{"weaponbank 1"}}}},
        {"sekundaertog", {{{"weaponbank 5"}}, {{"weaponbank 6"}}}},
        {"gren", {{{"weaponbank 4"}}, {{"+attack", "wait", "-attack"}}}},
        {"crouchtogg", {{{"+movedown"}}, {{"-movedown"}}}},
        {"spawtogg",
         {{{"setspawnpt 1"}, "1"}, {{"setspawnpt 2"}, "2"}, {{"setspawnpt 3"}, "3"},
          {{"setspawnpt 0"}, "auto"}}},
        {"charactog",
         {klasse("0", "Soldier"), klasse("1", "Medic"), klasse("2", "Engineer"),
          klasse("3", "Lieutenant")}},
        {"weap",
         {waffe("3", "MP40"), waffe("4", "Thompson"), waffe("5", "Sten"), waffe("6", "Mauser"),
          waffe("8", "Panzerfaust"), waffe("9", "Venom"), waffe("10", "Flamethrower")}},
    };
    for (const Zyklus& zyklus : zyklen) {
        Spielkonsole konsole = geladen();
        const auto anfang = konsole.variable(zyklus.variable);
        for (std::size_t i = 0; i < zyklus.schritte.size(); ++i) {
            SCOPED_TRACE(zyklus.variable + ", press " + std::to_string(i + 1));
            const Schritt& schritt = zyklus.schritte[i];
            const Druck druck = druecke(konsole, zyklus.variable);
            EXPECT_EQ(druck.befehle, schritt.befehle);
            if (schritt.ansage.empty()) {
                EXPECT_EQ(druck.ansagen, std::vector<std::string>{});
            } else {
                ASSERT_EQ(druck.ansagen.size(), 1u);
                EXPECT_TRUE(druck.ansagen[0].ends_with(schritt.ansage)) << druck.ansagen[0];
            }
            if (!schritt.spielvariable.empty()) {
                EXPECT_EQ(konsole.variable(schritt.spielvariable), schritt.wert);
            }
        }
        EXPECT_EQ(konsole.variable(zyklus.variable), anfang) << zyklus.variable;
    }
}

TEST(Aliasdatei, LautstaerkeInZehntelschrittenZwischenNullUndEins) {
    Spielkonsole konsole = geladen();
    const auto lauterAnfang = konsole.variable("volup");
    const auto leiserAnfang = konsole.variable("voldown");

    double erwartet = 0.8;  // the game's default, where the chain starts
    const auto stufe = [&](const char* taste, double schritt) {
        const Druck druck = druecke(konsole, taste);
        erwartet = std::clamp(erwartet + schritt, 0.0, 1.0);
        const auto wert = konsole.variable("s_volume");
        ASSERT_TRUE(wert);
        EXPECT_NEAR(std::stod(*wert), erwartet, 1e-9) << taste;
        EXPECT_TRUE(druck.befehle.empty());
        EXPECT_EQ(druck.ansagen.size(), 1u);
    };

    stufe("volup", 0.1);
    stufe("voldown", -0.1);
    EXPECT_EQ(konsole.variable("volup"), lauterAnfang);
    EXPECT_EQ(konsole.variable("voldown"), leiserAnfang);

    for (int i = 0; i < 5; ++i) stufe("volup", 0.1);     // 1.0 after two, then it stays
    for (int i = 0; i < 13; ++i) stufe("voldown", -0.1);  // down to 0.0, then it stays
    for (int i = 0; i < 3; ++i) stufe("volup", 0.1);
    EXPECT_NEAR(erwartet, 0.3, 1e-9);
}

// A name-change script works from the next start of the game: the start runs
// wolfconfig_mp.cfg with the two bind lines, then autoexec.cfg, which runs the
// alias file, which runs bindnam.cfg.
TEST(Aliasdatei, NamenswechselWirktAbDemNaechstenSpielstart) {
    Scriptordner s;
    s.ordner.datei("autoexec.cfg", "");
    Scriptmelder hinweise;
    Spielordnervorbereitung(s.zustand, std::string(QUORVEL_QUELLE) + "/catalogs", hinweise);
    Scriptmelder ja{IDYES};
    std::array<Eingabe, 5> namen = {eingabe("Alpha"), eingabe("Bravo"), eingabe("^1Cha rlie"), eingabe("D"),
                                          eingabe("E")};
    ASSERT_TRUE(Namensscriptschreiben(ja, kKeinSpiel, s.zustand, 3, namen, eingabe("F5"), eingabe("f6")));

    Spielkonsole konsole(dateienIn(s.ordner.wurzel()));
    konsole.starte();
    EXPECT_EQ(konsole.befehle(), std::vector<std::string>{}) << "a file the start could not run";
    const std::pair<const char*, const char*> tasten[] = {
        {"f5", "echo Namechange to ^3Alpha^1 ?"}, {"F6", "name Alpha"},
        {"F5", "echo Namechange to ^3Bravo^1 ?"}, {"F5", "echo Namechange to ^3^1Cha rlie^1 ?"},
        {"F6", "name ^1Cha rlie"},               {"F5", "echo Namechange to ^3Alpha^1 ?"},
        {"F6", "name Alpha"},
    };
    for (const auto& [taste, befehl] : tasten) {
        konsole.vergiss();
        konsole.druecke(taste);
        EXPECT_EQ(konsole.befehle(), std::vector<std::string>{befehl}) << taste;
    }
}

}  // namespace
