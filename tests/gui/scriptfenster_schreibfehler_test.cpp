// Every script window when its files cannot be written, and when a typed text
// holds a character that the game's files or its console cannot hold there: a
// box says so, no file changes and the texts stay for the next try.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

#include "scriptfensterhilfe.h"
#include "core/recordstoerungen.h"
#include "programm/zusatztexte.h"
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
    // The button the test clicks; the script is written only after the question box that follows
    // is answered.
    Knopf* ok;
    // The window's key boxes, in the order the case lists them. The character test puts its bad
    // text into the last one, and every test checks that these texts are unchanged after a failed
    // write.
    std::vector<Textfeld*> tasten;
};

// One script window under test: its name for SCOPED_TRACE, the caption that the character error
// box must name, and how to open it with every input filled in, so that only the writing or the
// typed key can fail.
struct Scriptfall {
    const char* name;
    std::string letzteTaste;  // the caption of the last key box's label
    std::function<Offen(Scriptfensterumgebung&)> oeffne;
};

// A case for windows with one key box, Text1. Its label reads "L31" because the test catalog's
// lines read "L<number>". The optional eingaben run before the key is set, for example the chat
// text "Hallo" or radio choice 4.
template <class F>
Scriptfall einzeltaste(const char* name, std::function<void(F&)> eingaben = {}) {
    // eingaben is captured by value, so the std::function stays valid in the static case array
    // after einzeltaste returns.
    return {name, "L31", [eingaben](Scriptfensterumgebung& u) {
                F& f = u.oeffne<F>();
                if (eingaben) eingaben(f);
                f.Text1->setzeText("k");
                return Offen{f.ok, {f.Text1}};
            }};
}

// A case for windows with the key boxes text1 and text2, set to "k" and "l". label2 is the caption
// of the second box's label, for example "L35" for Character, because the second box is the last
// one.
template <class F>
Scriptfall zweitasten(const char* name, const char* label2) {
    return {name, label2, [](Scriptfensterumgebung& u) {
                F& f = u.oeffne<F>();
                f.text1->setzeText("k");
                f.text2->setzeText("l");
                return Offen{f.ok, {f.text1, f.text2}};
            }};
}

// Seven cases, one for each script window. The first and third tests each run all of them, each
// time in a new environment.
const Scriptfall kFaelle[] = {
    einzeltaste<Waffenscripte>("waffenscripte"),
    einzeltaste<Anderescripte>("anderescripte"),
    zweitasten<Character>("character", "L35"),
    zweitasten<Vol>("vol", "L63"),
    einzeltaste<Chatscripte>("chatscripte", [](Chatscripte& f) { f.text->setzeText("Hallo"); }),
    einzeltaste<Radioscripte>("radioscripte", [](Radioscripte& f) { f.Auswahl->setzeAuswahl(4); }),
    {"namensscript", "L69",
     [](Scriptfensterumgebung& u) {
         // Only wechsel and ausfuehren are key boxes. The names are plain texts, so ausfuehren is
         // the last key box, with label "L69".
         Namensscript& f = u.oeffne<Namensscript>();
         f.name1->setzeText("Alpha");
         f.name2->setzeText("Bravo");
         f.wechsel->setzeText("F5");
         f.ausfuehren->setzeText("F6");
         return Offen{f.ok, {f.wechsel, f.ausfuehren}};
     }},
};

