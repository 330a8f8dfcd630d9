/*
 * Builds the mini editor window: a fixed-size frame with a File menu, a key-insert entry and a
 * plain text box. The menu entries load one of the two game files, save through the editordateien
 * flow, or close without asking. Loading clears the document's modified flag, which drives the
 * caption's [*] mark and decides whether leaving asks first. geladen_ carries the file stand from
 * Editorladen to every save and leave, so changes made on the disk meanwhile are noticed. The box
 * follows the window's size through Groessenschritt, which works in twips.
 */
#include "editor/fenster/editorfenster.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "spiel/spieldateien.h"
#include "programm/zusatztexte.h"
#include "capture/fenster/tastenfang.h"
#include "editor/editordateien.h"
#include "editor/groessenschritt.h"
#include "programm/zugriffstasten.h"
#include "fensterumgebung/umgebung.h"

namespace {

// 1440 twips per inch at 96 pixels per inch, used to hand Groessenschritt twips.
constexpr int kTwipsJePixel = 15;

// The access keys of the menu bar's entries and of each menu's items (programm/zugriffstasten).
void markiere(const QList<QAction*>& eintraege) {
    std::vector<std::string> texte;
    // Former marks are stripped first, so a later call after Sprache starts from the bare
    // captions.
    for (const QAction* aktion : eintraege) texte.push_back(ohneZugriffsmarke(cp1252text(aktion->text()).bytes));
    const std::vector<std::string> markiert = mitZugriffstasten(texte);
    // markiert is read with the indices of eintraege, so it must hold one text per entry in the
    // same order.
    for (qsizetype i = 0; i < eintraege.size(); ++i) eintraege[i]->setText(qtext(markiert[i]));
}

void setzeZugriffstasten(QMenuBar& leiste) {
    markiere(leiste.actions());
    for (QAction* eintrag : leiste.actions())
        if (QMenu* menue = eintrag->menu()) markiere(menue->actions());
}

}  // namespace

