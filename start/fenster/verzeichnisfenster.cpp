/*
 * Lets the player browse drives, folders and .cfg files to pick a game folder, while a background
 * thread searches for game folders. The constructor fills the drive list with a search note and
 * the roots, shows the current directory and starts the search. The result comes back on the GUI
 * thread through gefunden, which puts the found folders at the top of the drive list. zeigeOrdner
 * refills both lists for a folder and keeps the drive list in step through zeigeLaufwerk. OK_Click
 * checks the choice and emits ordnerGewaehlt before unloading.
 */
#include "start/fenster/verzeichnisfenster.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <set>

#include "spiel/autoexecanlegen.h"
#include "spiel/spielordnersuche.h"
#include "spiel/spielpfadwahl.h"
#include "programm/zusatztexte.h"
#include "fensterumgebung/umgebung.h"

namespace {

// Dir's items show indented names, so each one keeps its full path under this role.
constexpr int kPfadRolle = Qt::UserRole;

// Roots of the file systems a player can keep a game on: the drives on
// Windows, the root and the mounted volumes elsewhere, without the kernel's
// own pseudo file systems.
QStringList laufwerke() {
    static const std::set<QByteArray> pseudo = {"proc",  "sysfs",   "devtmpfs", "devpts",   "cgroup",
                                                "cgroup2", "securityfs", "pstore", "bpf",    "tracefs",
                                                "debugfs", "mqueue",  "hugetlbfs", "fusectl", "configfs",
                                                "autofs",  "binfmt_misc", "rpc_pipefs", "nsfs", "efivarfs"};
    // A set, because a drive and a mounted volume can give the same root, and so that the list
    // comes out sorted.
    std::set<QString> wurzeln;
    for (const QFileInfo& laufwerk : QDir::drives()) wurzeln.insert(laufwerk.absolutePath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !pseudo.count(volume.fileSystemType()))
            wurzeln.insert(volume.rootPath());
    return {wurzeln.begin(), wurzeln.end()};
}

QString qpfad(const std::filesystem::path& pfad) {
#ifdef _WIN32
    // On Windows the native path is wide; elsewhere its bytes are decoded in the local file name
    // encoding.
    return QString::fromStdWString(pfad.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(pfad.native()));
#endif
}

}  // namespace

