// The editor's text from a file's lines, the bytes saving writes, and the size
// of its text box.
#include <gtest/gtest.h>

#include "editor/editordateien.h"
#include "editor/groessenschritt.h"
#include "editor/ladetext.h"
#include "scripthilfe.h"
#include "testdateien.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::string fixture(const std::string& name) { return std::string(QUORVEL_FIXTURES) + "/" + name; }

TEST(Ladetext, TextAusDenZeilenEinerDatei) {
    struct Fall {
        std::string inhalt;
        std::string text;
    };
    const Fall faelle[] = {
        {"eins\r\n\r\nzwei\r\n\r\n", "eins\r\nzwei"},        // empty lines dropped
        {"eins\r\n   \r\nzwei\r\n", "eins\r\n   \r\nzwei"},  // a line of blanks stays
        {"eins\r\nzwei", "eins\r\nzwei"},                    // no line break after the last line
        {"a\nb\n\nc\n", "a\nb\n\nc\n"},                      // LF alone: one line, its final LF kept
        {"", ""},
        {"\r\n\r\n\r\n", ""},
        {"x\ry\r\r", "x\r\ny"},  // CR alone ends a line as well
    };
    for (const auto& fall : faelle) {
        TempOrdner ordner;
        const Editorinhalt inhalt = Editortextlesen(ordner.datei("f.cfg", fall.inhalt));
        EXPECT_FALSE(inhalt.fehler) << fall.inhalt;
        EXPECT_EQ(inhalt.text, fall.text) << fall.inhalt;
    }
    EXPECT_EQ(Ladetext({}), "");
    EXPECT_EQ(Ladetext({"", "a", "", "b", ""}), "a\r\nb");
}

TEST(Speichertext, TextMitEinemZeilenumbruch) {
    EXPECT_EQ(Speichertext(""), "\r\n");
    EXPECT_EQ(Speichertext("a\r\nb"), "a\r\nb\r\n");
}

TEST(Speichertext, GeladeneDateiVerliertLeerzeilenUndEndetMitCrLf) {
    const Editorinhalt inhalt = Editortextlesen(fixture("editor_autoexec_crlf.cfg"));
    ASSERT_FALSE(inhalt.fehler);
    EXPECT_EQ(Speichertext(inhalt.text),
              "exec bindalias_rtcw.cfg\r\n   \r\nseta r_gamma \"1.3\"\r\nbind F1 \"vote yes\"\r\n");
}

TEST(Editortextlesen, UnlesbareDateiGibtLeerenTextUndGrund) {
    TempOrdner ordner;
    for (const std::string& pfad : {ordner.pfad("wolfconfig_mp.cfg"), ordner.pfad("")}) {
        const Editorinhalt inhalt = Editortextlesen(pfad);
        EXPECT_EQ(inhalt.text, "");
        ASSERT_TRUE(inhalt.fehler) << pfad;
        EXPECT_EQ(inhalt.fehler->pfad, pfad);
        EXPECT_FALSE(inhalt.fehler->grund.empty());
    }
}

