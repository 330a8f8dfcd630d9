// Randomized comparison of the readers with plain reference models of their
// rules: Feldlesen, Zeilelesen, the game's start and the settings reader, on texts
// built from the bytes and pieces that matter to them. The start value is
// fixed, so every run checks the same cases; a failure names its case number.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "programm/einstellungen.h"
#include "grund/textdatei.h"
#include "spiel/spielbelegung.h"
#include "core/testdateien.h"

namespace {

constexpr std::uint32_t kStartwert = 20240611;

// --- the reference models, on a whole text and a reading position

struct Modell {
    std::string text;
    std::size_t pos = 0;

    bool amEnde() const { return pos >= text.size(); }

    void zeilenende() {  // a CR was consumed: an LF right behind it too
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }

    std::optional<std::string> Feldlesen() {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (amEnde()) return std::nullopt;
        std::string feld;
        if (text[pos] == '"') {
            const std::size_t ende = text.find('"', pos + 1);
            feld = text.substr(pos + 1, ende == std::string::npos ? std::string::npos : ende - pos - 1);
            pos = ende == std::string::npos ? text.size() : ende + 1;
            // What follows the closing quote up to the field's end is dropped.
            while (pos < text.size()) {
                const char c = text[pos++];
                if (c == ',') break;
                if (c == '\r') {
                    zeilenende();
                    break;
                }
            }
            return feld;
        }
        const std::size_t ende = text.find_first_of(",\r", pos);
        feld = text.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
        pos = ende == std::string::npos ? text.size() : ende + 1;
        if (ende != std::string::npos && text[ende] == '\r') zeilenende();
        return feld;
    }

    std::optional<std::string> Zeilelesen() {
        if (amEnde()) return std::nullopt;
        const std::size_t ende = text.find('\r', pos);
        std::string zeile = text.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
        pos = ende == std::string::npos ? text.size() : ende + 1;
        if (ende != std::string::npos) zeilenende();
        return zeile;
    }

    std::vector<std::string> alleFelder() {
        std::vector<std::string> felder;
        while (auto feld = Feldlesen()) felder.push_back(*feld);
        return felder;
    }
};

struct Einstellungen {
    bool gelesen = false;
    std::string spielpfad = "vorher";
    std::int16_t tastatur = -7;
    std::string catalogdatei = "vorher";
    std::optional<int> beschaedigt;
    bool operator==(const Einstellungen&) const = default;
};

// The settings reader's rules: line 1 as a whole line (blanks before it and
// enclosing quotes dropped), then a field that is a number from -32768 to
// 32767 with blanks around it, then line 3; each value kept as soon as read.
// A file whole in its form whose line 1 or 3 holds a control character is
// damaged (the first such line is named), and that line's value is not kept.
bool mitSteuerzeichen(const std::string& zeile) {
    return std::any_of(zeile.begin(), zeile.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}
Einstellungen einstellungenModell(const std::string& inhalt) {
    Einstellungen e;
    Modell m{inhalt};
    auto zeile1 = m.Zeilelesen();
    if (!zeile1 || zeile1->size() > kLaengsteEinstellung) return e;
    std::string pfad = zeile1->substr(std::min(zeile1->find_first_not_of(' '), zeile1->size()));
    if (!pfad.empty() && pfad[0] == '"') pfad = pfad.substr(1, pfad.find('"', 1) - 1);
    const bool pfadBeschaedigt = mitSteuerzeichen(*zeile1);
    if (!pfadBeschaedigt) e.spielpfad = pfad;

    auto feld2 = m.Feldlesen();
    if (!feld2 || feld2->size() > kLaengsteEinstellung) return e;
    std::string zahl = *feld2;
    while (!zahl.empty() && zahl.front() == ' ') zahl.erase(0, 1);
    while (!zahl.empty() && zahl.back() == ' ') zahl.pop_back();
    const bool minus = !zahl.empty() && zahl[0] == '-';
    const std::string ziffern = zahl.substr(minus ? 1 : 0);
    if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string::npos) return e;
    const std::string ohneNullen = ziffern.substr(std::min(ziffern.find_first_not_of('0'), ziffern.size() - 1));
    if (ohneNullen.size() > 5) return e;
    const long wert = (minus ? -1 : 1) * std::stol(ohneNullen);
    if (wert < -32768 || wert > 32767) return e;
    e.tastatur = static_cast<std::int16_t>(wert);

    auto zeile3 = m.Zeilelesen();
    if (!zeile3 || zeile3->size() > kLaengsteEinstellung) return e;
    if (mitSteuerzeichen(*zeile3)) {
        e.beschaedigt = pfadBeschaedigt ? 1 : 3;
        return e;
    }
    e.catalogdatei = *zeile3;
    if (pfadBeschaedigt) e.beschaedigt = 1;
    e.gelesen = !pfadBeschaedigt;
    return e;
}

// --- random texts made of the pieces each reader cares about

struct Zufall {
    std::mt19937 quelle{kStartwert};
    std::size_t bis(std::size_t n) { return quelle() % n; }

