#pragma once
// What the script windows share: their frames, their OK and cancel buttons,
// and their key boxes with the key buttons that fill them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fenster.h"
#include "scripts/eingabe.h"

struct Umgebung;

// None of the script windows shows in the task bar; those with a fixed border
// have no minimise or maximise box.
inline constexpr Fensterart kVeraenderbaresScriptfenster{.taskleiste = false};
inline constexpr Fensterart festesScriptfenster(int links, int oben) {
    return {.rahmen = Fensterart::Rahmen::Fest,
            .minimierfeld = false,
            .maximierfeld = false,
            .taskleiste = false,
            .ort = Fensterart::Ort::Vorgegeben,
            .links = links,
            .oben = oben};
}
inline constexpr Fensterart veraenderbaresScriptfenster(int links, int oben) {
    return {.taskleiste = false, .ort = Fensterart::Ort::Vorgegeben, .links = links, .oben = oben};
}

class Scriptfenster : public Fenster {
public:
    Knopf* ok = nullptr;
    Knopf* abbruch = nullptr;
    // Under the buttons: the bind lines that the last generation appended,
    // until the next one.
    Beschriftung* lbl_geschrieben = nullptr;

    virtual void ok_Click() = 0;

protected:
    Scriptfenster(Umgebung& umgebung, const Fensterart& art);

    // OK runs ok_Click and is pressed by Enter; the cancel button unloads the
    // window and is pressed by Esc. Where standardknoepfe is false neither key
    // presses them.
    void erzeugeKnoepfe(const Rechteck& okPlatz, std::string_view okTipp, const Rechteck& abbruchPlatz,
                        std::string_view abbruchText, std::string_view abbruchTipp, bool standardknoepfe = true);
    // Names the lines just appended in the line under the buttons.
    void zeigeGeschrieben(const std::vector<std::string>& zeilen);
    // The line under the buttons: the window grows by it.
    void erzeugeGeschriebenzeile();
    // The catalog's tooltip of OK and caption and tooltip of the cancel button.
    void beschrifteKnoepfe();
    // A key box, showing "nichts".
    Textfeld* erzeugeTastenfeld(const Rechteck& platz, Rahmen* rahmen = nullptr);
    // A key button: captures a key and puts its name into the box, replacing
    // whatever the box held; then the next control in the tab order has the focus.
    Knopf* erzeugeTastenknopf(std::string_view text, const Rechteck& platz, Textfeld* tastenfeld,
                              Rahmen* rahmen = nullptr);
    // A key box's text for a generation, with the question that the player
    // answered Yes in the last capture into the box.
    Tasteneingabe tasteneingabe(const Textfeld* tastenfeld) const;
    // A chat line or name box takes no more characters than the game carries;
    // a longer pasted text is refused with the box that names the limit and
    // the box, by `name`, Windows-1252.
    void begrenze(Textfeld* feld, Feldart art, std::function<std::string()> name);

    Umgebung& umgebung_;

private:
    // Of each key box, the question about the game's bind of its key that the
    // player answered Yes in its last capture.
    std::map<const Textfeld*, std::string> behalten_;
};

// A box's text as the game's files will hold it.
Eingabe feldtext(const Textfeld* feld);

// A box after a generation, which may have put the spelling that the game
// carries in place of its text; the box is set only when its text changed.
void setzeFeldtext(Textfeld* feld, const Eingabe& text);

// A key box after a generation, and at load: no key set.
void leereTastenfeld(Textfeld* tastenfeld);
