#include "belegung/fenster/belegungsfenster.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "fensterumgebung/umgebung.h"
#include "programm/zusatztexte.h"
#include "belegung/bindentfernen.h"
#include "belegung/fenster/bindliste.h"
#include "belegung/fenster/tastaturflaeche.h"
#include "belegung/tastaturbild.h"
#include "capture/tastencode.h"
#include "spiel/spieldateien.h"

namespace {

// Changes of the file come in bursts (a replacement is a new file and a
// rename): the window reads it once they rest, and while they go on, at the
// latest this long after the first.
constexpr int kRuhe = 150;        // ms
constexpr int kLaengstens = 1000;  // ms

// Of a key bound very often, at most this many earlier binds are named when pointing at it.
constexpr std::size_t kGenannteBefehle = 8;

QString nativ(const std::filesystem::path& pfad) { return QString::fromStdU16String(pfad.u16string()); }

QLabel* legendenfeld(Tastenzustand zustand, QWidget* eltern) {
    auto* feld = new QLabel(eltern);
    const int seite = feld->fontMetrics().height();
    feld->setFixedSize(seite, seite);
    feld->setAutoFillBackground(true);
    feld->setFrameShape(QFrame::Box);
    QPalette farben = feld->palette();
    farben.setColor(QPalette::Window, Tastaturflaeche::farbe(zustand));
    feld->setPalette(farben);
    return feld;
}

}  // namespace

Belegungsfenster::Belegungsfenster(Umgebung& umgebung)
    : Qtfenster(umgebung.plattform, {.ort = Fensterart::Ort::Bildschirmmitte}), umgebung_(umgebung),
      stand_(std::make_shared<Belegungsstand>()) {
    const std::string& catalog = umgebung_.zustand.Catalogdatei;
    auto* anordnung = new QVBoxLayout(this);

    // The legend in two rows, so that it is never wider than the picture.
    auto* legende = new QGridLayout;
    legende->setHorizontalSpacing(fontMetrics().height());
    const Tastenzustand zustaende[] = {Tastenzustand::Frei, Tastenzustand::Spiel, Tastenzustand::Programm,
                                       Tastenzustand::Mehrfach, Tastenzustand::OhneName};
    constexpr int kLegendenspalten = 3;
    for (int i = 0; i < static_cast<int>(std::size(zustaende)); ++i) {
        auto* eintrag = new QHBoxLayout;
        eintrag->setSpacing(fontMetrics().averageCharWidth());
        eintrag->addWidget(legendenfeld(zustaende[i], this));
        legendentexte_.push_back(new QLabel(this));
        eintrag->addWidget(legendentexte_.back(), 1);
        legende->addLayout(eintrag, i / kLegendenspalten, i % kLegendenspalten);
    }
    legende->setColumnStretch(kLegendenspalten, 1);
    anordnung->addLayout(legende);

    bild = new Tastaturflaeche(this);
    // The port names the typing block by the desktop's layout.
    Tastensymbole symbole;
    for (const Desktopzeichen& z : umgebung_.plattform.tastenzeichen())
        if (const std::uint16_t scancode = scancodeAusX11(z.x11Tastencode))
            symbole[scancode] = z.tot ? Tastensymbol::tot() : Tastensymbol::aus(z.zeichen);
    bild->setzeNamen(umgebung_.zustand.Tastatur, symbole);
    bild->setzeStand(stand_.get());
    bild->tipptext = [this](const std::string& taste) { return tipptext(taste); };
    // The picture is as high as its width asks; the list takes the rest.
    anordnung->addWidget(bild);

    auto* unten = new QHBoxLayout;
    modell_ = new Bindliste(catalog, this);
    modell_->setzeStand(stand_);
    liste = new QTableView(this);
    liste->setModel(modell_);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setWordWrap(false);
    liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    liste->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    liste->horizontalHeader()->setSectionResizeMode(Bindliste::Befehl, QHeaderView::Stretch);
    liste->setColumnWidth(Bindliste::Taste, tastenspalte());
    liste->setColumnWidth(Bindliste::Herkunft, fontMetrics().averageCharWidth() * 18);
    // Some rows at least, where the screen is small.
    liste->setMinimumHeight(liste->verticalHeader()->defaultSectionSize() * 4);
    unten->addWidget(liste, 1);

    auto* seite = new QVBoxLayout;
    lbl_auswahl = new QLabel(this);
    lbl_auswahl->setWordWrap(true);
    lbl_auswahl->setTextFormat(Qt::PlainText);
    lbl_auswahl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_auswahl->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    lbl_auswahl->setMaximumWidth(fontMetrics().averageCharWidth() * 40);
    seite->addWidget(lbl_auswahl, 1);
    cmd_entfernen = new QPushButton(this);
    cmd_schliessen = new QPushButton(this);
    seite->addWidget(cmd_entfernen);
    seite->addWidget(cmd_schliessen);
    unten->addLayout(seite);
    anordnung->addLayout(unten, 1);

    lbl_datei = new QLabel(this);
    lbl_datei->setTextFormat(Qt::PlainText);
    lbl_datei->setWordWrap(true);  // a message in place of the file's name never widens the window
    anordnung->addWidget(lbl_datei);

    setzeAbbruchknopf(cmd_schliessen);
    setzeTabfolge({bild, liste, cmd_entfernen, cmd_schliessen});

    connect(bild, &Tastaturflaeche::tasteGewaehlt, this, &Belegungsfenster::waehleTaste);
    connect(liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& zeile) {
                if (synchron_ || !zeile.isValid()) return;
                waehleTaste(modell_->eintrag(zeile.row()).name);
            });
    connect(cmd_entfernen, &QPushButton::clicked, this, &Belegungsfenster::entfernen_Click);
    connect(cmd_schliessen, &QPushButton::clicked, this, [this] { plattform().entlade(*this); });

    verzoegerung_.setSingleShot(true);
    verzoegerung_.setInterval(kRuhe);
    connect(&verzoegerung_, &QTimer::timeout, this, [this] {
        beobachte();
        neuLaden();
    });
    connect(&waechter_, &QFileSystemWatcher::fileChanged, this, &Belegungsfenster::geaendert);
    connect(&waechter_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (dateibild() != gelesenes_) geaendert();
    });

    Sprache();
    layout()->activate();
    resize(sizeHint());
    beobachte();
    neuLaden();
}

