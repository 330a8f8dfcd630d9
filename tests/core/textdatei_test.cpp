// Field and line rules of every reader, and the two ways a text reaches the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "grund/textdatei.h"
#include "testdateien.h"

namespace {

// Writes the text to a temporary file and collects every field until the reader reports its end.
// The folder is declared before the reader, so the reader is destroyed before the folder is
// removed.
std::vector<std::string> alleFelder(const std::string& inhalt) {
    TempOrdner ordner;
    const std::string pfad = ordner.datei("f.txt", inhalt);
    Lesedatei datei(pfad);
    std::vector<std::string> felder;
    while (!datei.amEnde()) felder.push_back(*datei.Feldlesen());
    return felder;
}

std::vector<std::string> alleZeilen(const std::string& inhalt) {
    TempOrdner ordner;
    Lesedatei datei(ordner.datei("z.txt", inhalt));
    std::vector<std::string> zeilen;
    while (!datei.amEnde()) zeilen.push_back(*datei.Zeilelesen());
    return zeilen;
}

using V = std::vector<std::string>;

// A comma, CR LF or a lone CR ends a field, but a bare LF stays inside it. Leading spaces are
// dropped, and quotes keep a comma in the field. For example, "a,b\r\n" gives "a" and "b". An
// empty file gives no field, while "\r\n" gives one empty field.
TEST(Feldlesen, FelderNachRegeln) {
    struct Fall {
        std::string inhalt;
        V felder;
    };
    const Fall faelle[] = {
        {"C:\\Spiele\\RTCW\\Main\\\r\nx", {"C:\\Spiele\\RTCW\\Main\\", "x"}},
        {"a,b\r\n", {"a", "b"}},
        {"\r\n", {""}},
        {"   lead", {"lead"}},
        {"\"quoted, with comma\",next", {"quoted, with comma", "next"}},
        {"line1\nline2\nline3", {"line1\nline2\nline3"}},
        {"bind F1 \"x\"\nbind F2, y\n", {"bind F1 \"x\"\nbind F2", "y\n"}},
        {"a\rb", {"a", "b"}},
        {"", {}},
    };
    // Streaming the input names the failing case in the report.
    for (const auto& fall : faelle) EXPECT_EQ(alleFelder(fall.inhalt), fall.felder) << fall.inhalt;
}

// The field's CR LF is used up, so the next line read starts at "zwei"; at the end Feldlesen gives
// no value.
TEST(Feldlesen, LaesstPositionAmAnfangDerNaechstenZeile) {
    TempOrdner ordner;
    Lesedatei datei(ordner.datei("p.txt", "C:\\Spiele\\RTCW\\Main\\\r\nzwei\r\n"));
    EXPECT_EQ(*datei.Feldlesen(), "C:\\Spiele\\RTCW\\Main\\");
    EXPECT_EQ(*datei.Zeilelesen(), "zwei");
    EXPECT_TRUE(datei.amEnde());
    EXPECT_FALSE(datei.Feldlesen().has_value());
}

// Only CR LF or a lone CR ends a line, so "a\nb" stays one line. A last line without an end still
// counts, and a trailing CR adds no empty line.
TEST(Zeilelesen, ZeilenNachRegeln) {
    EXPECT_EQ(alleZeilen("a\nb\r\n"), (V{"a\nb"}));
    EXPECT_EQ(alleZeilen("eins\r\n\r\n  drei, \"x\"\r\n"), (V{"eins", "", "  drei, \"x\""}));
    EXPECT_EQ(alleZeilen("ohne Umbruch"), (V{"ohne Umbruch"}));
    EXPECT_EQ(alleZeilen("a\rb\r"), (V{"a", "b"}));
    EXPECT_EQ(alleZeilen(""), V{});
}

TEST(Zeilelesen, LangeZeileUeberPuffergrenzen) {
    const std::string lang(200000, 'x');
    EXPECT_EQ(alleZeilen(lang + "\r\nkurz"), (V{lang, "kurz"}));
}

TEST(Lesedatei, FehlendeDateiUndOrdnerSindNichtOffen) {
    TempOrdner ordner;
    // pfad("") is the folder itself with its separator; a folder is not an open file.
    EXPECT_FALSE(Lesedatei(ordner.pfad("fehlt.txt")).offen());
    EXPECT_FALSE(Lesedatei(ordner.pfad("")).offen());
}

TEST(Schreibdatei, ZeileschreibenEndetMitCrLf) {
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("neu.txt");
    Schreibdatei datei(pfad, Schreibdatei::Modus::Schreiben);
    // With no argument, only the CR LF is written; the byte 0xFC then reaches the file unchanged.
    datei.Zeileschreiben();
    datei.Zeileschreiben("\xFC");
    EXPECT_FALSE(datei.schliessen());
    EXPECT_EQ(lies(pfad), "\r\n\xFC\r\n");
}

TEST(Schreibdatei, AnhaengenLegtAnUndHaengtAn) {
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("a.txt");
    // A result that tests false means success; the first append creates the file.
    EXPECT_FALSE(anhaengen(pfad, "eins"));
    EXPECT_FALSE(anhaengen(pfad, ""));
    EXPECT_EQ(lies(pfad), "eins");  // appending nothing changes nothing
    EXPECT_FALSE(anhaengen(pfad, "zwei"));
    EXPECT_EQ(lies(pfad), "eins\r\nzwei");  // on a line of its own
}

TEST(Schreibdatei, ErsetzenTauschtGanzAus) {
    TempOrdner ordner;
    const std::string pfad = ordner.datei("e.txt", "alter langer Inhalt");
    EXPECT_FALSE(ersetzen(pfad, "neu"));
    EXPECT_EQ(lies(pfad), "neu");
    // Exactly one entry is left, so no helper file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.wurzel()), {}), 1);
}

TEST(Schreibdatei, FehlgeschlagenesSchreibenNenntDateiUndLaesstSieStehen) {
    TempOrdner ordner;
    const std::string fehlend = ordner.pfad("gibtsnicht") + "/x.cfg";
    for (auto fehler : {anhaengen(fehlend, "x"), ersetzen(fehlend, "x")}) {
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->pfad, fehlend);
        EXPECT_FALSE(fehler->grund.empty());
    }
    // The folder named as a file must fail for both ways of writing.
    const std::string ordnerAlsDatei = ordner.pfad("");
    EXPECT_TRUE(anhaengen(ordnerAlsDatei, "x"));
    EXPECT_TRUE(ersetzen(ordnerAlsDatei, "x"));
}

}  // namespace
