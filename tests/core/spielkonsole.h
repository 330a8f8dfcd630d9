#pragma once
// A small model of the game's console, enough to run the files the program
// writes in a test.
// Commands end at a line break or at a `;` outside double quotes; `//` outside
// quotes starts a comment; double quotes group words into one argument.
// set and seta store a variable, vstr runs the text of one, bind binds a key
// (names compared without regard to case), exec runs one of the files given
// to the model; every other command, and an exec of a file that is not there
// (the game says it could not run it), is only recorded, with its words
// joined by single blanks.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Spielkonsole {
public:
    // The files of the game directory that exec finds: name and content.
    using Dateien = std::map<std::string, std::string>;
    explicit Spielkonsole(Dateien dateien = {}) : dateien_(std::move(dateien)) {}

    void ausfuehren(std::string_view text) { ausfuehren(text, 0); }
    // The game's start as far as the program's files go: its configuration,
    // then autoexec.cfg.
    void starte() { ausfuehren("exec wolfconfig_mp.cfg\nexec autoexec.cfg"); }
    // A key press: the text bound to the key runs.
    void druecke(const std::string& taste);

    std::optional<std::string> variable(const std::string& name) const;
    const std::vector<std::string>& befehle() const { return befehle_; }
    void vergiss() { befehle_.clear(); }

private:
    void ausfuehren(std::string_view text, int tiefe);

    Dateien dateien_;
    std::map<std::string, std::string> variablen_;
    std::map<std::string, std::string> tasten_;
    std::vector<std::string> befehle_;
};
