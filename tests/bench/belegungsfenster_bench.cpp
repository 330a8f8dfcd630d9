// The key-bindings window over wolfconfig_mp.cfg of the window's largest size
// (the realistic mix of belegung_bench): how long its thread goes without
// handling events, and the most memory the program holds beside the file's
// size, while it opens the file, follows rewrites of it (a new file put in
// place, as the editor and a removal do, and in a burst), removes a key's
// binds (answered Yes through the scripted desktop) and follows other files
// coming and going in the folder. Offscreen; run by hand, not a test.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "fensterumgebung/umgebung.h"
#include "belegung/belegungsstand.h"
#include "belegung/fenster/belegungsfenster.h"
#include "platform/skript_plattform.h"
#include "speicherzaehler.h"

namespace fs = std::filesystem;

namespace {

// Writes a new file of the realistic mix beside the config, line by line,
// and renames it over the config, as the editor and a removal put a file in place.
void ersetze(const fs::path& ordner, std::size_t groesse, int runde) {
    const std::string zeilen[] = {
        "bind TAB \"+scores\"\n",           "bind ENTER \"+button2\"\n",      "bind SPACE \"+moveup\"\n",
        "bind a \"+moveleft\"\n",           "bind d \"+moveright\"\n",        "bind w \"+forward\"\n",
        "bind MOUSE1 \"+attack\"\n",        "bind MWHEELUP \"weapprev\"\n",   "seta cl_language \"2\"\n",
        "seta cg_drawFPS \"1\"\n",          "seta name \"Spieler\"\n",        "seta s_volume \"0.8\"\n",
        "\r\nbind \"k\" \"vstr primaertogk\"\r\n", "bind \"F5\" \"say_team Runde " + std::to_string(runde) + "\"\r\n",
    };
    const fs::path neu = ordner / "neu.tmp";
    {
        std::ofstream aus(neu, std::ios::binary);
        std::size_t geschrieben = 0;
        for (std::size_t i = 0; geschrieben < groesse; ++i) {
            const std::string& zeile = zeilen[(i * 5) % std::size(zeilen)];
            const std::size_t stueck = std::min(zeile.size(), groesse - geschrieben);
            aus.write(zeile.data(), static_cast<std::streamsize>(stueck));
            geschrieben += stueck;
        }
    }
    fs::rename(neu, ordner / "wolfconfig_mp.cfg");
}

// Handles events until the condition holds, at most `ms` long.
bool warte(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer dauer;
    dauer.start();
    while (!bedingung()) {
        if (dauer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the bench's own work on a thread of its own, so that only the
// window's work can stall the window's thread, and handles events meanwhile.
void nebenher(const std::function<void()>& arbeit) {
    std::atomic<bool> fertig = false;
    std::thread faden([&] {
        arbeit();
        fertig = true;
    });
    warte([&] { return fertig.load(); }, 600000);
    faden.join();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    const fs::path ordner = fs::temp_directory_path() / "quorvel_belegungsfenster_bench";
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const std::size_t groesse = kBelegungHoechstgroesse;
    ersetze(ordner, groesse, 0);

    Programmzustand zustand;
    zustand.Spielpfad = ordner.string() + "/";
    zustand.Catalogdatei = "Englisch.txt";
    zustand.Einstellungsordner = ordner;
    SkriptPlattform plattform;
    Fensterverwaltung fenster{plattform};
    Umgebung umgebung{zustand, plattform, fenster, [] { return std::vector<std::string>{}; }, {}};

    // The longest the window's thread went without handling its events: a
    // timer that should run every millisecond notes every gap between its runs.
    QElapsedTimer uhr;
    qint64 letzter = 0, stau = 0;
    QTimer takt;
    takt.setInterval(1);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const qint64 jetzt = uhr.elapsed();
        stau = std::max(stau, jetzt - letzter);
        letzter = jetzt;
    });
    const auto abschnitt = [&](const char* name, const std::function<void()>& schritt) {
        const std::size_t anfang = speicherzaehler::belegt;
        speicherzaehler::neueSpitze();
        stau = 0;
        uhr.start();
        letzter = 0;
        const qint64 beginn = uhr.elapsed();
        schritt();
        std::printf("%-34s %8lld ms %12lld ms %10.2f\n", name, static_cast<long long>(uhr.elapsed() - beginn),
                    static_cast<long long>(stau),
                    static_cast<double>(speicherzaehler::spitzeSeit(anfang)) / static_cast<double>(groesse));
    };
    takt.start();
    std::printf("file: %zu bytes\n%-34s %11s %15s %10s\n", groesse, "step", "wall", "longest stall", "memory");

    Belegungsfenster* f = nullptr;
    const auto bereit = [&] { return !f->laedt() && !f->entfernt(); };
    abschnitt("open and read", [&] {
        f = new Belegungsfenster(umgebung);
        plattform.zeigeNichtmodal(*f);
        warte(bereit, 60000);
    });
    const auto zeigt = [&](int runde) {
        const Bindeintrag* bind = f->stand().bindDer("F5");
        return bereit() && bind && bind->befehl == "say_team Runde " + std::to_string(runde);
    };
    abschnitt("20 rewrites, each shown", [&] {
        for (int runde = 1; runde <= 20; ++runde) {
            nebenher([&] { ersetze(ordner, groesse, runde); });
            warte([&] { return zeigt(runde); }, 60000);
        }
    });
    abschnitt("200 rewrites in a burst", [&] {
        nebenher([&] {
            for (int runde = 21; runde <= 220; ++runde) ersetze(ordner, groesse, runde);
        });
        warte([&] { return zeigt(220); }, 120000);
    });
    abschnitt("remove k (Yes)", [&] {
        f->waehleTaste("k");
        plattform.antworte({IDYES});
        f->entfernen_Click();
        warte([&] { return bereit() && !f->stand().bindDer("k"); }, 60000);
    });
    abschnitt("other files, 2 s", [&] {
        nebenher([&] {
            QElapsedTimer dauer;
            dauer.start();
            for (int i = 0; dauer.elapsed() < 2000; ++i) {
                std::ofstream(ordner / "wolfconfig_mp.cfg.quorvel-sperre") << i;
                fs::remove(ordner / "wolfconfig_mp.cfg.quorvel-sperre");
            }
        });
        warte(bereit, 60000);
    });
    std::printf("boxes shown: %zu\n", plattform.meldungen().size());
    delete f;
    fs::remove_all(ordner);
}
