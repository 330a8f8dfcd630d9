#include "spiel/spielordnersuche.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "grund/buchstaben.h"
#include "grund/textdatei.h"
#include "spiel/spieldateien.h"
#include "spiel/steambibliotheken.h"

namespace fs = std::filesystem;

namespace {

using Schritte = std::initializer_list<std::string_view>;

constexpr std::string_view kSpielname = "Return to Castle Wolfenstein";
// Steam's file that lists its libraries is a few kilobytes; more is no such file.
constexpr std::size_t kVdfHoechstens = 1 << 20;

std::string name(const fs::path& pfad) {
    const std::u8string text = pfad.filename().u8string();
    return {text.begin(), text.end()};
}

// A step matches a folder name whatever the letter case (Main and main,
// SteamApps and steamapps); a step that ends in * matches every name that
// begins with the rest ("Program Files*").
bool passt(std::string_view schritt, std::string_view ordnername) {
    if (!schritt.ends_with('*')) return gleichOhneGross(schritt, ordnername);
    schritt.remove_suffix(1);
    return gleichOhneGross(schritt, ordnername.substr(0, schritt.size()));
}

// The limits of one search.
struct Lauf {
    std::stop_token halt;
    std::chrono::steady_clock::time_point ende;
    bool vorbei() const { return halt.stop_requested() || std::chrono::steady_clock::now() > ende; }
};

bool istOrdner(const fs::path& pfad) {
    std::error_code ec;
    return !pfad.empty() && fs::is_directory(pfad, ec);
}

// Every folder below `basis` along the steps.
void folge(const Lauf& lauf, const fs::path& basis, const std::string_view* schritt, const std::string_view* ende,
           std::vector<fs::path>& treffer) {
    if (lauf.vorbei() || !istOrdner(basis)) return;
    if (schritt == ende) {
        treffer.push_back(basis);
        return;
    }
    std::error_code ec;
    std::vector<fs::path> passende;
    for (fs::directory_iterator it(basis, fs::directory_options::skip_permission_denied, ec), fertig;
         !ec && it != fertig && !lauf.vorbei(); it.increment(ec))
        if (passt(*schritt, name(it->path()))) passende.push_back(it->path());
    std::sort(passende.begin(), passende.end());
    for (const fs::path& pfad : passende) folge(lauf, pfad, schritt + 1, ende, treffer);
}

// Steam's list, read as far as such a file goes; a pipe or device in its
// place reads as nothing.
std::string lies(const fs::path& pfad) {
    Lesedatei datei(pfad);
    std::string text;
    for (std::string_view stueck = datei.puffer(); !stueck.empty() && text.size() < kVdfHoechstens;
         stueck = datei.puffer()) {
        text.append(stueck.substr(0, kVdfHoechstens - text.size()));
        datei.verbrauche(stueck.size());
    }
    return text;
}

// A folder named in Steam's list, read under the given root. Steam writes
// only absolute paths there; a relative one would depend on the folder the
// program was started in, and is passed over.
std::optional<fs::path> unterWurzel(const fs::path& wurzel, const std::string& utf8) {
    const fs::path pfad(std::u8string(utf8.begin(), utf8.end()));
    if (!pfad.has_root_directory()) return std::nullopt;
    if (wurzel.empty()) return pfad;
    return wurzel / pfad.relative_path();
}

class Suche {
public:
    Suche(const Suchorte& orte, const Lauf& lauf) : orte_(orte), lauf_(lauf) {}

    std::vector<fs::path> ergebnis() {
        if (!orte_.heim.empty()) linux();
        windows();
        // Folders that already hold the game's configuration or the player's
        // autoexec.cfg come first.
        std::stable_partition(gefunden_.begin(), gefunden_.end(), [](const fs::path& ordner) {
            std::error_code ec;
            return fs::exists(ordner / kWolfconfig, ec) || fs::exists(ordner / kAutoexec, ec);
        });
        return std::move(gefunden_);
    }

private:
    // Every folder below `basis` along the steps.
    std::vector<fs::path> unter(const fs::path& basis, Schritte schritte) const {
        std::vector<fs::path> treffer;
        folge(lauf_, basis, schritte.begin(), schritte.end(), treffer);
        return treffer;
    }

