// What stands in a file's place besides a plain file: a pipe or a device
// (never opened so that the program waits, never written), a link (followed
// only to a file of the link's own owner), and what a replaced file carries
// besides its mode: its access control list and extended attributes, and the
// owner of the folder for a file that root creates.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "grund/ersetzung.h"
#include "grund/textdatei.h"
#include "testdateien.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/xattr.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
struct Weg {
    const char* name;
    std::function<std::optional<Dateifehler>(const std::string&)> schreibe;
};

const Weg kWege[] = {
    {"read",
     [](const std::string& p) {
         Lesedatei datei(p);
         while (datei.Zeilelesen()) {
         }
         return datei.fehler();
     }},
    {"append", [](const std::string& p) { return anhaengen(p, "neu\r\n"); }},
    {"replace", [](const std::string& p) { return ersetzen(p, "neu\r\n"); }},
    {"set",
     [](const std::string& p) {
         Ersetzungssatz satz;
         auto fehler = satz.vorbereiten(p, "neu\r\n");
         return fehler ? fehler : satz.einsetzen();
     }},
};

// Runs the way on the file; a way that does not come back within the limit
// is freed by opening the pipe from its other end, and fails.
std::optional<Dateifehler> ohneWarten(const Weg& weg, const std::string& pfad) {
    auto ergebnis = std::async(std::launch::async, weg.schreibe, pfad);
    if (ergebnis.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int gegenstelle = ::open(pfad.c_str(), O_RDWR | O_NONBLOCK);
        ADD_FAILURE() << weg.name << " waited on " << pfad;
        auto fehler = ergebnis.get();
        if (gegenstelle >= 0) ::close(gegenstelle);
        return fehler;
    }
    return ergebnis.get();
}
#endif

// A pipe in place of a file (also one the player linked to): every way
// returns at once with its reason, and the pipe stays a pipe.
TEST(Sonderdatei, PipeWirdWederGeoeffnetNochErsetzt) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in its folders";
#else
    for (const bool verlinkt : {false, true}) {
        for (const Weg& weg : kWege) {
            TempOrdner ordner;
            const std::string pipe = ordner.pfad(verlinkt ? "pipe" : "wolfconfig_mp.cfg");
            ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
            const std::string pfad = ordner.pfad("wolfconfig_mp.cfg");
            if (verlinkt) fs::create_symlink(pipe, pfad);
            const auto fehler = ohneWarten(weg, pfad);
            ASSERT_TRUE(fehler) << weg.name;
            EXPECT_EQ(fehler->pfad, pfad) << weg.name;
            EXPECT_EQ(fehler->grund, kKeineDatei) << weg.name;
            EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo) << weg.name;
        }
    }
#endif
}

// A device behind a link is never written: /dev/null belongs to root, so the
// link of an ordinary user is not followed, and root's own finds no file.
TEST(Sonderdatei, GeraetHinterLinkWirdNichtGeschrieben) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows devices are no files in a folder";
#else
    for (const Weg& weg : kWege) {
        TempOrdner ordner;
        const std::string pfad = ordner.pfad("wolfconfig_mp.cfg");
        fs::create_symlink("/dev/null", pfad);
        const auto fehler = ohneWarten(weg, pfad);
        ASSERT_TRUE(fehler) << weg.name;
        if (::geteuid() == 0) {
            EXPECT_EQ(fehler->grund, kKeineDatei) << weg.name;
        }
        EXPECT_TRUE(fs::is_symlink(pfad)) << weg.name;
        EXPECT_TRUE(fs::is_character_file("/dev/null")) << weg.name;
    }
#endif
}

