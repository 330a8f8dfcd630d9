// A large file read ahead on a thread of its own: every byte arrives, in
// order, whatever the reader takes at a time; what the reading thread meets
// reaches the reader; a reader that stops early leaves nothing running.
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <random>
#include <string>

#include "grund/leseschritte.h"
#include "grund/vorauslesedatei.h"
#include "testdateien.h"

namespace {

// Bytes of every value, in an order that shows a piece out of place.
std::string grosserText(std::size_t groesse) {
    std::mt19937 zufall(7);
    std::string text(groesse, '\0');
    for (char& c : text) c = static_cast<char>(zufall());
    return text;
}

std::atomic<int> schritte = 0;
std::atomic<int> mangelAb = -1;  // the read step from which memory runs out; -1 for never

void zaehle(std::string_view) {
    const int schritt = ++schritte;
    if (mangelAb >= 0 && schritt >= mangelAb) throw std::bad_alloc();
}

struct Zaehlwacht {
    explicit Zaehlwacht(int mangel = -1) {
        schritte = 0;
        mangelAb = mangel;
        setzeLesebeobachter(&zaehle);
    }
    ~Zaehlwacht() { setzeLesebeobachter(nullptr); }
};

TEST(Vorauslesedatei, GibtJedesByteInDerReihe) {
    TempOrdner ordner;
    for (const std::size_t groesse : {std::size_t{1000}, std::size_t{3} << 20}) {
        SCOPED_TRACE(groesse);
        const std::string text = grosserText(groesse);
        Vorauslesedatei datei(ordner.datei("gross.cfg", text));
        ASSERT_TRUE(datei.offen());
        std::mt19937 zufall(3);
        std::string gelesen;
        for (std::string_view stueck = datei.puffer(); !stueck.empty(); stueck = datei.puffer()) {
            // Sometimes all of it, sometimes a little.
            const std::size_t anzahl = zufall() % 2 ? stueck.size() : 1 + zufall() % stueck.size();
            gelesen.append(stueck.substr(0, anzahl));
            datei.verbrauche(anzahl);
        }
        EXPECT_TRUE(gelesen == text);
    }
}

TEST(Vorauslesedatei, SpeichermangelDesLesersKommtBeimNehmenAn) {
    TempOrdner ordner;
    const std::string text = grosserText(std::size_t{4} << 20);
    const Zaehlwacht wacht(/*mangel=*/20);
    Vorauslesedatei datei(ordner.datei("gross.cfg", text));
    std::string gelesen;
    EXPECT_THROW(
        {
            for (std::string_view stueck = datei.puffer(); !stueck.empty(); stueck = datei.puffer()) {
                gelesen.append(stueck);
                datei.verbrauche(stueck.size());
            }
        },
        std::bad_alloc);
    // What came before is whole, and after the failure the file has ended.
    EXPECT_GT(gelesen.size(), 0u);
    EXPECT_LT(gelesen.size(), text.size());
    EXPECT_EQ(gelesen, text.substr(0, gelesen.size()));
    EXPECT_TRUE(datei.puffer().empty());
}

TEST(Vorauslesedatei, FruehesEndeLiestNichtWeiter) {
    TempOrdner ordner;
    const std::string pfad = ordner.datei("gross.cfg", grosserText(std::size_t{16} << 20));
    const Zaehlwacht wacht;
    {
        Vorauslesedatei datei(pfad);
        ASSERT_FALSE(datei.puffer().empty());
    }
    // Only the few pieces ahead were read, not the file (256 read steps), and
    // nothing reads once it is gone.
    const int gelesen = schritte;
    EXPECT_LT(gelesen, 128);
    EXPECT_EQ(schritte, gelesen);
}

}  // namespace