// The editor saves over nothing it has not seen: whatever reached the file
// since it was loaded (a script window's bind, the game's own writes) makes
// the player choose, and Cancel leaves the file and the editor's text alone.
TEST(Editorspeichern, AenderungSeitDemLadenWirdErfragt) {
    using Aenderung = std::function<void(const std::string&)>;
    const Aenderung anhaengen = [](const std::string& pfad) { std::ofstream(nativerPfad(pfad), std::ios::app | std::ios::binary) << "bind k \"say Hallo Team\"\r\n"; };
    const Aenderung gleichLang = [](const std::string& pfad) { std::ofstream(nativerPfad(pfad), std::ios::binary) << "bind b x\r\n"; };
    const Aenderung loeschen = [](const std::string& pfad) { std::filesystem::remove(nativerPfad(pfad)); };
    struct Fall {
        const char* name;
        bool vorhanden;         // the file was there when the editor loaded it
        Aenderung aenderung;    // what happened to it before the save
        std::vector<int> antworten;  // the save question first
        Speicherergebnis ergebnis;
        std::optional<std::string> danach;  // the file afterwards; none: gone
    };
    const std::string alt = "bind a x\r\n";
    const std::string mein = "mein Text\r\n";
    const std::string mitScript = alt + "bind k \"say Hallo Team\"\r\n";
    const Fall faelle[] = {
        {"unchanged", true, nullptr, {IDYES}, Speicherergebnis::Gespeichert, mein},
        {"appended, cancel", true, anhaengen, {IDYES, IDCANCEL}, Speicherergebnis::NichtGespeichert, mitScript},
        {"appended, reload", true, anhaengen, {IDYES, IDYES}, Speicherergebnis::NeuLaden, mitScript},
        {"appended, overwrite", true, anhaengen, {IDYES, IDNO}, Speicherergebnis::Gespeichert, mein},
        {"same size, cancel", true, gleichLang, {IDYES, IDCANCEL}, Speicherergebnis::NichtGespeichert, "bind b x\r\n"},
        {"deleted", true, loeschen, {IDYES}, Speicherergebnis::Gespeichert, mein},  // nothing to overwrite
        {"created, cancel", false, anhaengen, {IDYES, IDCANCEL}, Speicherergebnis::NichtGespeichert,
         "bind k \"say Hallo Team\"\r\n"},
        {"still missing", false, nullptr, {IDYES}, Speicherergebnis::Gespeichert, mein},
    };
    for (const Fall& fall : faelle) {
        Scriptordner s;
        const std::string pfad = s.ordner.pfad("autoexec.cfg");
        if (fall.vorhanden) s.ordner.datei("autoexec.cfg", alt);
        Dateistand geladen = Editortextlesen(pfad).stand;
        if (fall.aenderung) fall.aenderung(pfad);
        Scriptmelder melder(fall.antworten);
        EXPECT_EQ(Editorspeichern(melder, kKeinSpiel, s.zustand, kAutoexecTitel, {"mein Text", std::nullopt}, geladen),
                  fall.ergebnis)
            << fall.name;
        EXPECT_EQ(melder.meldungen.size(), fall.antworten.size()) << fall.name;
        if (fall.antworten.size() > 1) {
            EXPECT_EQ(melder.meldungen.back().knoepfe, Knoepfe::JaNeinAbbrechen) << fall.name;
            EXPECT_NE(melder.meldungen.back().text.find(pfad), std::string::npos) << fall.name;
        }
        EXPECT_EQ(gibtEs(pfad), fall.danach.has_value()) << fall.name;
        if (fall.danach) {
            EXPECT_EQ(lies(pfad), *fall.danach) << fall.name;
        }

        // What the editor wrote is what it has seen: the next save asks nothing more.
        if (fall.ergebnis == Speicherergebnis::Gespeichert) {
            Scriptmelder wieder{IDYES};
            EXPECT_EQ(Editorspeichern(wieder, kKeinSpiel, s.zustand, kAutoexecTitel, {"noch mal", std::nullopt}, geladen),
                      Speicherergebnis::Gespeichert)
                << fall.name;
            EXPECT_EQ(wieder.meldungen.size(), 1u) << fall.name;
        }
    }
}