Verzeichnisfenster::Verzeichnisfenster(Umgebung& umgebung)
    : Qtfenster(umgebung.plattform, {.taskleiste = false}), umgebung_(umgebung) {
    setWindowTitle(QStringLiteral("Wolfenstein/main-Verzeichnis suchen"));
    setzeClientgroesse(5835, 4710);

    Datei = new QGroupBox(QStringLiteral("Suchen sie ihre autoexec.cfg-Datei im Wolfensteinverz. heraus"), this);
    Datei->setFont(windowsSchrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    platziere(Datei, 120, 120, 5535, 3975);
    Drive = new QComboBox(Datei);
    platziere(Drive, 240, 360, 2535, 315);
    Dir = new QListWidget(Datei);
    platziere(Dir, 240, 960, 2535, 2790);
    File = new QListWidget(Datei);
    platziere(File, 2880, 360, 2535, 3405);
    // The group box has a bold font that its children would take, so the lists get the window's
    // font instead.
    for (QWidget* liste : {static_cast<QWidget*>(Drive), static_cast<QWidget*>(Dir), static_cast<QWidget*>(File)})
        liste->setFont(font());
    OK = new QPushButton(QStringLiteral("OK"), this);
    platziere(OK, 120, 4200, 2415, 375);
    Abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    platziere(Abbruch, 3000, 4200, 2415, 375);
    setzeStandardknopf(OK);
    setzeAbbruchknopf(Abbruch);
    for (QWidget* w : {static_cast<QWidget*>(Drive), static_cast<QWidget*>(Dir), static_cast<QWidget*>(File),
                       static_cast<QWidget*>(OK), static_cast<QWidget*>(Abbruch)})
        w->setCursor(Qt::CrossCursor);
    setTabOrder(Drive, Dir);
    setTabOrder(Dir, File);
    setTabOrder(File, OK);
    setTabOrder(OK, Abbruch);

    // The lists open at the current directory; while the search for the
    // game's folder runs, the drive list's first entry says so and the pointer
    // shows that the program is busy, but every control can be used.
    Drive->addItem(qtext(zusatztext(Zusatztext::SpielordnerSuche, umgebung_.zustand.Catalogdatei)));
    Drive->addItems(laufwerke());
    zeigeOrdner(QDir::currentPath());
    setCursor(Qt::BusyCursor);
    // The search places are copied into the thread, and the stop token lets the destructor's
    // request end the search early.
    suche_ = std::jthread([this, orte = umgebung_.suchorte](std::stop_token halt) {
        std::vector<std::filesystem::path> ordner = Spielordnersuche(orte, {halt});
        if (halt.stop_requested()) return;
        // Queued, so gefunden runs on the window's thread, not on the search thread.
        QMetaObject::invokeMethod(this, [this, ordner = std::move(ordner)] { gefunden(ordner); },
                                  Qt::QueuedConnection);
    });

    // Drive is changed in code only under QSignalBlocker, so this fires only for the player's
    // choice.
    connect(Drive, &QComboBox::currentIndexChanged, this, [this] { Drive_Change(); });
    connect(Dir, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* eintrag) { Dir_Change(eintrag->data(kPfadRolle).toString()); });
    connect(File, &QListWidget::itemActivated, this, [this] { OK_Click(); });
    connect(OK, &QPushButton::clicked, this, &Verzeichnisfenster::OK_Click);
    connect(Abbruch, &QPushButton::clicked, this, &Verzeichnisfenster::Abbruch_Click);

    const auto& c = umgebung_.zustand.Catalog;
    Datei->setTitle(qtext(c[24]));
    setzeTitel(c[36]);
    Abbruch->setText(qtext(c[5]));
}

Verzeichnisfenster::~Verzeichnisfenster() {
    // Asks the search to stop before the jthread member's destruction joins it.
    suche_.request_stop();
}

void Verzeichnisfenster::gefunden(const std::vector<std::filesystem::path>& ordner) {
    // The game's main folders found head the drive list, and the lists move
    // to the first of them unless the player has chosen a folder meanwhile.
    QStringList namen;
    for (const std::filesystem::path& pfad : ordner) namen.append(QDir::toNativeSeparators(qpfad(pfad)));
    {
        // Blocked so that replacing the note does not count as the player's choice.
        const QSignalBlocker sperre(Drive);
        Drive->removeItem(0);
        Drive->insertItems(0, namen);
    }
    sucht_ = false;
    unsetCursor();
    // Once a choice is made, the inserted names have shifted the indices, so the drive entry for
    // the shown folder is picked again.
    if (!gewaehlt_ && !namen.isEmpty())
        zeigeOrdner(namen.front());
    else
        zeigeLaufwerk(pfad_);
    emit sucheFertig();
}

void Verzeichnisfenster::zeigeLaufwerk(const QString& verzeichnis) {
    const QString wurzel = QStorageInfo(verzeichnis).rootPath();
    const QSignalBlocker sperre(Drive);
    // A found game folder stands for itself; any other folder for its drive.
    int index = Drive->findText(verzeichnis);
    if (index < 0) index = Drive->findText(wurzel);
    if (index < 0 && !wurzel.isEmpty()) {
        Drive->addItem(wurzel);
        index = Drive->count() - 1;
    }
    Drive->setCurrentIndex(index);
}

void Verzeichnisfenster::fuerEinstellungen(const std::string& spielpfad) {
    // nurWaehlen_ makes OK ask rather than create autoexec.cfg; gewaehlt_ keeps the search result
    // from moving the lists off the current folder.
    nurWaehlen_ = true;
    gewaehlt_ = true;
    zeigeOrdner(qtext(spielpfad));
}

void Verzeichnisfenster::Drive_Change() { Dir_Change(Drive->currentText()); }

