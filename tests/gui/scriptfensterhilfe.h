#pragma once
// The script windows under test: a game directory, the state with a catalog
// whose lines read "L<number>", the scripted desktop, and the windows opened
// as the start window opens them.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>
#include <set>

#include "core/scripthilfe.h"
#include "platform/qt/qtfensterkern.h"
#include "platform/qt/qttext.h"
#include "platform/skript_plattform.h"
#include "fensterumgebung/umgebung.h"

struct Scriptfensterumgebung : Scriptordner {
    ~Scriptfensterumgebung() {
        for (const Fensterwache& f : offen) delete f.get();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class F>
    F& oeffne() {
        auto* f = new F(umgebung);
        offen.push_back(f->wache());
        plattform.zeigeNichtmodal(*f);
        return *f;
    }

    // Whether the window is gone, its unload done.
    static bool entladen(const Fensterwache& fenster) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !fenster;
    }

    const std::vector<Meldung>& meldungen() const { return plattform.meldungen(); }

    // Every file of the game directory with its bytes.
    std::map<std::string, std::string> dateien() const {
        std::map<std::string, std::string> inhalt;
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner.wurzel()))
            inhalt[eintrag.path().filename().string()] =
                eintrag.is_regular_file() ? lies(eintrag.path().string()) : "<folder>";
        return inhalt;
    }

    // Makes the game directory and its files read-only. Where that does not
    // stop writes (tests may run as root), the game directory becomes a path
    // below a regular file, which nobody can write into.
    void sperreSpielordner() {
        namespace fs = std::filesystem;
        for (const auto& eintrag : fs::directory_iterator(ordner.wurzel()))
            fs::permissions(eintrag.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(ordner.wurzel(), fs::perms::owner_read | fs::perms::owner_exec);
        const fs::path probe = ordner.wurzel() / "probe";
        if (std::FILE* datei = std::fopen(probe.c_str(), "w")) {
            std::fclose(datei);
            fs::remove(probe);
            zustand.Spielpfad = ordner.pfad("wolfconfig_mp.cfg") + kTrenner;
            if (!fs::is_regular_file(ordner.pfad("wolfconfig_mp.cfg")))
                throw std::logic_error("a locked game directory needs a wolfconfig_mp.cfg");
        }
    }

    SkriptPlattform plattform;
    Fensterverwaltung fenster{plattform};
    std::vector<std::string> laufend;  // the programs running on the machine; a test may start the game here
    Umgebung umgebung{zustand, plattform, fenster, [this] { return laufend; }, {}};
    std::vector<Fensterwache> offen;
};

// The controls in the order the focus takes them, from the first one on.
inline std::vector<QWidget*> tabfolge(const std::vector<QWidget*>& controls) {
    const std::set<QWidget*> gesucht(controls.begin(), controls.end());
    std::vector<QWidget*> folge;
    QWidget* w = controls.front();
    do {
        if (gesucht.count(w)) folge.push_back(w);
        w = w->nextInFocusChain();
    } while (w != controls.front() && folge.size() < controls.size());
    return folge;
}

// The widgets of a window's controls, for Qt's events and the focus chain.
inline std::vector<QWidget*> widgets(std::initializer_list<const Steuerelement*> controls) {
    std::vector<QWidget*> liste;
    for (const Steuerelement* control : controls) liste.push_back(qtElement(*control));
    return liste;
}

// A text box's Qt control: for texts that Windows-1252 cannot hold.
inline QLineEdit* zeile(const Textfeld* feld) { return qobject_cast<QLineEdit*>(qtElement(*feld)); }

inline bool istStandardknopf(const Knopf* knopf) { return qobject_cast<QPushButton*>(qtElement(*knopf))->isDefault(); }

// A design-time text of this source (UTF-8) as the windows hold it: Windows-1252.
inline std::string cp1252(const char* utf8) { return cp1252text(QString::fromUtf8(utf8)).bytes; }

inline bool festeGroesse(const QWidget& fenster) { return fenster.minimumSize() == fenster.maximumSize(); }

inline bool mitMinMax(const QWidget& fenster) {
    return fenster.windowFlags().testFlag(Qt::WindowMinimizeButtonHint) &&
           fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}

inline Meldung tasteFehltMitTitel() {
    Meldung m = kTasteFehlt;
    m.titel = "L43";
    return m;
}