    void linux() {
        const fs::path& heim = orte_.heim;
        // The open-source port: its own folder, or the XDG data folder in builds that follow those rules.
        nimm(unter(heim, {".wolf", "main"}));
        nimm(unter(orte_.xdgDaten.empty() ? heim / ".local" / "share" : orte_.xdgDaten, {"iortcw", "main"}));
        // Steam, installed natively, as Flatpak or as Snap.
        for (const fs::path& steam : {heim / ".steam" / "steam", heim / ".steam" / "root", heim / ".local" / "share" / "Steam",
                                      heim / ".var" / "app" / "com.valvesoftware.Steam" / ".local" / "share" / "Steam",
                                      heim / "snap" / "steam" / "common" / ".local" / "share" / "Steam"})
            steamordner(steam);
        // Wine's own prefix, Lutris' games (each folder a prefix) and Heroic's prefixes and GOG installs.
        weinprefix(heim / ".wine");
        for (const fs::path& prefix : unter(heim, {"Games", "*"})) weinprefix(prefix);
        for (const fs::path& prefix : unter(heim, {"Games", "Heroic", "Prefixes", "*"})) weinprefix(prefix);
        nimm(unter(heim, {"Games", "Heroic", kSpielname, "Main"}));
    }

    void windows() {
        if (istOrdner(orte_.dokumente)) nimm(unter(orte_.dokumente, {"RTCW", "main"}));
        for (const fs::path& ordner : orte_.installiert) nimm(unter(ordner, {"Main"}));
        for (const fs::path& steam : orte_.steam) steamordner(steam);
        windowsordner(orte_.programmordner, orte_.laufwerk);
    }

    // A Steam installation: its own library and every library its list names.
    void steamordner(const fs::path& steam) {
        if (!istOrdner(steam)) return;
        bibliothek(steam);
        // Steam keeps the list in steamapps, newer versions a copy in config.
        for (const std::string_view liste : {"steamapps", "config"})
            for (const fs::path& ordner : unter(steam, {liste}))
                for (const std::string& bibliotheksordner : Steambibliotheken(lies(ordner / "libraryfolders.vdf")))
                    if (const auto pfad = unterWurzel(orte_.wurzel, bibliotheksordner)) bibliothek(*pfad);
    }

    // One Steam library: the game (app 9010), and Proton's prefix for it.
    void bibliothek(const fs::path& ordner) {
        if (!istOrdner(ordner) || !bibliotheken_.insert(eindeutig(ordner)).second) return;
        nimm(unter(ordner, {"steamapps", "common", kSpielname, "Main"}));
        for (const fs::path& prefix : unter(ordner, {"steamapps", "compatdata", "9010", "pfx"})) weinprefix(prefix);
    }

    // A Wine prefix holds a Windows drive C: in drive_c.
    void weinprefix(const fs::path& prefix) {
        for (const fs::path& laufwerk : unter(prefix, {"drive_c"})) {
            for (const std::string_view dokumente : {"Documents", "My Documents"})
                nimm(unter(laufwerk, {"users", "*", dokumente, "RTCW", "main"}));
            windowsordner(unter(laufwerk, {"Program Files*"}), laufwerk);
        }
    }

    // Where installers put the game on a Windows drive: the game's setup,
    // GOG's installer and Galaxy, and Steam for Windows.
    void windowsordner(const std::vector<fs::path>& programmordner, const fs::path& laufwerk) {
        for (const fs::path& ordner : programmordner) {
            nimm(unter(ordner, {kSpielname, "Main"}));
            nimm(unter(ordner, {"GOG Galaxy", "Games", kSpielname, "Main"}));
            for (const fs::path& steam : unter(ordner, {"Steam"})) bibliothek(steam);
        }
        if (istOrdner(laufwerk)) nimm(unter(laufwerk, {"GOG Games", kSpielname, "Main"}));
    }

    static fs::path eindeutig(const fs::path& ordner) {
        std::error_code ec;
        fs::path echt = fs::canonical(ordner, ec);
        return ec ? ordner : echt;
    }

    void nimm(const std::vector<fs::path>& ordner) {
        for (const fs::path& pfad : ordner)
            if (gesehen_.insert(eindeutig(pfad)).second) gefunden_.push_back(pfad);
    }

    const Suchorte& orte_;
    const Lauf& lauf_;
    std::vector<fs::path> gefunden_;
    std::set<fs::path> gesehen_;
    std::set<fs::path> bibliotheken_;
};

}  // namespace

std::vector<fs::path> Spielordnersuche(const Suchorte& orte, const Suchgrenzen& grenzen) {
    const Lauf lauf{grenzen.halt, std::chrono::steady_clock::now() + grenzen.hoechstens};
    return Suche(orte, lauf).ergebnis();
}