Belegungsfenster::~Belegungsfenster() {
    if (abbrechen_) abbrechen_->store(true);
}

void Belegungsfenster::entladeschritt() {
    if (abbrechen_) abbrechen_->store(true);
}

std::string Belegungsfenster::pfad() const { return umgebung_.zustand.Spielpfad + std::string(kWolfconfig); }

void Belegungsfenster::Sprache() {
    const std::string& c = umgebung_.zustand.Catalogdatei;
    setzeTitel(zusatztext(Zusatztext::BelegungTitel, c));
    const Zusatztext texte[] = {Zusatztext::BelegungFrei, Zusatztext::BelegungSpiel, Zusatztext::BelegungProgramm,
                                Zusatztext::BelegungMehrfach, Zusatztext::BelegungOhneName};
    for (std::size_t i = 0; i < legendentexte_.size(); ++i) legendentexte_[i]->setText(qtext(zusatztext(texte[i], c)));
    cmd_entfernen->setText(qtext(zusatztext(Zusatztext::BelegungEntfernen, c)));
    cmd_schliessen->setText(qtext(zusatztext(Zusatztext::BelegungSchliessen, c)));
    zeigeAuswahl();
}

void Belegungsfenster::beobachte() {
    const Dateipfad datei(pfad());
    const QString name = nativ(datei.nativ());
    const QString ordner = nativ(datei.nativ().parent_path());
    // A replaced file is a new file: it is watched anew.
    if (!waechter_.files().contains(name) && QFileInfo::exists(name)) waechter_.addPath(name);
    if (!waechter_.directories().contains(ordner) && QFileInfo(ordner).isDir()) waechter_.addPath(ordner);
}

void Belegungsfenster::geaendert() {
    if (!verzoegerung_.isActive()) {
        seitErster_.start();
        verzoegerung_.start(kRuhe);
    } else if (seitErster_.elapsed() + kRuhe <= kLaengstens) {
        verzoegerung_.start(kRuhe);
    }
}

Belegungsfenster::Dateibild Belegungsfenster::dateibild() const {
    const QFileInfo datei(nativ(Dateipfad(pfad()).nativ()));
    if (!datei.exists()) return {};
    return {true, datei.isDir(), datei.size(), datei.lastModified()};
}

void Belegungsfenster::neuLaden() {
    if (laedt_) {
        nochmal_ = true;
        return;
    }
    laedt_ = true;
    gelesenes_ = dateibild();
    lbl_datei->setText(qtext(einsetzen(zusatztext(Zusatztext::BelegungLaedt, umgebung_.zustand.Catalogdatei),
                                       {pfad()})));
    abbrechen_ = std::make_shared<std::atomic<bool>>(false);
    auto ergebnis = std::make_shared<Belegungsstand>();
    lauf_.starte(
        [spielpfad = umgebung_.zustand.Spielpfad, art = spielartAus(umgebung_.zustand.Tastatur),
         einstellungen = umgebung_.zustand.Einstellungsordner, eigene = eigeneBefehle(umgebung_.fensterliste),
         abbrechen = abbrechen_, ergebnis] {
            *ergebnis = Belegunglesen(spielpfad, art, einstellungen, eigene, abbrechen.get());
        },
        [this, ergebnis] {
            laedt_ = false;
            if (nochmal_) {
                nochmal_ = false;
                neuLaden();
                return;
            }
            zeigeStand(ergebnis);
        });
}