void Verzeichnisfenster::Dir_Change(const QString& verzeichnis) {
    gewaehlt_ = true;
    zeigeOrdner(verzeichnis);
}

void Verzeichnisfenster::zeigeOrdner(const QString& verzeichnis) {
    const QDir ordner(verzeichnis);
    // A missing folder leaves the lists and pfad_ unchanged.
    if (!ordner.exists()) return;
    pfad_ = QDir::toNativeSeparators(ordner.absolutePath());
    zeigeLaufwerk(pfad_);

    // The folder list shows the way down from the root, then the subfolders.
    Dir->clear();
    QStringList kette;
    for (QDir stufe = ordner; ; ) {
        kette.prepend(stufe.absolutePath());
        // For C:\a\b the chain is C:/, C:/a, C:/a/b, shown as C:\, then a and b indented by two
        // and four spaces; the subfolders get six.
        if (stufe.isRoot() || !stufe.cdUp()) break;
    }
    int tiefe = 0;
    for (const QString& stufe : kette) {
        const QString name = tiefe == 0 ? QDir::toNativeSeparators(stufe) : QDir(stufe).dirName();
        auto* eintrag = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + name, Dir);
        eintrag->setData(kPfadRolle, stufe);
        ++tiefe;
    }
    // Selects the shown folder itself, which is the chain's last entry.
    Dir->setCurrentRow(Dir->count() - 1);
    for (const QFileInfo& unter : ordner.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                        QDir::Name | QDir::IgnoreCase)) {
        auto* eintrag = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + unter.fileName(), Dir);
        eintrag->setData(kPfadRolle, unter.absoluteFilePath());
    }

    File->clear();
    File->addItems(ordner.entryList({QStringLiteral("*.cfg")}, QDir::Files | QDir::Hidden | QDir::System,
                                    QDir::Name | QDir::IgnoreCase));
}

void Verzeichnisfenster::OK_Click() {
    const QListWidgetItem* gewaehlt = File->currentItem();
    const Cp1252Umwandlung ordner = cp1252text(pfad_);
    std::optional<std::string> spielpfad;
    // Only a file that is selected counts, not one that is merely current.
    if (gewaehlt && gewaehlt->isSelected()) spielpfad = Spielpfadwahl(ordner.bytes, cp1252text(gewaehlt->text()).bytes);
    // A folder of the game without autoexec.cfg: the player may have one made.
    const bool anlegen = !spielpfad && Spielordnerohneautoexec(ordner.bytes);
    if (!spielpfad && !anlegen) return;
    // A character the settings file cannot keep: one Windows-1252 lacks, or a control character.
    if (const auto zeichen = ordner.ungueltig ? ordner.ungueltig : steuerzeichenImPfad(ordner.bytes)) {
        const std::string& catalogdatei = umgebung_.zustand.Catalogdatei;
        umgebung_.plattform.melde({einsetzen(zusatztext(Zusatztext::PfadZeichen, catalogdatei),
                                             {zeichenname(*zeichen)}),
                                   zusatztext(Zusatztext::ZeichenTitel, catalogdatei), Symbol::Warnung,
                                   Knoepfe::OK});
        return;
    }
    if (anlegen) {
        const std::string& catalogdatei = umgebung_.zustand.Catalogdatei;
        // From the settings window the player is only asked, since that window creates the file on
        // OK; at the first run the file is created here.
        spielpfad = nurWaehlen_ ? Autoexecfrage(umgebung_.plattform, ordner.bytes, catalogdatei)
                                : Autoexecanlegen(umgebung_.plattform, ordner.bytes, catalogdatei);
    }
    // With no path, the window stays open.
    if (!spielpfad) return;
    // Emitted before unloading, while waehle's connection still writes the result.
    emit ordnerGewaehlt(*spielpfad);
    plattform().entlade(*this);
}

void Verzeichnisfenster::Abbruch_Click() {
    // Unloads without the signal, so the caller gets no folder.
    plattform().entlade(*this);
}
