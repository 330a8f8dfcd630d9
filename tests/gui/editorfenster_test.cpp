// The mini editor: loading the two game files, saving with its question, key
// insertion, the shortcuts, and what a failed read or write leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "start/fenster/catalogeinlesen.h"
#include "fensterumgebung/menuetasten.h"
#include "start/fenster/startfenster.h"
#include "programm/zusatztexte.h"
#include "editor/editordateien.h"
#include "editor/fenster/editorfenster.h"
#include "programmumgebung.h"
#include "tastenhilfe.h"

namespace {

using M = std::vector<Meldung>;

const Meldung kSpeichernFrage{"D44", "D45", Symbol::Frage, Knoepfe::JaNein};
const Meldung kNichtGespeichert{"D46", "D47", Symbol::Warnung, Knoepfe::OK};

std::string fixture(const std::string& name) { return lies(std::string(QUORVEL_FIXTURES) + "/" + name); }

std::vector<std::string> teile(const std::string& text, const std::string& trenner) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.find(trenner, anfang)) != std::string::npos; anfang = ende + trenner.size())
        teile.push_back(text.substr(anfang, ende - anfang));
    teile.push_back(text.substr(anfang));
    return teile;
}

class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        p.zustand.Spielpfad = p.spiel.spielpfad();
        p.zustand.Catalogdatei = "Deutsch.txt";
        Catalogeinlesen(p.umgebung);
        p.spiel.datei("autoexec.cfg", fixture("editor_autoexec_crlf.cfg"));
        p.spiel.datei("wolfconfig_mp.cfg", fixture("editor_wolfconfig_lf.cfg"));
    }

    Editorfenster& oeffne() {
        p.fenster.zeigeNichtmodal<Editorfenster>();
        return p.geladen<Editorfenster>();
    }

    // The window in front with the text box focused, as the player types in it.
    Editorfenster& oeffneAktiv() {
        Editorfenster& e = oeffne();
        e.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&e));
        e.ausgabe->setFocus();
        return e;
    }

    void speichere(Editorfenster& e, int antwort) {
        p.plattform.antworte({antwort});
        e.speichern->trigger();
    }

    std::string autoexec() const { return lies(p.spiel.pfad("autoexec.cfg")); }
    std::string wolfconfig() const { return lies(p.spiel.pfad("wolfconfig_mp.cfg")); }

    Programmumgebung p;
};