// A file that was there but could not be read is never saved over: not one
// that this user may not read, not a pipe in its place, not one too large for
// the editor (whose box names its size and the limit).
TEST(Editorspeichern, UngeleseneDateiWirdNichtUeberschrieben) {
    struct Fall {
        const char* name;
        std::function<void(const std::string&)> anlegen;
        bool nurNutzer;  // root reads it all the same
    };
    const std::string gross(static_cast<std::size_t>(kEditorHoechstgroesse) + 1, 'x');
    const Fall faelle[] = {
        {"too large", [&gross](const std::string& pfad) { std::ofstream(nativerPfad(pfad), std::ios::binary) << gross; },
         false},
#ifndef _WIN32
        {"pipe", [](const std::string& pfad) { ASSERT_EQ(::mkfifo(pfad.c_str(), 0644), 0); }, false},
        {"unreadable",
         [](const std::string& pfad) {
             std::ofstream(pfad, std::ios::binary) << "bind a x\r\n";
             std::filesystem::permissions(pfad, std::filesystem::perms::owner_write);
         },
         true},
#endif
    };
    for (const Fall& fall : faelle) {
#ifndef _WIN32
        if (fall.nurNutzer && ::geteuid() == 0) continue;
#endif
        Scriptordner s;
        const std::string pfad = s.ordner.pfad("autoexec.cfg");
        fall.anlegen(pfad);
        const Editorinhalt inhalt = Editortextlesen(pfad);
        EXPECT_EQ(inhalt.text, "") << fall.name;
        EXPECT_EQ(inhalt.stand.art, Dateistand::Art::Unlesbar) << fall.name;
        Dateistand geladen = inhalt.stand;
        Scriptmelder melder{IDYES};
        EXPECT_EQ(Editorspeichern(melder, kKeinSpiel, s.zustand, kAutoexecTitel, {"", std::nullopt}, geladen),
                  Speicherergebnis::NichtGespeichert)
            << fall.name;
        ASSERT_EQ(melder.meldungen.size(), 2u) << fall.name;
        EXPECT_NE(melder.meldungen[1].text.find(pfad), std::string::npos) << fall.name;
        std::error_code ec;
        std::filesystem::permissions(nativerPfad(pfad), std::filesystem::perms::owner_all, ec);
        const bool pipe = fall.name == std::string_view("pipe");
        EXPECT_EQ(std::filesystem::symlink_status(nativerPfad(pfad)).type(),
                  pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::regular)
            << fall.name;
        if (!pipe) {
            EXPECT_NE(lies(pfad), "\r\n") << fall.name;
        }
    }
    const std::string grenze(static_cast<std::size_t>(kEditorHoechstgroesse), 'x');
    TempOrdner ordner;
    const Editorinhalt passt = Editortextlesen(ordner.datei("f.cfg", grenze));
    EXPECT_FALSE(passt.fehler);
    EXPECT_EQ(passt.text.size(), grenze.size());
    const Editorinhalt zuGross = Editortextlesen(ordner.datei("g.cfg", gross));
    EXPECT_EQ(zuGross.zuGross, gross.size());
    const Meldung box = zuGrossMeldung("g.cfg", gross.size(), "Englisch.txt");
    EXPECT_NE(box.text.find(std::to_string(gross.size())), std::string::npos);
    EXPECT_NE(box.text.find(std::to_string(kEditorHoechstgroesse)), std::string::npos);
}

TEST(Editortitel, NenntDieDatei) {
    EXPECT_EQ(dateiZumTitel("Minieditor - wolfconfig_mp.cfg"), "wolfconfig_mp.cfg");
    EXPECT_EQ(dateiZumTitel("Minieditor - autoexec.cfg"), "autoexec.cfg");
    for (std::string_view titel : {"Minieditor", "Minieditor - Autoexec.cfg", "", "Minieditor - autoexec.cfg "})
        EXPECT_FALSE(dateiZumTitel(titel)) << titel;
}

TEST(Groessenschritt, BoxFolgtDemFenster) {
    struct Fall {
        Masse fenster;
        Masse box;
    };
    const Masse vorher{7095, 4935};
    const Fall faelle[] = {
        {{7300, 5700}, {7160, 5000}},
        {{141, 701}, {1, 1}},
        {{140, 700}, {7095, 4935}},  // nothing positive left: the box keeps its size
        {{100, 6000}, {7095, 5300}},
        {{9000, 0}, {8860, 4935}},
    };
    for (const auto& fall : faelle) {
        const Masse box = Groessenschritt(vorher, fall.fenster);
        EXPECT_EQ(box.breite, fall.box.breite) << fall.fenster.breite;
        EXPECT_EQ(box.hoehe, fall.box.hoehe) << fall.fenster.hoehe;
    }
}

}  // namespace
