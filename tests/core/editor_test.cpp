// The editor's text from a file's lines, the bytes saving writes, and the size
// of its text box.
#include <gtest/gtest.h>

#include "editor/editordateien.h"
#include "editor/groessenschritt.h"
#include "editor/ladetext.h"
#include "testdateien.h"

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