void Belegungsfenster::zeigeStand(std::shared_ptr<const Belegungsstand> stand) {
    const bool schonMangel = stand_ && stand_->speichermangel;
    stand_ = std::move(stand);
    bild->setzeStand(stand_.get());
    modell_->setzeStand(stand_);
    const std::optional<Meldung> fehler = Belegungsfehler(*stand_, pfad(), umgebung_.zustand.Catalogdatei);
    lbl_datei->setText(qtext(fehler ? fehler->text : pfad()));
    waehleTaste(taste_);
    emit geladen();
    // Running out of memory is the one failure of reading that a box reports,
    // once while it lasts, however often the file changes meanwhile: the
    // others, and the shortage too, stand in the window for as long as they last.
    if (stand_->speichermangel && !schonMangel) plattform().melde(*fehler);
}

void Belegungsfenster::waehleTaste(const std::string& taste) {
    taste_ = taste;
    bild->waehle(taste);
    synchron_ = true;
    QItemSelection auswahl;
    if (const Bindeintrag* bind = taste.empty() ? nullptr : stand_->bindDer(taste)) {
        const int zeile = static_cast<int>(bind - stand_->eintraege.data());
        auswahl.select(modell_->index(zeile, 0), modell_->index(zeile, Bindliste::kSpalten - 1));
    }
    QItemSelectionModel* wahl = liste->selectionModel();
    if (auswahl.isEmpty()) {
        wahl->clearSelection();
    } else {
        // The key's row becomes the current one, not the row of the key
        // chosen before, and the list shows it.
        const QModelIndex zeile = auswahl.first().topLeft();
        if (!auswahl.contains(wahl->currentIndex())) wahl->setCurrentIndex(zeile, QItemSelectionModel::NoUpdate);
        wahl->select(auswahl, QItemSelectionModel::ClearAndSelect);
        liste->scrollTo(zeile);
    }
    synchron_ = false;
    zeigeAuswahl();
}

QString Belegungsfenster::tipptext(const std::string& taste) const {
    const std::string& c = umgebung_.zustand.Catalogdatei;
    if (taste.empty()) return qtext(zusatztext(Zusatztext::BelegungKeineTaste, c));
    const Bindeintrag* bind = stand_->bindDer(taste);
    if (!bind) return qtext(einsetzen(zusatztext(Zusatztext::BelegungTasteFrei, c), {taste}));
    const std::size_t binds = 1 + bind->fruehereBinds;
    std::string text = binds == 1 ? einsetzen(zusatztext(Zusatztext::BelegungTasteFuehrtAus, c), {taste, bind->befehl})
                                  : einsetzen(zusatztext(Zusatztext::BelegungTasteMehrfach, c),
                                              {taste, std::to_string(binds), bind->befehl});
    text += "\n" + ortstext(bind->ort, c);
    for (std::size_t i = bind->frueher.size() > kGenannteBefehle ? bind->frueher.size() - kGenannteBefehle : 0;
         i < bind->frueher.size(); ++i)
        if (bind->frueher[i].bindet) text += "\n" + ortstext(bind->frueher[i].ort, c);
    return qtext(text);
}

void Belegungsfenster::zeigeAuswahl() {
    lbl_auswahl->setText(tipptext(taste_));
    cmd_entfernen->setEnabled(!entfernt_ && !taste_.empty() && stand_->bindDer(taste_) != nullptr);
}

void Belegungsfenster::entfernen_Click() {
    if (!cmd_entfernen->isEnabled()) return;
    entfernt_ = true;
    zeigeAuswahl();
    Bindentfernen(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, taste_, lauf_, [this](bool) {
        entfernt_ = false;
        // Removed, or changed by someone else meanwhile: either way the file is read anew.
        neuLaden();
        zeigeAuswahl();
    });
}

int Belegungsfenster::tastenspalte() const {
    // Wide enough for the longest name that the picture has for a key, and for its header.
    int breite = fontMetrics().horizontalAdvance(modell_->headerData(Bindliste::Taste, Qt::Horizontal, Qt::DisplayRole).toString());
    for (std::size_t feld = 0; feld < Tastaturfelder().size(); ++feld)
        if (const auto& name = bild->name(feld)) breite = std::max(breite, fontMetrics().horizontalAdvance(qtext(*name)));
    return breite + 2 * fontMetrics().averageCharWidth();
}

void Belegungsfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Delete && ereignis->modifiers() == Qt::NoModifier) {
        entfernen_Click();
        return;
    }
    Qtfenster::keyPressEvent(ereignis);
}