TEST_F(EditorTest, OeffnenZeigtAutoexecOhneLeerzeilen) {
    Editorfenster& e = oeffne();
    EXPECT_EQ(e.titel(), "Minieditor - autoexec.cfg");
    EXPECT_EQ(e.ausgabe->toPlainText(), "exec bindalias_rtcw.cfg\n   \nseta r_gamma \"1.3\"\nbind F1 \"vote yes\"");
    const std::pair<QString, QString> texte[] = {
        {e.datei->title(), "D13"},         {e.speichern->text(), "D7"},
        {e.beenden->text(), "D37"},        {e.mnu_taste->text(), "D10"},
        {e.config->text(), "wolfconfig_mp.cfg"}, {e.autoexec->text(), "Autoexec.cfg"},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(qtext(ohneZugriffsmarke(cp1252text(ist).bytes)), soll);
    EXPECT_TRUE(e.mnu_taste->menu() == nullptr);
    EXPECT_TRUE(p.plattform.meldungen().empty());
}

TEST_F(EditorTest, SpeichernGleichNachDemOeffnenSchreibtAutoexec) {
    Editorfenster& e = oeffne();
    speichere(e, IDYES);
    EXPECT_EQ(p.plattform.meldungen(), M{kSpeichernFrage});
    EXPECT_EQ(autoexec(), "exec bindalias_rtcw.cfg\r\n   \r\nseta r_gamma \"1.3\"\r\nbind F1 \"vote yes\"\r\n");
    EXPECT_EQ(wolfconfig(), fixture("editor_wolfconfig_lf.cfg"));
    EXPECT_EQ(e.titel(), "Minieditor - autoexec.cfg");
}

TEST_F(EditorTest, SpeichernMitNeinSchreibtNichts) {
    Editorfenster& e = oeffne();
    e.ausgabe->setPlainText("bind x kill");
    speichere(e, IDNO);
    EXPECT_EQ(p.plattform.meldungen(), (M{kSpeichernFrage, kNichtGespeichert}));
    EXPECT_EQ(autoexec(), fixture("editor_autoexec_crlf.cfg"));
    EXPECT_EQ(e.ausgabe->toPlainText(), "bind x kill");
}

TEST_F(EditorTest, SpielDateiMitLfBehaeltJedeZeile) {
    // The box hands its lines back joined by CR LF, the way the program writes
    // every line; a game file with LF line ends keeps each line and its order.
    Editorfenster& e = oeffne();
    e.config->trigger();
    EXPECT_EQ(e.titel(), "Minieditor - wolfconfig_mp.cfg");
    speichere(e, IDYES);
    const std::string vorher = fixture("editor_wolfconfig_lf.cfg");
    const std::string nachher = wolfconfig();
    ASSERT_TRUE(nachher.ends_with("\r\n"));
    EXPECT_EQ(teile(nachher.substr(0, nachher.size() - 2), "\r\n"), teile(vorher, "\n"));
    EXPECT_NE(nachher.find("^1Wolf\xA0Pack"), std::string::npos);  // a no-break space stays one
    EXPECT_EQ(autoexec(), fixture("editor_autoexec_crlf.cfg"));
}

TEST_F(EditorTest, UnlesbareDateiWirdGemeldetUndBeimSpeichernAngelegt) {
    std::filesystem::remove(p.spiel.pfad("autoexec.cfg"));
    Editorfenster& e = oeffne();
    EXPECT_EQ(e.titel(), "Minieditor - autoexec.cfg");
    EXPECT_EQ(e.ausgabe->toPlainText(), "");
    const Dateifehler fehler{p.spiel.pfad("autoexec.cfg"), std::generic_category().message(ENOENT)};
    EXPECT_EQ(p.plattform.meldungen(), M{lesefehlerMeldung(fehler, "Deutsch.txt")});

    p.plattform.vergiss();
    e.ausgabe->setPlainText("exec \"bindalias_rtcw.cfg\"");
    speichere(e, IDYES);
    EXPECT_EQ(p.plattform.meldungen(), M{kSpeichernFrage});
    EXPECT_EQ(autoexec(), "exec \"bindalias_rtcw.cfg\"\r\n");

    // A folder in place of the file: the box stays empty, the caption names it.
    std::filesystem::create_directory(p.spiel.pfad("wolfconfig_mp.cfg.d"));
    std::filesystem::remove(p.spiel.pfad("wolfconfig_mp.cfg"));
    std::filesystem::rename(p.spiel.pfad("wolfconfig_mp.cfg.d"), p.spiel.pfad("wolfconfig_mp.cfg"));
    p.plattform.vergiss();
    e.config->trigger();
    EXPECT_EQ(e.titel(), "Minieditor - wolfconfig_mp.cfg");
    EXPECT_EQ(e.ausgabe->toPlainText(), "");
    ASSERT_EQ(p.plattform.meldungen().size(), 1u);
    EXPECT_EQ(p.plattform.meldungen()[0].symbol, Symbol::Warnung);
    // Named as what it is, on loading and on saving, and nothing is written.
    const std::string ordner = einsetzen(zusatztext(Zusatztext::Ordner, "Deutsch.txt"),
                                         {p.spiel.pfad("wolfconfig_mp.cfg"), std::generic_category().message(EISDIR)});
    EXPECT_EQ(p.plattform.meldungen()[0].text, ordner);
    p.plattform.vergiss();
    e.ausgabe->setPlainText("bind x kill");
    speichere(e, IDYES);
    ASSERT_EQ(p.plattform.meldungen().size(), 2u);
    EXPECT_EQ(p.plattform.meldungen()[1].text, ordner);
    EXPECT_TRUE(std::filesystem::is_empty(p.spiel.pfad("wolfconfig_mp.cfg")));
}

// The editor saves no text that it would refuse to open: one byte more than
// its limit, the CR LF after the last line counted, is refused with nothing
// written; the limit itself is saved.
TEST_F(EditorTest, TextUeberDerGrenzeWirdNichtGespeichert) {
    Editorfenster& e = oeffne();
    e.config->trigger();
    const std::string vorher = wolfconfig();
    struct Fall {
        std::size_t laenge;  // of the text, without the CR LF that saving adds
        bool gespeichert;
    };
    for (const Fall fall : {Fall{kEditorHoechstgroesse - 1, false}, Fall{kEditorHoechstgroesse - 2, true}}) {
        SCOPED_TRACE(fall.laenge);
        p.plattform.vergiss();
        std::string text;  // lines as the box hands them back: joined by CR LF
        while (text.size() + 102 <= fall.laenge) text += std::string(100, 'x') + "\r\n";
        text += std::string(fall.laenge - text.size(), 'x');
        e.ausgabe->setPlainText(QString::fromLatin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        speichere(e, IDYES);
        if (fall.gespeichert) {
            EXPECT_EQ(p.plattform.meldungen(), M{kSpeichernFrage});
            EXPECT_EQ(wolfconfig().size(), kEditorHoechstgroesse);
            continue;
        }
        const Meldung zuGross{einsetzen(zusatztext(Zusatztext::EditorTextZuGross, "Deutsch.txt"),
                                        {p.spiel.pfad("wolfconfig_mp.cfg"), std::to_string(fall.laenge + 2),
                                         std::to_string(kEditorHoechstgroesse)}),
                              zusatztext(Zusatztext::SchreibfehlerTitel, "Deutsch.txt"), Symbol::Warnung, Knoepfe::OK};
        EXPECT_EQ(p.plattform.meldungen(), (M{kSpeichernFrage, zuGross}));
        EXPECT_EQ(wolfconfig(), vorher);
    }
}

TEST_F(EditorTest, FehlgeschlagenesSpeichernLaesstDieAlteDateiStehen) {
    // The old file stays when the player made it read-only (it keeps its
    // mode too) and when the file is a folder itself.
    struct Fall {
        bool schreibgeschuetzt;
        std::string ziel;
    };
    const Fall faelle[] = {
        {true, "autoexec.cfg"},
        {false, "wolfconfig_mp.cfg"},
    };
    const auto nurLesen = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    for (const Fall& fall : faelle) {
        Programmumgebung& q = p;
        if (fall.schreibgeschuetzt) std::filesystem::permissions(q.spiel.pfad(fall.ziel), nurLesen);
        Editorfenster& e = oeffne();
        if (fall.ziel == "wolfconfig_mp.cfg") {
            e.config->trigger();
            std::filesystem::remove(q.spiel.pfad(fall.ziel));
            std::filesystem::create_directory(q.spiel.pfad(fall.ziel));
        }
        const std::string vorher = lies(q.spiel.pfad("autoexec.cfg"));
        e.ausgabe->setPlainText("bind k kill");
        q.plattform.vergiss();
        speichere(e, IDYES);

        ASSERT_EQ(q.plattform.meldungen().size(), 2u) << fall.ziel;
        const Meldung& meldung = q.plattform.meldungen()[1];
        EXPECT_NE(meldung.text.find(q.spiel.pfad(fall.ziel)), std::string::npos) << meldung.text;
        EXPECT_EQ(meldung.titel, "Dateifehler");
        EXPECT_EQ(meldung.symbol, Symbol::Fehler);
        EXPECT_EQ(lies(q.spiel.pfad("autoexec.cfg")), vorher);
        if (fall.schreibgeschuetzt) {
            EXPECT_EQ(std::filesystem::status(q.spiel.pfad(fall.ziel)).permissions(), nurLesen);
        }
        EXPECT_EQ(e.ausgabe->toPlainText(), "bind k kill");
        e.beenden->trigger();
    }
    EXPECT_EQ(autoexec(), fixture("editor_autoexec_crlf.cfg"));
}

TEST_F(EditorTest, ScriptZeileNebenDemEditorGehtNichtVerloren) {
    // The editor and a script window side by side: the script's bind reaches
    // the file while the editor holds it, and saving never wipes it unasked.
    Editorfenster& e = oeffne();
    e.config->trigger();
    const std::string zeile = "bind \"k\" \"say Hallo Team\"\r\n";
    ASSERT_FALSE(anhaengen(p.spiel.pfad("wolfconfig_mp.cfg"), zeile));
    const std::string mitScript = wolfconfig();
    e.ausgabe->appendPlainText("bind j jump");

    p.plattform.antworte({IDYES, IDCANCEL});
    e.speichern->trigger();
    ASSERT_EQ(p.plattform.meldungen().size(), 2u);
    EXPECT_EQ(p.plattform.meldungen()[1].knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_EQ(wolfconfig(), mitScript);
    EXPECT_TRUE(e.ausgabe->toPlainText().endsWith("bind j jump"));

    // Yes loads the file as it now is.
    p.plattform.vergiss();
    p.plattform.antworte({IDYES, IDYES});
    e.speichern->trigger();
    EXPECT_EQ(e.titel(), "Minieditor - wolfconfig_mp.cfg");
    EXPECT_TRUE(e.ausgabe->toPlainText().contains("bind \"k\" \"say Hallo Team\""));
    EXPECT_FALSE(e.ausgabe->toPlainText().contains("bind j jump"));

    // Now the editor has seen it: the save keeps the script's line.
    p.plattform.vergiss();
    speichere(e, IDYES);
    EXPECT_EQ(p.plattform.meldungen(), M{kSpeichernFrage});
    EXPECT_NE(wolfconfig().find(zeile), std::string::npos);
}

TEST_F(EditorTest, ZeichenOhneWindows1252WirdAbgewiesen) {
    Editorfenster& e = oeffne();
    e.ausgabe->setPlainText(QString::fromUtf8("bind k \"say gg \u263A\""));
    speichere(e, IDYES);
    EXPECT_EQ(p.plattform.meldungen(), (M{kSpeichernFrage, zeichenMeldung(U'\u263A', "Deutsch.txt")}));
    EXPECT_EQ(autoexec(), fixture("editor_autoexec_crlf.cfg"));

    // Characters beyond ASCII that Windows-1252 holds are written as its bytes.
    p.plattform.vergiss();
    e.ausgabe->setPlainText(QString::fromUtf8("say \u00FCber \u20AC"));
    speichere(e, IDYES);
    EXPECT_EQ(p.plattform.meldungen(), M{kSpeichernFrage});
    EXPECT_EQ(autoexec(), "say \xFC" "ber \x80\r\n");
}

TEST_F(EditorTest, TastenkuerzelDesMenues) {
    Editorfenster& e = oeffneAktiv();
    QTest::keyClick(e.ausgabe, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(e.titel(), "Minieditor - wolfconfig_mp.cfg");
    EXPECT_TRUE(e.ausgabe->toPlainText().startsWith("// generated by RTCW MP\n"));

    // Ctrl+A is the file autoexec.cfg, not "select all"; text without
    // changes goes without a question.
    QTest::keyClick(e.ausgabe, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(e.titel(), "Minieditor - autoexec.cfg");
    EXPECT_TRUE(e.ausgabe->toPlainText().startsWith("exec bindalias_rtcw.cfg\n"));
    EXPECT_TRUE(p.plattform.meldungen().empty());

    p.plattform.antworte({IDNO});
    QTest::keyClick(e.ausgabe, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(p.plattform.meldungen(), (M{kSpeichernFrage, kNichtGespeichert}));

    // "Beenden (o. Speichern)" does what it says: no question, nothing saved.
    p.plattform.vergiss();
    QTest::keyClicks(e.ausgabe, "ungespeichert");
    QTest::keyClick(e.ausgabe, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(p.fenster.geladen<Editorfenster>(), nullptr);
    EXPECT_TRUE(p.plattform.meldungen().empty());
    EXPECT_EQ(autoexec(), fixture("editor_autoexec_crlf.cfg"));
}

Meldung ungespeichert(const std::string& pfad) {
    return {einsetzen(zusatztext(Zusatztext::EditorUngespeichert, "Deutsch.txt"), {pfad}),
            zusatztext(Zusatztext::EditorUngespeichertTitel, "Deutsch.txt"), Symbol::Warnung,
            Knoepfe::SpeichernVerwerfenAbbrechen};
}

// Typed text differs from the file until it is saved: the caption is marked,
// and loading another file (by menu or shortcut) asks first. Cancel keeps
// the text and the file; Discard loads; Save writes, without the save
// question of the menu, and loads. Undoing every change leaves nothing to ask about.
TEST_F(EditorTest, UngespeicherterTextFragtVorDemWechsel) {
    Editorfenster& e = oeffneAktiv();
    EXPECT_FALSE(e.isWindowModified());
    EXPECT_TRUE(e.windowTitle().endsWith("[*]"));
    QTest::keyClick(e.ausgabe, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(e.ausgabe, "x");
    EXPECT_TRUE(e.geaendert());
    EXPECT_TRUE(e.isWindowModified());
    QTest::keyClick(e.ausgabe, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(e.isWindowModified());
    QTest::keyClick(e.ausgabe, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(e.titel(), "Minieditor - wolfconfig_mp.cfg");
    EXPECT_TRUE(p.plattform.meldungen().empty());

    const std::string text = "bind q quit";
    QTest::keyClick(e.ausgabe, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(e.ausgabe, Qt::Key_Return);
    QTest::keyClicks(e.ausgabe, QString::fromStdString(text));
    const QString getippt = e.ausgabe->toPlainText();
    p.plattform.antworte({IDCANCEL});
    QTest::keyClick(e.ausgabe, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(p.plattform.meldungen(), M{ungespeichert(p.spiel.pfad("wolfconfig_mp.cfg"))});
    EXPECT_EQ(e.titel(), "Minieditor - wolfconfig_mp.cfg");
    EXPECT_EQ(e.ausgabe->toPlainText(), getippt);
    EXPECT_TRUE(e.isWindowModified());

    p.plattform.antworte({IDNO});
    e.config->trigger();  // the same file again: its text from the disk
    EXPECT_EQ(e.ausgabe->toPlainText().toStdString().find(text), std::string::npos);
    EXPECT_FALSE(e.isWindowModified());
    EXPECT_EQ(wolfconfig(), fixture("editor_wolfconfig_lf.cfg"));

    QTest::keyClick(e.ausgabe, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(e.ausgabe, Qt::Key_Return);
    QTest::keyClicks(e.ausgabe, QString::fromStdString(text));
    p.plattform.vergiss();
    p.plattform.antworte({IDYES});
    QTest::keyClick(e.ausgabe, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(p.plattform.meldungen(), M{ungespeichert(p.spiel.pfad("wolfconfig_mp.cfg"))});
    EXPECT_TRUE(wolfconfig().ends_with("\r\n" + text + "\r\n")) << wolfconfig();
    EXPECT_EQ(e.titel(), "Minieditor - autoexec.cfg");
    EXPECT_FALSE(e.isWindowModified());
}

// Closing the window with changed text asks too, whatever closes it: its
// close box, the program's end. Cancel, or a save that writes nothing,
// keeps the window and the text.
TEST_F(EditorTest, SchliessenMitUngespeichertemTextFragt) {
    p.eingerichtet();
    p.fenster.zeigeNichtmodal<Startfenster>();
    p.spiel.datei("autoexec.cfg", fixture("editor_autoexec_crlf.cfg"));
    Editorfenster& e = oeffne();
    e.ausgabe->insertPlainText("bind q quit\n");
    p.plattform.antworte({IDCANCEL});
    EXPECT_FALSE(e.close());
    EXPECT_EQ(p.fenster.geladen<Editorfenster>(), &e);

    // A text that the file cannot hold is not saved: the window stays.
    p.plattform.vergiss();
    e.ausgabe->insertPlainText(QString::fromUtf8("\u0416"));
    p.plattform.antworte({IDYES});
    EXPECT_FALSE(e.close());
    ASSERT_EQ(p.plattform.meldungen().size(), 2u);
    EXPECT_EQ(p.plattform.meldungen()[1].titel, zusatztext(Zusatztext::ZeichenTitel, "Deutsch.txt"));
    EXPECT_EQ(p.fenster.geladen<Editorfenster>(), &e);
    EXPECT_EQ(autoexec(), fixture("editor_autoexec_crlf.cfg"));

    // The program's end asks the editor after its own question.
    e.ausgabe->undo();
    p.plattform.vergiss();
    p.plattform.antworte({IDYES, IDCANCEL});
    p.geladen<Startfenster>().cmd_beenden_Click();
    EXPECT_EQ(p.plattform.meldungen().size(), 2u);
    EXPECT_EQ(p.fenster.geladen<Editorfenster>(), &e);
    p.plattform.antworte({IDYES, IDYES});
    EXPECT_THROW(p.geladen<Startfenster>().cmd_beenden_Click(), ProgrammEnde);
    EXPECT_EQ(autoexec(), "bind q quit\r\nexec bindalias_rtcw.cfg\r\n   \r\nseta r_gamma \"1.3\"\r\nbind F1 \"vote yes\"\r\n");
}

TEST_F(EditorTest, SchliessenOhneSpeichernVerwirftNurAufWunsch) {
    Editorfenster& e = oeffne();
    e.ausgabe->insertPlainText("bind q quit\n");
    p.plattform.antworte({IDNO});
    EXPECT_TRUE(e.close());
    EXPECT_EQ(p.fenster.geladen<Editorfenster>(), nullptr);
    EXPECT_EQ(autoexec(), fixture("editor_autoexec_crlf.cfg"));
}

TEST_F(EditorTest, TextInFesterSchriftbreite) {
    Editorfenster& e = oeffne();
    EXPECT_TRUE(QFontInfo(e.ausgabe->font()).fixedPitch());
}

TEST_F(EditorTest, TasteEinfuegenAmCursorOderStattDerAuswahl) {
    Editorfenster& e = oeffne();
    e.ausgabe->setPlainText("bind  \"+attack\"");
    QTextCursor cursor = e.ausgabe->textCursor();
    cursor.setPosition(5);
    e.ausgabe->setTextCursor(cursor);
    fangeMaus(p.plattform, Qt::LeftButton);
    e.mnu_taste->trigger();
    EXPECT_EQ(e.ausgabe->toPlainText(), "bind MOUSE1 \"+attack\"");

    cursor.setPosition(12);
    cursor.setPosition(21, QTextCursor::KeepAnchor);  // "\"+attack\""
    e.ausgabe->setTextCursor(cursor);
    fangeMaus(p.plattform, Qt::LeftButton);
    e.mnu_taste->trigger();
    EXPECT_EQ(e.ausgabe->toPlainText(), "bind MOUSE1 MOUSE1");

    // Left with Esc: nothing is inserted, the selection stays.
    cursor.setPosition(5);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    e.ausgabe->setTextCursor(cursor);
    fangeTaste(p.plattform, x11taste::Esc, Qt::Key_Escape, "\x1b");
    e.mnu_taste->trigger();
    EXPECT_EQ(e.ausgabe->toPlainText(), "bind MOUSE1 MOUSE1");
    EXPECT_EQ(e.ausgabe->textCursor().selectedText(), "MOUSE1");
    EXPECT_EQ(p.plattform.offeneAktionen(), 0u);
}

TEST_F(EditorTest, EinfuegenNimmtNurDenText) {
    Editorfenster& e = oeffne();
    e.ausgabe->clear();
    auto* daten = new QMimeData;
    daten->setHtml("<b style=\"color:red\">bind</b> <i>k</i>");
    daten->setText("bind k");
    QApplication::clipboard()->setMimeData(daten);
    e.ausgabe->paste();
    EXPECT_EQ(e.ausgabe->toPlainText(), "bind k");
    EXPECT_FALSE(e.ausgabe->document()->toHtml().contains("<span"));  // no character formats
}

}  // namespace