    std::string aus(const std::vector<std::string>& stuecke, std::size_t anzahl) {
        std::string text;
        for (std::size_t i = 0; i < anzahl; ++i) text += stuecke[bis(stuecke.size())];
        return text;
    }
    // Mostly short texts, now and then one that spans several read buffers.
    std::size_t laenge(std::size_t kurz, std::size_t lang) { return bis(12) == 0 ? bis(lang) : bis(kurz); }
};

const std::vector<std::string> kTextstuecke = {
    "a", "b", "xyz", " ", "  ", "\"", ",", "\r", "\n", "\r\n", std::string(1, '\0'), "\xFC", "\x80", "C:\\Pfad\\"};

TEST(Zufallsvergleich, FeldlesenUndZeilelesenGleichenDemModell) {
    Zufall zufall;
    TempOrdner ordner;
    for (int fall = 0; fall < 1500; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        std::string text = zufall.aus(kTextstuecke, zufall.laenge(60, 9000));
        if (zufall.bis(8) == 0) text += std::string(70000 + zufall.bis(70000), "a,\r\"\n"[zufall.bis(5)]);
        const std::string pfad = ordner.datei("text.cfg", text);

        Lesedatei datei(pfad);
        ASSERT_TRUE(datei.offen());
        Modell modell{text};
        while (true) {
            ASSERT_EQ(datei.amEnde(), modell.amEnde()) << "at byte " << modell.pos;
            if (modell.amEnde()) break;
            const std::size_t art = zufall.bis(5);
            if (art == 0) {
                // A limit: a longer line or field gives nothing but is read past all the same.
                const std::size_t grenze = zufall.bis(40);
                const std::size_t vorher = modell.pos;
                auto erwartet = modell.Zeilelesen();
                if (erwartet && erwartet->size() > grenze) erwartet.reset();
                ASSERT_EQ(datei.Zeilelesen(grenze), erwartet) << "line at byte " << vorher;
            } else if (art == 1) {
                ASSERT_EQ(datei.Zeilelesen(), modell.Zeilelesen());
            } else {
                const std::size_t vorher = modell.pos;
                ASSERT_EQ(datei.Feldlesen(), modell.Feldlesen()) << "field at byte " << vorher;
            }
        }
        ASSERT_FALSE(datei.Feldlesen());
        ASSERT_FALSE(datei.Zeilelesen());
    }
}

// A key's bind and where it stood, for comparing two pictures of the game's keys.
auto bindUndOrt(const Tastenbelegung& b) {
    return std::tie(b.taste, b.befehl, b.zeile, b.ort.datei, b.ort.zeile, b.ort.anfang, b.ort.ende);
}

// The game's files read from the disk piece by piece give the same picture as
// the same texts read whole, wherever a piece ends.
TEST(Zufallsvergleich, StartbelegungAusDateienGleichtDerAusTexten) {
    const std::vector<std::string> stuecke = {
        "bind ", "bind \"", "\"", "k", "F1", "0x61", "\xFC", ";", "a b", "\n", "\r\n", "\r", ",", " ", "//", "/*",
        "*/", std::string(1, '\0'), "unbind k", "unbindall\n", "seta x \"bind q y\"\n", "vstr x\n", "exec n\n", "\n\n", "say hi", "b"};
    Zufall zufall;
    TempOrdner ordner;
    for (int fall = 0; fall < 300; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        std::unordered_map<std::string, std::string> texte;
        for (const char* name : {"wolfconfig_mp.cfg", "autoexec.cfg", "n.cfg"}) {
            std::string text = zufall.aus(stuecke, zufall.laenge(40, 3000));
            // Now and then a text past the reading buffer, or a line past the game's cut.
            if (zufall.bis(10) == 0) text += std::string(70000 + zufall.bis(70000), zufall.bis(2) ? ' ' : 'x');
            if (zufall.bis(10) == 0) text += "bind k \"" + std::string(1000 + zufall.bis(3000), 'y') + "\"\n";
            text += zufall.aus(stuecke, zufall.laenge(10, 300));
            texte[name] = text;
            ordner.datei(name, text);
        }
        for (const Spielart art : {Spielart::OriginalDeutsch, Spielart::Port}) {
            const Spielbelegung ausDateien = Spielbelegunglesen(ordner.spielpfad(), art);
            const Spielbelegung ausTexten = Spielbelegunglesen(texte, art);
            ASSERT_EQ(ausDateien.tasten.size(), ausTexten.tasten.size());
            for (std::size_t i = 0; i < ausTexten.tasten.size(); ++i) {
                const Tastenbelegung& d = ausDateien.tasten[i];
                const Tastenbelegung& t = ausTexten.tasten[i];
                ASSERT_EQ(bindUndOrt(d), bindUndOrt(t));
                ASSERT_EQ(d.frueher.size(), t.frueher.size());
            }
        }
    }
}

// Files past a megabyte are read ahead on a thread of their own, in pieces of
// their own size: the same picture again.
TEST(Zufallsvergleich, StartbelegungAusGrossenDateienGleichtDerAusTexten) {
    const std::vector<std::string> stuecke = {
        "bind ", "seta ", "\"", "k", "F1", "cg_x", "\xFC", ";", " ", "\n", "\r\n", "\r", "//", "/*", "*/",
        std::string(1, '\0'), "unbind k", "bind k \"say hi\"\n", "seta cg_x \"bind q y\"\n", "vstr cg_x\n"};
    Zufall zufall;
    TempOrdner ordner;
    for (int fall = 0; fall < 4; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        std::unordered_map<std::string, std::string> texte;
        for (const char* name : {"wolfconfig_mp.cfg", "n.cfg"}) {
            // Mostly without a NUL, which would end the file early.
            std::string text;
            while (text.size() < (std::size_t{3} << 19)) {
                const std::string stueck = zufall.aus(stuecke, 1);
                if (stueck.front() != '\0' || zufall.bis(400) == 0) text += stueck;
            }
            if (name == std::string_view("wolfconfig_mp.cfg")) text += "\nexec n\n";
            texte[name] = text;
            ordner.datei(name, text);
        }
        for (const Spielart art : {Spielart::OriginalDeutsch, Spielart::Port}) {
            const Spielbelegung ausDateien = Spielbelegunglesen(ordner.spielpfad(), art);
            const Spielbelegung ausTexten = Spielbelegunglesen(texte, art);
            ASSERT_EQ(ausDateien.tasten.size(), ausTexten.tasten.size());
            for (std::size_t i = 0; i < ausTexten.tasten.size(); ++i) {
                const Tastenbelegung& d = ausDateien.tasten[i];
                const Tastenbelegung& t = ausTexten.tasten[i];
                ASSERT_EQ(bindUndOrt(d), bindUndOrt(t));
                ASSERT_EQ(d.fruehereBinds, t.fruehereBinds);
            }
            ASSERT_EQ(ausDateien.variablen.alle(), ausTexten.variablen.alle());
        }
    }
}

// Lines in the form the game writes its config (`seta name "text"`) run on a
// shortcut; a blank in front of every line keeps them off it. Both must give
// the same picture, whatever the line holds near that form.
TEST(Zufallsvergleich, StartbelegungDerSpielzeilenGleichtDerAllgemeinen) {
    const std::vector<std::string> woerter = {"seta", "set", "SETA", "bind", "Bind", "unbind", "vstr", "exec", "cg_x",
                                              "k", "F1", "CG_X", "\xFC", "a;b", "/x", "x/", "*", "0x61", "", " "};
    // No `/*`: a comment across lines would carry the added blanks into a command.
    const std::vector<std::string> texte = {"weapnext", "say a; bind k x", "// c", "\"", "vstr cg_x", "bind F1 q",
                                            "\t", "\xB4", " ", ""};
    const std::vector<std::string> enden = {"\n", "\r\n", "\r", "", " \n", "; bind k z\n", "\" x\n", "//\n"};
    Zufall zufall;
    for (int fall = 0; fall < 400; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        std::string text;
        for (std::size_t zeile = zufall.bis(60); zeile > 0; --zeile) {
            text += woerter[zufall.bis(woerter.size())] + (zufall.bis(6) ? " " : "\t") +
                    woerter[zufall.bis(woerter.size())] + (zufall.bis(6) ? " \"" : " ");
            for (std::size_t teil = zufall.bis(3); teil > 0; --teil) text += texte[zufall.bis(texte.size())];
            text += (zufall.bis(5) ? "\"" : "") + enden[zufall.bis(enden.size())];
        }
        // A blank after every line end (a CR LF taken whole) starts each line off the shortcut.
        std::string geruecktText = " ";
        for (std::size_t i = 0; i < text.size(); ++i) {
            geruecktText += text[i];
            if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) geruecktText += ' ';
        }
        for (const Spielart art : {Spielart::OriginalDeutsch, Spielart::Port}) {
            const Spielbelegung schlicht = Spielbelegunglesen({{"wolfconfig_mp.cfg", text}}, art);
            const Spielbelegung gerueckt = Spielbelegunglesen({{"wolfconfig_mp.cfg", geruecktText}}, art);
            ASSERT_EQ(schlicht.tasten.size(), gerueckt.tasten.size());
            for (std::size_t i = 0; i < schlicht.tasten.size(); ++i) {
                const Tastenbelegung& s = schlicht.tasten[i];
                const Tastenbelegung& g = gerueckt.tasten[i];
                ASSERT_EQ(std::tie(s.taste, s.befehl, s.ort.zeile, s.ort.variable, s.fruehereBinds),
                          std::tie(g.taste, g.befehl, g.ort.zeile, g.ort.variable, g.fruehereBinds));
            }
            ASSERT_EQ(schlicht.variablen.alle(), gerueckt.variablen.alle());
        }
    }
}

