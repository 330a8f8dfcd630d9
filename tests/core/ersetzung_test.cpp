// Replacing files: the mode, owner and group of a replaced file stay; a file
// the player protected against writing is never written; the new content is
// written beside the file under a name nobody can have planted anything at;
// a set of files is put in place together or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "grund/aufraeumen.h"
#include "grund/dateitausch.h"
#include "grund/ersetzung.h"
#include "grund/hilfsdateien.h"
#include "grund/textdatei.h"
#include "testdateien.h"

#include "programm/zusatztexte.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;

// The names in the folder, so that nothing left behind goes unnoticed.
std::set<std::string> namen(const TempOrdner& ordner) {
    std::set<std::string> liste;
    for (const auto& eintrag : fs::directory_iterator(ordner.wurzel())) liste.insert(eintrag.path().filename().string());
    return liste;
}

fs::perms rechte(const std::string& pfad) { return fs::status(pfad).permissions(); }

// What Windows does not have: its files carry no owner, group or umask of the
// kind these tests check, and a link needs rights an ordinary user lacks.
constexpr const char* kOhneModus = "Windows files have no POSIX owner, group or umask";
constexpr const char* kOhneLinks = "symbolic links on Windows need rights an ordinary user lacks";

TEST(Ersetzen, BehaeltDieRechteDerDatei) {
    using P = fs::perms;
#ifdef _WIN32
    const P modi[] = {P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read | P::others_write};
#else
    const P modi[] = {P::owner_read | P::owner_write, P::owner_read | P::owner_write | P::group_read,
                      P::owner_all | P::group_read | P::others_read, P::owner_write | P::owner_read | P::others_write};
#endif
    for (const P modus : modi) {
        TempOrdner ordner;
        const std::string pfad = ordner.datei("wolfconfig_mp.cfg", "alt");
        fs::permissions(pfad, modus);
        const fs::perms vorher = rechte(pfad);  // on Windows only the write bit is kept
        ASSERT_FALSE(ersetzen(pfad, "neu"));
        EXPECT_EQ(lies(pfad), "neu");
        EXPECT_EQ(rechte(pfad), vorher) << static_cast<int>(modus);
        EXPECT_EQ(namen(ordner), std::set<std::string>{"wolfconfig_mp.cfg"});
    }
}

