// The two windows that bind a pair of keys: soldier and weapon type, louder and quieter.
#include <gtest/gtest.h>

#include <QApplication>

#include "programm/zusatztexte.h"
#include "scriptfensterhilfe.h"
#include "tastenhilfe.h"
#include "scripts/fenster/character.h"
#include "scripts/fenster/vol.h"

namespace {

using M = std::vector<Meldung>;

// Zweitasten has no members of its own; each TYPED_TEST below runs once for every type in Arten,
// so the Character and Vol windows go through the same checks and differ only in the traits struct
// they are handed.
template <class F>
class Zweitasten : public ::testing::Test {};

// Traits for the Character window: the class to open, its expected caption, frame and label texts,
// the two commands bound to the keys, the byte size of the written block and the cursor over the
// key fields.
struct CharacterArt {
    using Klasse = Character;
    static constexpr const char* titel = "L32";
    static constexpr const char* rahmen = "L33";
    static constexpr const char* label1 = "L34";
    static constexpr const char* label2 = "L35";
    static constexpr const char* befehl1 = "vstr charactog";
    static constexpr const char* befehl2 = "vstr weap";
    // 51 bytes is "\r\nbind \"k\" \"vstr charactog\"\r\nbind \"l\" \"vstr weap\"\r\n": 2 + 10 + 14
    // + 1 + 2 + 10 + 9 + 1 + 2.
    static constexpr std::size_t bytes = 51;
    // The only trait that is not a text: the cursor over text1 differs between the two windows,
    // while taste2 shows a cross in both.
    static constexpr Qt::CursorShape feldzeiger = Qt::IBeamCursor;
};

struct VolArt {
    using Klasse = Vol;
    static constexpr const char* titel = "L64";
    static constexpr const char* rahmen = "L61";
    static constexpr const char* label1 = "L62";
    static constexpr const char* label2 = "L63";
    static constexpr const char* befehl1 = "vstr volup";
    static constexpr const char* befehl2 = "vstr voldown";
    // 50 bytes, traced like Character's: 2 + 10 + 10 ("vstr volup") + 1 + 2 + 10 + 12 ("vstr
    // voldown") + 1 + 2.
    static constexpr std::size_t bytes = 50;
    static constexpr Qt::CursorShape feldzeiger = Qt::ForbiddenCursor;
};

using Arten = ::testing::Types<CharacterArt, VolArt>;
TYPED_TEST_SUITE(Zweitasten, Arten);

// Both key fields open with the placeholder "nichts"; the expected texts are compared pairwise,
// the tab chain runs from the two key buttons over OK and Cancel to the fields, and text1 sits
// inside Frame1.
TYPED_TEST(Zweitasten, LadezustandUndCatalogzeilen) {
    Scriptfensterumgebung u;
    auto& f = u.oeffne<typename TypeParam::Klasse>();
    EXPECT_EQ(f.titel(), TypeParam::titel);
    EXPECT_EQ(f.text1->text(), "nichts");
    EXPECT_EQ(f.text2->text(), "nichts");
    const std::pair<std::string, std::string> texte[] = {
        {f.Frame1->text(), TypeParam::rahmen}, {f.Label1->text(), TypeParam::label1},
        {f.Label2->text(), TypeParam::label2},  {f.taste1->text(), "L9"},
        {f.taste2->text(), "L9"},               {f.taste1->tipp(), "L11"},
        {f.taste2->tipp(), "L11"},           {f.text1->tipp(), "L12"},
        {f.text2->tipp(), "L12"},            {f.ok->tipp(), "L4"},
        {f.abbruch->text(), "L5"},              {f.abbruch->tipp(), "L6"},
        {f.ok->text(), "OK"},
    };
    for (const auto& [ist, soll] : texte) EXPECT_EQ(ist, soll);
    EXPECT_EQ(tabfolge(widgets({f.taste1, f.taste2, f.ok, f.abbruch, f.text1, f.text2})),
              widgets({f.taste1, f.taste2, f.ok, f.abbruch, f.text1, f.text2}));
    EXPECT_EQ(qtElement(*f.text1)->cursor().shape(), TypeParam::feldzeiger);
    EXPECT_EQ(qtElement(*f.taste2)->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(qtElement(*f.text1)->parentWidget(), qtElement(*f.Frame1));
    EXPECT_EQ(qtFlaeche(f).windowType(), Qt::Tool);
    EXPECT_TRUE(mitMinMax(qtFlaeche(f)));
    EXPECT_TRUE(istStandardknopf(f.ok));
}

// Two keys filled and Yes to the one question write both bind lines in a single block that starts
// with its own CR LF; afterwards both fields go back to "nichts".
TYPED_TEST(Zweitasten, BeideTastenInEinemBlock) {
    Scriptfensterumgebung u;
    auto& f = u.oeffne<typename TypeParam::Klasse>();
    f.text1->setzeText("k");
    f.text2->setzeText("l");
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    const std::string erwartet = std::string("\r\nbind \"k\" \"") + TypeParam::befehl1 + "\"\r\nbind \"l\" \"" +
                                 TypeParam::befehl2 + "\"\r\n";
    EXPECT_EQ(u.wolfconfig(), erwartet);
    // Ties the block built here to the bytes trait, so a changed command shows up as a size
    // mismatch too.
    EXPECT_EQ(erwartet.size(), TypeParam::bytes);
    EXPECT_EQ(u.meldungen(), M{kFrage});
    EXPECT_EQ(f.text1->text(), "nichts");
    EXPECT_EQ(f.text2->text(), "nichts");
}

// With only text1 filled, Yes leads to the missing-key box and nothing is written; with both
// filled, No on the second question cancels, and in either case the typed keys stay in their
// fields.
TYPED_TEST(Zweitasten, EineTasteAlleinWirdNichtGeschrieben) {
    Scriptfensterumgebung u;
    auto& f = u.oeffne<typename TypeParam::Klasse>();
    f.text1->setzeText("k");
    // Yes answers the first question and No the second; the expected sequence shows a single
    // answer per click.
    u.plattform.antworte({IDYES, IDNO});
    f.ok->klicke();
    f.text2->setzeText("k");
    f.ok->klicke();
    EXPECT_EQ(u.meldungen(), (M{kFrage, kTasteFehlt, kFrage, kAbgebrochen}));
    EXPECT_EQ(f.text1->text(), "k");
    EXPECT_EQ(f.text2->text(), "k");
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
}

// The same key in both boxes counts; an emptied box names no key of the game.
TYPED_TEST(Zweitasten, GleicheTastenZaehlenGeleerteNicht) {
    Scriptfensterumgebung u;
    auto& f = u.oeffne<typename TypeParam::Klasse>();
    // Empty strings rather than "nichts": the window treats them as unknown keys, so only the
    // title of the last box is checked.
    f.text1->setzeText("");
    f.text2->setzeText("");
    u.plattform.antworte({IDYES});
    f.ok->klicke();
    EXPECT_FALSE(gibtEs(u.ordner.pfad("wolfconfig_mp.cfg")));
    EXPECT_EQ(u.meldungen().back().titel, zusatztext(Zusatztext::TasteUnbekanntTitel, "Deutsch.txt"));
    // The same key in both boxes is asked about; Yes writes both lines.
    f.text1->setzeText("x");
    f.text2->setzeText("x");
    // Two answers: Yes to the usual question, then Yes to the question about the same key in both
    // boxes.
    u.plattform.antworte({IDYES, IDYES});
    f.ok->klicke();
    // Only the first ten characters of the duplicate-key text are checked, and they must start the
    // message.
    EXPECT_EQ(u.meldungen().back().text.find(zusatztext(Zusatztext::TasteDoppelt, "Deutsch.txt").substr(0, 10)), 0u);
    EXPECT_EQ(u.wolfconfig(), std::string("\r\nbind \"x\" \"") + TypeParam::befehl1 + "\"\r\nbind \"x\" \"" +
                                  TypeParam::befehl2 + "\"\r\n");
}

TYPED_TEST(Zweitasten, EscEntlaedt) {
    Scriptfensterumgebung u;
    auto& f = u.oeffne<typename TypeParam::Klasse>();
    // The guard is taken while the window is still loaded, since f cannot be used once Esc has
    // unloaded it.
    const Fensterwache wache = f.wache();
    QTest::keyClick(qtElement(*f.text2), Qt::Key_Escape);
    EXPECT_TRUE(Scriptfensterumgebung::entladen(wache));
}

TYPED_TEST(Zweitasten, JederTastenknopfFuelltNurSeinFeld) {
    Scriptfensterumgebung u;
    auto& f = u.oeffne<typename TypeParam::Klasse>();
    // A left click is arranged before each key button press; two presses give two capture windows.
    fangeMaus(u.plattform, Qt::LeftButton);
    f.taste2->klicke();
    EXPECT_EQ(f.text1->text(), "nichts");
    EXPECT_EQ(f.text2->text(), "MOUSE1");
    fangeMaus(u.plattform, Qt::LeftButton);
    f.taste1->klicke();
    EXPECT_EQ(f.text1->text(), "MOUSE1");
    EXPECT_EQ(u.plattform.modalGezeigt(), 2);
}

// The window opens with the focus on taste1, so Return opens the capture
// window; once the key is captured the window is active again and the focus
// has moved on to taste2.
TYPED_TEST(Zweitasten, ReturnNachDemOeffnenFaengtDerFokusGehtWeiter) {
    Scriptfensterumgebung u;
    auto& f = u.oeffne<typename TypeParam::Klasse>();
    qtFlaeche(f).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qtFlaeche(f)));
    ASSERT_EQ(QApplication::focusWidget(), qtElement(*f.taste1));
    // Runs when the capture window appears: it waits until that window is active, then types K
    // into it.
    u.plattform.beiModal([](Fenster& fang) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&qtFlaeche(fang)));
        tippe(fang, x11taste::K, Qt::Key_K, "k");
    });
    // Return goes to the window, not to a widget; the focus on taste1 decides that it presses that
    // button.
    sendeTaste(f, QEvent::KeyPress, x11taste::Enter, Qt::Key_Return, "\r");
    EXPECT_EQ(u.plattform.modalGezeigt(), 1);
    EXPECT_EQ(f.text1->text(), "k");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&qtFlaeche(f)));
    EXPECT_EQ(QApplication::focusWidget(), qtElement(*f.taste2));
}

}  // namespace