Editorfenster::Editorfenster(Umgebung& umgebung)
    : Qtfenster(umgebung.plattform, {.rahmen = Fensterart::Rahmen::Fest,
                                   .minimierfeld = false,
                                   .maximierfeld = false,
                                   .ort = Fensterart::Ort::Bildschirmmitte}),
      umgebung_(umgebung) {
    setzeTitel(kEditorTitel);

    menueleiste = new QMenuBar(this);
    // Keeps the bar inside the window instead of a platform's global menu bar.
    menueleiste->setNativeMenuBar(false);
    datei = menueleiste->addMenu(QStringLiteral("Datei"));
    config = datei->addAction(qtext(kWolfconfig));
    config->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    autoexec = datei->addAction(QStringLiteral("Autoexec.cfg"));
    // Ctrl+A is also the text box's select-all; eventFilter makes the menu win.
    autoexec->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    speichern = datei->addAction(QStringLiteral("Speichern"));
    speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    beenden = datei->addAction(QStringLiteral("Beenden (o. Speichern)"));
    beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnu_taste = menueleiste->addAction(QString::fromUtf8("Taste einfügen"));

    // The client area is 7095 by 4935 twips, and the box fills it from its corner.
    QWidget* flaeche = clientflaecheUnter(menueleiste, 7095, 4935);

    ausgabe = new QPlainTextEdit(flaeche);
    ausgabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Columns of a configuration file line up in a fixed-width font.
    ausgabe->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    platziere(ausgabe, 0, 0, 7095, 4935);
    ausgabe->installEventFilter(this);

    connect(config, &QAction::triggered, this, [this] { wechsle(kWolfconfig, kConfigTitel); });
    connect(autoexec, &QAction::triggered, this, [this] { wechsle(kAutoexec, kAutoexecTitel); });
    connect(speichern, &QAction::triggered, this, &Editorfenster::Editorspeichern);
    connect(beenden, &QAction::triggered, this, [this] {
        // Set before entlade so that entladenErlaubt lets the window go without asking, even with
        // unsaved changes.
        ohneFrage_ = true;
        plattform().entlade(*this);
    });
    // Shows or hides the [*] placeholder that Editorladen puts into the caption.
    connect(ausgabe->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(mnu_taste, &QAction::triggered, this, &Editorfenster::mnu_taste_Click);

    adjustSize();

    Sprache();
    // The editor always opens on autoexec.cfg; wolfconfig_mp.cfg is reached only through the menu.
    Editorladen(kAutoexec, kAutoexecTitel);
}

void Editorfenster::Sprache() {
    const auto& c = umgebung_.zustand.Catalog;
    datei->setTitle(qtext(c[13]));
    speichern->setText(qtext(c[7]));
    beenden->setText(qtext(c[37]));
    mnu_taste->setText(qtext(c[10]));
    // Runs after the captions change, since the access keys are chosen from the new texts.
    setzeZugriffstasten(*menueleiste);
}

void Editorfenster::Editorladen(std::string_view dateiname, std::string_view titel) {
    // Clearing and retitling come before reading, so a failed read leaves an empty box under the
    // new file's caption.
    ausgabe->clear();
    // The caption with the place of the mark of unsaved changes.
    setWindowTitle(qtext(titel) + QStringLiteral("[*]"));
    const std::string pfad = umgebung_.zustand.Spielpfad + std::string(dateiname);
    const Editorinhalt inhalt = Editortextlesen(pfad);
    // Kept even when reading failed, so a later save can refuse to write over a file it could not
    // read, or notice one removed since.
    geladen_ = inhalt.stand;
    ausgabe->setPlainText(qtext(inhalt.text));
    // The text just set counts as unchanged, which also clears the caption's mark.
    ausgabe->document()->setModified(false);
    const std::string& sprache = umgebung_.zustand.Catalogdatei;
    // A too-large file is reported first. A missing file or a folder gets the general read error,
    // and an existing file that failed gets a warning naming the path and the reason.
    if (inhalt.zuGross)
        umgebung_.plattform.melde(zuGrossMeldung(pfad, *inhalt.zuGross, sprache));
    else if (inhalt.fehler)
        umgebung_.plattform.melde(inhalt.stand.art == Dateistand::Art::Fehlt || inhalt.fehler->art == Dateifehler::Art::Ordner
                                      ? lesefehlerMeldung(*inhalt.fehler, sprache)
                                      : Meldung{einsetzen(zusatztext(Zusatztext::EditorUngelesen, sprache),
                                                          {pfad, inhalt.fehler->grund}),
                                                zusatztext(Zusatztext::SchreibfehlerTitel, sprache), Symbol::Warnung,
                                                Knoepfe::OK});
}

void Editorfenster::Editorspeichern() {
    const std::string titel = this->titel();
    switch (::Editorspeichern(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, titel, boxtext(),
                              geladen_)) {
        case Speicherergebnis::Gespeichert: ausgabe->document()->setModified(false); break;
        // NeuLaden reads the file the caption names again, under the same caption.
        case Speicherergebnis::NeuLaden: Editorladen(*dateiZumTitel(titel), titel); break;
        // The text and its unsaved mark stay as they are.
        case Speicherergebnis::NichtGespeichert: break;
    }
}

bool Editorfenster::geaendert() const { return ausgabe->document()->isModified(); }

bool Editorfenster::verlassen() {
    // A second close while the question is open gets false; the rollback resets fragt_ however the
    // call returns.
    if (fragt_) return false;
    const QScopedValueRollback<bool> frage(fragt_, true);
    return Editorverlassen(umgebung_.plattform, umgebung_.programme, umgebung_.zustand, titel(), geaendert(),
                           geaendert() ? boxtext() : Cp1252Umwandlung{}, geladen_);
}

void Editorfenster::wechsle(std::string_view dateiname, std::string_view titel) {
    if (verlassen()) Editorladen(dateiname, titel);
}

// Only "Beenden (o. Speichern)" skips the question; every other close asks through verlassen.
bool Editorfenster::entladenErlaubt() { return ohneFrage_ || verlassen(); }

void Editorfenster::mnu_taste_Click() {
    // Inserts the captured key's name at the cursor only when a key was captured.
    if (const auto taste = Tastenfang(umgebung_)) ausgabe->insertPlainText(qtext(taste->name));
}

Cp1252Umwandlung Editorfenster::boxtext() const {
    // The raw text keeps every character as typed or loaded (a no-break space
    // stays one); lines are split by the two separators the box knows.
    QString text = ausgabe->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    // There is no line break after the last line; saving adds it.
    return cp1252text(text);
}

void Editorfenster::groessenschritt() {
    const QRect aussen = frameGeometry();
    // For example, an outer size of 500 by 300 pixels gives 7500 by 4500 twips, and the box
    // becomes 7360 by 3800 twips before px turns it back into pixels.
    const Masse box = Groessenschritt({ausgabe->width() * kTwipsJePixel, ausgabe->height() * kTwipsJePixel},
                                      {aussen.width() * kTwipsJePixel, aussen.height() * kTwipsJePixel});
    ausgabe->resize(px(box.breite), px(box.hoehe));
}

void Editorfenster::resizeEvent(QResizeEvent* ereignis) {
    Qtfenster::resizeEvent(ereignis);
    groessenschritt();
}

void Editorfenster::showEvent(QShowEvent* ereignis) {
    Qtfenster::showEvent(ereignis);
    // Also runs on showing, so the box fits before any resize happens.
    groessenschritt();
}

bool Editorfenster::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == ausgabe && ereignis->type() == QEvent::ShortcutOverride) {
        const QKeySequence taste(static_cast<QKeyEvent*>(ereignis)->keyCombination());
        for (const QAction* aktion : {config, autoexec, speichern, beenden})
            if (aktion->shortcut() == taste) {
                // Ignoring the override hands the key to the shortcut system, so the menu action
                // fires instead of the box taking the key.
                ereignis->ignore();
                return true;
            }
    }
    return Qtfenster::eventFilter(ziel, ereignis);
}