TEST(Ersetzen, NeueDateiBekommtDenUeblichenModus) {
#ifdef _WIN32
    GTEST_SKIP() << kOhneModus;
#else
    const mode_t maske = ::umask(022);
    TempOrdner ordner;
    const std::string pfad = ordner.pfad("neu.cfg");
    ASSERT_FALSE(ersetzen(pfad, "x"));
    ::umask(maske);
    EXPECT_EQ(rechte(pfad), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
#endif
}

// Owner and group pass to the new file; root may give both away, another
// user keeps at least the group where it is one of theirs.
TEST(Ersetzen, BehaeltBesitzerUndGruppe) {
#ifdef _WIN32
    GTEST_SKIP() << kOhneModus;
#else
    TempOrdner ordner;
    const std::string pfad = ordner.datei("autoexec.cfg", "alt");
    struct stat vorher {};
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(pfad.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::stat(pfad.c_str(), &vorher), 0);
    ASSERT_FALSE(ersetzen(pfad, "neu"));
    struct stat nachher {};
    ASSERT_EQ(::stat(pfad.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_uid, vorher.st_uid);
    EXPECT_EQ(nachher.st_gid, vorher.st_gid);
#endif
}

// Every way the program writes a file refuses one that the player made
// read-only, naming it; its bytes and its mode stay. This must hold for an
// ordinary user and for root, who could write it anyway.
TEST(Schreibschutz, GeschuetzteDateiWirdNieGeschrieben) {
    struct Weg {
        const char* name;
        std::function<std::optional<Dateifehler>(const std::string&)> schreibe;
    };
    const Weg wege[] = {
        {"replace", [](const std::string& p) { return ersetzen(p, "neu"); }},
        {"append", [](const std::string& p) { return anhaengen(p, "neu"); }},
        {"set", [](const std::string& p) {
             Ersetzungssatz satz;
             auto fehler = satz.vorbereiten(p, "neu");
             return fehler ? fehler : satz.einsetzen();
         }},
    };
    // Windows knows one way: the read-only attribute.
    const fs::perms schutzmodi[] = {
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
#ifndef _WIN32
        fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write,
#endif
    };
    for (const Weg& weg : wege) {
        for (const fs::perms modus : schutzmodi) {
            SCOPED_TRACE(weg.name);
            TempOrdner ordner;
            const std::string pfad = ordner.datei("wolfconfig_mp.cfg", "alt");
            fs::permissions(pfad, modus);
            const fs::perms vorher = rechte(pfad);
            const auto fehler = weg.schreibe(pfad);
            ASSERT_TRUE(fehler);
            EXPECT_EQ(fehler->pfad, pfad);
            EXPECT_EQ(fehler->grund, std::generic_category().message(EACCES));
            EXPECT_EQ(lies(pfad), "alt");
            EXPECT_EQ(rechte(pfad), vorher);
            EXPECT_EQ(namen(ordner), std::set<std::string>{"wolfconfig_mp.cfg"});
        }
    }
}

// The player's link stays a link; the file it points to gets the new content
// and keeps its mode.
TEST(Ersetzen, LinkDesSpielersBleibt) {
#ifdef _WIN32
    GTEST_SKIP() << kOhneLinks;
#endif
    TempOrdner ordner;
    const std::string echt = ordner.datei("echt.cfg", "alt");
    fs::permissions(echt, fs::perms::owner_read | fs::perms::owner_write);
    const std::string link = ordner.pfad("wolfconfig_mp.cfg");
    fs::create_symlink(echt, link);
    ASSERT_FALSE(ersetzen(link, "neu"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(lies(echt), "neu");
    EXPECT_EQ(rechte(echt), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(namen(ordner), (std::set<std::string>{"echt.cfg", "wolfconfig_mp.cfg"}));
}

// A link planted where the program once put its temporary file, pointing at
// another file of the player: that file stays as it was, the game file gets
// the new bytes and stays a file of its own.
TEST(Ersetzen, GepflanzterLinkWirdNichtBefolgt) {
#ifdef _WIN32
    GTEST_SKIP() << kOhneLinks;
#endif
    TempOrdner ordner;
    const std::string anderes = ordner.datei("anderes.txt", "meins");
    const std::string pfad = ordner.datei("wolfconfig_mp.cfg", "alt");
    fs::create_symlink(anderes, pfad + ".quorvel-neu");
    ASSERT_FALSE(ersetzen(pfad, "neu"));
    EXPECT_EQ(lies(anderes), "meins");
    EXPECT_FALSE(fs::is_symlink(pfad));
    EXPECT_EQ(lies(pfad), "neu");
}

TEST(Ersetzen, NameDerNeuenDateiIstNichtVorherzusagen) {
    TempOrdner ordner;
    const fs::path ziel = ordner.wurzel() / "bindnam.cfg";
    std::set<fs::path> gesehen;
    for (int i = 0; i < 1000; ++i) {
        const fs::path name = hilfsname(ziel, Hilfsart::Neu, zufallszahl());
        EXPECT_EQ(name.parent_path(), ziel.parent_path());
        EXPECT_EQ(name.filename().string().rfind("bindnam.cfg.quorvel-neu-", 0), 0u) << name;
        gesehen.insert(name);
    }
    EXPECT_EQ(gesehen.size(), 1000u);
}

// Three files, one of them new: all of them change, or none does.
struct Satz : ::testing::Test {
    Satz() {
        ordner.datei("a.cfg", "alt a");
        ordner.datei("b.cfg", "alt b");
    }
    void bereite(Ersetzungssatz& satz) {
        for (const char* name : {"a.cfg", "b.cfg", "c.cfg"})
            ASSERT_FALSE(satz.vorbereiten(ordner.pfad(name), std::string("neu ") + name[0]));
    }
    void wieVorher() {
        EXPECT_EQ(lies(ordner.pfad("a.cfg")), "alt a");
        EXPECT_EQ(lies(ordner.pfad("b.cfg")), "alt b");
        EXPECT_FALSE(gibtEs(ordner.pfad("c.cfg")));
    }
    TempOrdner ordner;
};

TEST_F(Satz, AllesWirdGemeinsamEingesetzt) {
    Ersetzungssatz satz;
    bereite(satz);
    wieVorher();  // nothing changes before all are in place
    ASSERT_FALSE(satz.einsetzen());
    EXPECT_EQ(lies(ordner.pfad("a.cfg")), "neu a");
    EXPECT_EQ(lies(ordner.pfad("b.cfg")), "neu b");
    EXPECT_EQ(lies(ordner.pfad("c.cfg")), "neu c");
    EXPECT_EQ(namen(ordner), (std::set<std::string>{"a.cfg", "b.cfg", "c.cfg"}));
}

TEST_F(Satz, OhneEinsetzenBleibtNichtsZurueck) {
    {
        Ersetzungssatz satz;
        bereite(satz);
    }
    wieVorher();
    EXPECT_EQ(namen(ordner), (std::set<std::string>{"a.cfg", "b.cfg"}));
}

// The second file cannot take its place: the first, already in place, is put
// back. Once b is a folder by then, once its new content has vanished.
TEST_F(Satz, FehlerInDerMitteStelltAllesWiederHer) {
    struct Fall {
        const char* name;
        std::function<void()> stoere;
        int grund;
    };
    const Fall faelle[] = {
        {"folder", [this] {
             fs::remove(ordner.pfad("b.cfg"));
             fs::create_directory(ordner.pfad("b.cfg"));
         }, EISDIR},
        {"vanished", [this] {
             for (const auto& eintrag : fs::directory_iterator(ordner.wurzel()))
                 if (eintrag.path().filename().string().rfind("b.cfg.", 0) == 0) fs::remove(eintrag.path());
         }, ENOENT},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(ordner.pfad("b.cfg"));
        ordner.datei("b.cfg", "alt b");
        std::optional<Dateifehler> fehler;
        {
            Ersetzungssatz satz;
            bereite(satz);
            fall.stoere();
            fehler = satz.einsetzen();
        }
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->pfad, ordner.pfad("b.cfg"));
        EXPECT_EQ(fehler->grund, std::generic_category().message(fall.grund));
        EXPECT_EQ(lies(ordner.pfad("a.cfg")), "alt a");
        if (fall.grund == ENOENT) {
            EXPECT_EQ(lies(ordner.pfad("b.cfg")), "alt b");
        }
        EXPECT_FALSE(gibtEs(ordner.pfad("c.cfg")));
        EXPECT_EQ(namen(ordner), (std::set<std::string>{"a.cfg", "b.cfg"})) << "something was left behind";
    }
}

TEST_F(Satz, GeschuetzteDateiInDerMitteHaeltAlleAuf) {
    fs::permissions(ordner.pfad("b.cfg"), fs::perms::owner_read);
    {
        Ersetzungssatz satz;
        ASSERT_FALSE(satz.vorbereiten(ordner.pfad("a.cfg"), "neu a"));
        const auto fehler = satz.vorbereiten(ordner.pfad("b.cfg"), "neu b");
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->pfad, ordner.pfad("b.cfg"));
        EXPECT_EQ(fehler->grund, std::generic_category().message(EACCES));
    }
    wieVorher();
    EXPECT_EQ(namen(ordner), (std::set<std::string>{"a.cfg", "b.cfg"}));
}

}  // namespace

namespace {

// A file with a second name (a hard link): both names see the new text, and
// it stays one file with its mode.
TEST(Ersetzen, HartVerlinkteDateiBehaeltAlleNamen) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows replaces the file as a whole; its hard links keep the old text";
#else
    TempOrdner ordner;
    const std::string pfad = ordner.datei("wolfconfig_mp.cfg", "alt");
    fs::create_hard_link(pfad, ordner.pfad("zweiter.cfg"));
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::owner_write);
    for (const std::string& bytes : {std::string("neu und l\xE4nger"), std::string("k")}) {
        ASSERT_FALSE(ersetzen(pfad, bytes));
        EXPECT_EQ(lies(pfad), bytes);
        EXPECT_EQ(lies(ordner.pfad("zweiter.cfg")), bytes);
    }
    EXPECT_EQ(fs::hard_link_count(pfad), 2u);
    EXPECT_EQ(rechte(pfad), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(namen(ordner), (std::set<std::string>{"wolfconfig_mp.cfg", "zweiter.cfg"}));
#endif
}

// When putting the files back fails too (here: the disk is full for their
// old texts, which are longer), the failure names every file that kept its
// new text and where its old text lies, and the box never claims nothing
// changed. The set's note stays, and the next start puts both back.
TEST_F(Satz, MisslungenesZuruecksetzenNenntJedeDatei) {
#ifndef __linux__
    GTEST_SKIP() << "only Linux limits the size of a process's files";
#else
    const std::string alt(4096, 'a');
    // Name files, which the repair knows as the program's own.
    for (const char* nummer : {"1", "3"}) {
        ordner.datei(std::string("bindnam") + nummer + ".cfg", alt);
        fs::create_hard_link(ordner.pfad(std::string("bindnam") + nummer + ".cfg"),
                             ordner.pfad(std::string("zweit") + nummer + ".cfg"));
    }
    ordner.datei("bindnam2.cfg", "alt b");
    const pid_t kind = fork();
    if (kind == 0) {
        Ersetzungssatz satz;
        if (satz.vorbereiten(ordner.pfad("bindnam1.cfg"), "neu a") || satz.vorbereiten(ordner.pfad("bindnam3.cfg"), "neu d") ||
            satz.vorbereiten(ordner.pfad("bindnam2.cfg"), "neu b"))
            _exit(2);
        for (const auto& eintrag : fs::directory_iterator(ordner.wurzel()))
            if (eintrag.path().filename().string().rfind("bindnam2.cfg.quorvel-neu-", 0) == 0) fs::remove(eintrag.path());
        signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &grenze) != 0) _exit(3);
        const auto fehler = satz.einsetzen();
        if (!fehler || fehler->pfad != ordner.pfad("bindnam2.cfg") || fehler->nichtZurueck.size() != 2) _exit(4);
        if (fehler->nichtZurueck[0].datei != ordner.pfad("bindnam1.cfg") || fehler->nichtZurueck[1].datei != ordner.pfad("bindnam3.cfg"))
            _exit(5);
        for (const NichtZurueckgesetzt& datei : fehler->nichtZurueck)
            if (lies(datei.altLiegt) != alt) _exit(6);
        const Meldung box = schreibfehlerMeldung(*fehler, "Englisch.txt", Zusatztext::NamensdateienAlt);
        for (const NichtZurueckgesetzt& datei : fehler->nichtZurueck)
            if (box.text.find(datei.datei) == std::string::npos || box.text.find(datei.altLiegt) == std::string::npos)
                _exit(7);
        if (box.text.find("none of") != std::string::npos) _exit(8);
        _exit(0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    for (const char* name : {"bindnam1.cfg", "zweit1.cfg"}) EXPECT_EQ(lies(ordner.pfad(name)), "neu a");
    for (const char* name : {"bindnam3.cfg", "zweit3.cfg"}) EXPECT_EQ(lies(ordner.pfad(name)), "neu d");
    EXPECT_EQ(lies(ordner.pfad("bindnam2.cfg")), "alt b");

    const std::vector<Aufraeumschritt> schritte = Aufraeumen(ordner.wurzel());
    ASSERT_EQ(schritte.size(), 2u);
    EXPECT_EQ(schritte[0].art, Aufraeumschritt::Art::Zurueckgelegt);
    EXPECT_EQ(schritte[0].datei, ordner.pfad("bindnam3.cfg"));
    EXPECT_EQ(schritte[1].datei, ordner.pfad("bindnam1.cfg"));
    for (const char* name : {"bindnam1.cfg", "zweit1.cfg", "bindnam3.cfg", "zweit3.cfg"}) EXPECT_EQ(lies(ordner.pfad(name)), alt) << name;
    EXPECT_EQ(lies(ordner.pfad("bindnam2.cfg")), "alt b");
    EXPECT_EQ(namen(ordner), (std::set<std::string>{"a.cfg", "b.cfg", "bindnam1.cfg", "zweit1.cfg", "bindnam2.cfg", "bindnam3.cfg", "zweit3.cfg"}));
#endif
}

}  // namespace