TEST(Scriptfenster, GesperrterSpielordnerMeldetUndLaesstAllesStehen) {
    for (const Scriptfall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        Scriptfensterumgebung u;
        // Files already in the game directory, so that the before-and-after comparison has bytes
        // to check, not only an empty directory.
        u.ordner.datei("wolfconfig_mp.cfg", "bind x \"y\"\n");
        u.ordner.datei("bindnam.cfg", "alt\r\n");
        u.ordner.datei("bindnam1.cfg", "name \"Alt\"\r\n");
        const auto [ok, tasten] = fall.oeffne(u);
        std::vector<std::string> vorher;
        for (Textfeld* taste : tasten) vorher.push_back(taste->text());
        // The snapshot is taken before locking, while the directory can still be read normally.
        const auto dateienVorher = u.dateien();
        u.sperreSpielordner();

        // IDYES answers the question box that comes before any write. The error box needs no
        // answer.
        u.plattform.antworte({IDYES});
        ok->klicke();

        // Exactly two boxes: the answered question, then the file error.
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

// The record of the program's own binds cannot be written: the script stands,
// the window names it as written, and one box names the record; the record
// stays as it was.
TEST(Scriptfenster, UngeschriebenerRecordWirdNachDemScriptGemeldet) {
    // stoere returns false where a disturbance cannot be set up on this machine. The case is then
    // undone and skipped, not failed.
    for (const Recordstoerung& stoerung : kRecordstoerungen) {
        SCOPED_TRACE(stoerung.name);
        Scriptfensterumgebung u;
        Anderescripte& f = u.oeffne<Anderescripte>();
        f.Text1->setzeText("c");
        const std::filesystem::path& einstellungen = u.einstellungen.wurzel();
        if (!stoerung.stoere(einstellungen)) {
            entstoere(einstellungen);
            continue;
        }
        // The record folder's state is taken while disturbed and compared again after entstoere.
        const auto vorher = ordnerstand(einstellungen);

        u.plattform.antworte({IDYES});
        f.ok->klicke();

        // The script itself is written even though the record is not.
        EXPECT_EQ(u.wolfconfig(), "bind \"c\" \"vstr spawtogg\"\r\n");
        EXPECT_EQ(f.lbl_geschrieben->tipp(), "Geschrieben: bind \"c\" \"vstr spawtogg\"");
        EXPECT_EQ(f.Text1->text(), "nichts");
        ASSERT_EQ(u.meldungen().size(), 2u);
        const Meldung& box = u.meldungen().back();
        EXPECT_EQ(box.titel, "Dateifehler");
        EXPECT_EQ(box.symbol, Symbol::Fehler);
        // The box names the record by its file name only, not by its full path.
        EXPECT_NE(box.text.find(Dateipfad(recordpfad(einstellungen)).name()), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("als die des Spielers"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("Grund: "), std::string::npos) << box.text;
        entstoere(einstellungen);
        EXPECT_EQ(ordnerstand(einstellungen), vorher);
    }
}

// Three texts that cannot go into a key box: a Cyrillic letter outside Windows-1252, a CR LF pair
// and a double quote. Each comes with the error kind and the first bad character the box must
// report.
TEST(Scriptfenster, ZeichenDasNichtGehtInDerLetztenTasteNachDerFrageNichtsGeschrieben) {
    const std::pair<QString, Zeichenfehler> texte[] = {
        {QString::fromUtf8("ж"), {Zeichenart::Zeichensatz, U'\x436'}},
        {QStringLiteral("k\r\n"), {Zeichenart::Steuerzeichen, '\r'}},
        {QStringLiteral("k\"x"), {Zeichenart::Anfuehrungszeichen, '"'}},
    };
    for (const Scriptfall& fall : kFaelle) {
        for (const auto& [text, fehler] : texte) {
            SCOPED_TRACE(std::string(fall.name) + " / " + text.toStdString());
            Scriptfensterumgebung u;
            // The English catalog is used, so the expected box is built with "Englisch.txt".
            u.zustand.Catalogdatei = "Englisch.txt";
            const auto [ok, tasten] = fall.oeffne(u);
            // The text is set on the QLineEdit directly, because the Cyrillic letter has no
            // Windows-1252 form that setzeText could take.
            zeile(tasten.back())->setText(text);
            std::vector<QString> vorher;
            for (Textfeld* taste : tasten) vorher.push_back(zeile(taste)->text());

            u.plattform.antworte({IDYES});
            ok->klicke();

            ASSERT_EQ(u.meldungen().size(), 2u);
            EXPECT_EQ(u.meldungen()[0].knoepfe, Knoepfe::JaNein);
            EXPECT_EQ(u.meldungen()[1], feldzeichenMeldung(fall.letzteTaste, fehler, "Englisch.txt"));
            // The game directory stays empty: not even a partial file is created.
            EXPECT_TRUE(std::filesystem::is_empty(u.ordner.wurzel()));
            for (std::size_t i = 0; i < tasten.size(); ++i) EXPECT_EQ(zeile(tasten[i])->text(), vorher[i]);
        }
    }
}

TEST(Scriptfenster, ChattextUndNamenNehmenKeinSemikolon) {
    Scriptfensterumgebung u;
    Chatscripte& chat = u.oeffne<Chatscripte>();
    // The semicolon is in both the chat text and the key box, yet the single box names only L76,
    // the chat text's label.
    chat.text->setzeText("Hallo; Leute");
    chat.Text1->setzeText(";");
    Namensscript& namen = u.oeffne<Namensscript>();
    namen.Option3->klicke();
    namen.name1->setzeText("Alpha");
    namen.name2->setzeText("Bravo");
    // Both the quote and the emoji are bad characters. The expected box reports the quote, which
    // comes first in the text.
    zeile(namen.name3)->setText(QString::fromUtf8("Bra\"vo 😀"));
    namen.wechsel->setzeText("F5");
    namen.ausfuehren->setzeText("F6");
    // One IDYES for each window's question box.
    u.plattform.antworte({IDYES, IDYES});
    chat.ok->klicke();
    namen.ok->klicke();
    EXPECT_EQ(u.meldungen(),
              (std::vector<Meldung>{kFesteFrage, feldzeichenMeldung("L76", {Zeichenart::Semikolon, ';'}, "Deutsch.txt"),
                                    kFesteFrage,
                                    feldzeichenMeldung("Name 3", {Zeichenart::Anfuehrungszeichen, '"'},
                                                       "Deutsch.txt")}));
    EXPECT_TRUE(std::filesystem::is_empty(u.ordner.wurzel()));
    EXPECT_EQ(chat.text->text(), "Hallo; Leute");
    EXPECT_EQ(chat.Text1->text(), ";");
    EXPECT_EQ(zeile(namen.name3)->text(), QString::fromUtf8("Bra\"vo 😀"));
    EXPECT_EQ(namen.wechsel->text(), "F5");
}

// A chat line pasted with a line break in it, as from a text editor.
TEST(Scriptfenster, EingefuegterZeilenumbruchWirdGemeldet) {
    Scriptfensterumgebung u;
    Chatscripte& chat = u.oeffne<Chatscripte>();
    chat.Text1->setzeText("k");
    // The clipboard text holds a bare LF. Pasting it puts the line break into the field as a user
    // would.
    QGuiApplication::clipboard()->setText(QStringLiteral("eins\nzwei"));
    // The Paste key sequence reaches only the focused control.
    chat.text->fokussiere();
    QTest::keySequence(qtElement(*chat.text), QKeySequence::Paste);
    u.plattform.antworte({IDYES});
    chat.ok->klicke();
    EXPECT_EQ(u.meldungen(),
              (std::vector<Meldung>{kFesteFrage, feldzeichenMeldung("L76", {Zeichenart::Steuerzeichen, '\n'},
                                                                    "Deutsch.txt")}));
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
    // The pasted line break is kept in the field, so the user can correct it.
    EXPECT_EQ(chat.text->text(), "eins\nzwei");
}

}  // namespace