TEST(Zufallsvergleich, EinstellungenlesenGleichtDemModell) {
    const std::vector<std::string> stuecke = {
        "C:\\Spiele\\Wolf,RTCW\\Main\\", "/home/spieler/rtcw/main/", " ", "\"", "\r\n", "\n", "\r", "0", "1",
        " 1 ", "-", "5", "70000", "32767", "-32768", "+1", "007", "abc", ",", "Deutsch.txt", "Englisch.txt",
        "\xFC", std::string(1, '\0')};
    Zufall zufall;
    TempOrdner ordner;
    for (int fall = 0; fall < 1500; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        std::string inhalt = zufall.aus(stuecke, zufall.laenge(14, 30));
        if (zufall.bis(40) == 0) inhalt = std::string(kLaengsteEinstellung + zufall.bis(3) - 1, 'p') + inhalt;
        ordner.datei(std::string(kEinstellungsdatei), inhalt);

        Programmzustand zustand;
        zustand.Spielpfad = "vorher";
        zustand.Tastatur = -7;
        zustand.Catalogdatei = "vorher";
        Einstellungen gelesen;
        const Einstellungslesung lesung = Einstellungenlesen(ordner.wurzel().string(), zustand);
        gelesen.gelesen = lesung.gelesen;
        gelesen.beschaedigt = lesung.beschaedigt;
        gelesen.spielpfad = zustand.Spielpfad;
        gelesen.tastatur = zustand.Tastatur;
        gelesen.catalogdatei = zustand.Catalogdatei;
        const Einstellungen erwartet = einstellungenModell(inhalt);
        ASSERT_EQ(gelesen.gelesen, erwartet.gelesen);
        ASSERT_EQ(gelesen.spielpfad, erwartet.spielpfad);
        ASSERT_EQ(gelesen.tastatur, erwartet.tastatur);
        ASSERT_EQ(gelesen.catalogdatei, erwartet.catalogdatei);
        ASSERT_EQ(gelesen.beschaedigt, erwartet.beschaedigt);
    }
}

}  // namespace