// A link that leads to a file of another owner, or to no file, is not
// followed: nothing is written or created; the player's own link works.
TEST(Links, NurZumEigenenZiel) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links on Windows need rights an ordinary user lacks";
#else
    for (const Weg& weg : kWege) {
        if (weg.name == std::string_view("read")) continue;
        TempOrdner ordner;
        TempOrdner anderswo;
        // Dangling: the link's target would be created in another folder.
        const std::string ins = anderswo.pfad("neu.cfg");
        const std::string pfad = ordner.pfad("wolfconfig_mp.cfg");
        fs::create_symlink(ins, pfad);
        auto fehler = weg.schreibe(pfad);
        ASSERT_TRUE(fehler) << weg.name;
        EXPECT_EQ(fehler->pfad, pfad);
        EXPECT_EQ(fehler->grund, kFremderLink) << weg.name;
        EXPECT_FALSE(fs::exists(ins)) << weg.name;

        // Another owner's link to this user's file (only root can make one).
        const std::string ziel = anderswo.datei("echt.cfg", "alt\r\n");
        fs::remove(pfad);
        fs::create_symlink(ziel, pfad);
        if (::geteuid() == 0) {
            ASSERT_EQ(::lchown(pfad.c_str(), 65534, 65534), 0);
            fehler = weg.schreibe(pfad);
            ASSERT_TRUE(fehler) << weg.name;
            EXPECT_EQ(fehler->grund, kFremderLink) << weg.name;
            EXPECT_EQ(lies(ziel), "alt\r\n") << weg.name;
            ASSERT_EQ(::lchown(pfad.c_str(), 0, 0), 0);
        }
        // The player's own link to their own file.
        EXPECT_FALSE(weg.schreibe(pfad)) << weg.name;
        EXPECT_NE(lies(ziel).find("neu\r\n"), std::string::npos) << weg.name;
        EXPECT_TRUE(fs::is_symlink(pfad)) << weg.name;
    }
#endif
}

#ifdef __linux__
// An access control list as the system keeps it in system.posix_acl_access:
// a version, then tag, permissions and id of each entry.
std::string acl(std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> eintraege) {
    std::string bytes;
    const auto haenge = [&bytes](auto wert) { bytes.append(reinterpret_cast<const char*>(&wert), sizeof wert); };
    haenge(std::uint32_t{2});
    for (const auto& [art, rechte, id] : eintraege) {
        haenge(art);
        haenge(rechte);
        haenge(id);
    }
    return bytes;
}

std::string attribut(const std::string& pfad, const char* name) {
    std::string wert(4096, '\0');
    const ssize_t n = ::getxattr(pfad.c_str(), name, wert.data(), wert.size());
    return n < 0 ? std::string() : wert.substr(0, static_cast<std::size_t>(n));
}
#endif

// The replaced file keeps the list that lets one more user write it (and the
// group no more than before), and the player's own attributes.
TEST(Ersetzen, BehaeltZugriffslisteUndAttribute) {
#ifndef __linux__
    GTEST_SKIP() << "access control lists are kept as extended attributes on Linux only";
#else
    TempOrdner ordner;
    const std::string pfad = ordner.datei("wolfconfig_mp.cfg", "alt");
    ::chmod(pfad.c_str(), 0640);
    // owner rw, user 1 rw, group r, mask rw, others nothing
    const std::string liste = acl({{0x01, 6, 0xFFFFFFFF}, {0x02, 6, 1}, {0x04, 4, 0xFFFFFFFF},
                                   {0x10, 6, 0xFFFFFFFF}, {0x20, 0, 0xFFFFFFFF}});
    if (::setxattr(pfad.c_str(), "system.posix_acl_access", liste.data(), liste.size(), 0) != 0 ||
        ::setxattr(pfad.c_str(), "user.quorvel", "wert", 4, 0) != 0)
        GTEST_SKIP() << "this file system keeps no access control lists or user attributes";
    struct stat vorher {};
    ASSERT_EQ(::stat(pfad.c_str(), &vorher), 0);

    ASSERT_FALSE(ersetzen(pfad, "neu"));
    EXPECT_EQ(lies(pfad), "neu");
    struct stat nachher {};
    ASSERT_EQ(::stat(pfad.c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(attribut(pfad, "system.posix_acl_access"), liste);
    EXPECT_EQ(attribut(pfad, "user.quorvel"), "wert");
#endif
}

// Run as root in a player's folder, what the program creates there belongs
// to the player, so that their own runs may write it later.
TEST(Eigentuemer, NeueDateiGehoertDemOrdner) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX owner";
#else
    if (::geteuid() != 0) GTEST_SKIP() << "only root creates files for another user";
    TempOrdner ordner;
    ASSERT_EQ(::chown(ordner.wurzel().c_str(), 65534, 65534), 0);
    ASSERT_FALSE(ersetzen(ordner.pfad("bindnam1.cfg"), "x"));
    ASSERT_FALSE(anhaengen(ordner.pfad("autoexec.cfg"), "x"));
    for (const char* name : {"bindnam1.cfg", "autoexec.cfg"}) {
        struct stat angaben {};
        ASSERT_EQ(::stat(ordner.pfad(name).c_str(), &angaben), 0);
        EXPECT_EQ(angaben.st_uid, 65534u) << name;
        EXPECT_EQ(angaben.st_gid, 65534u) << name;
    }
#endif
}

}  // namespace
