/*
 * A small tokenizer yields quoted or bare texts and braces from Steam's KeyValues text.
 * Steambibliotheken pairs consecutive texts as key and value and tracks the brace depth to tell
 * the two forms of the file apart. A brace always drops a pending key, so a key that opens a
 * section is never read as a value.
 */
#include "spiel/steambibliotheken.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "grund/buchstaben.h"

namespace {

struct Zeichen {
    // Braces carry an empty text.
    enum class Art { Text, Auf, Zu } art;
    std::string text;
};

// The next token: a quoted or bare text, or a brace; nothing at the end.
std::optional<Zeichen> naechstes(std::string_view& rest) {
    for (;;) {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
        // The loop repeats because whitespace may follow a comment and another comment may follow
        // that; a comment runs to the end of its line.
        if (rest.starts_with("//")) {
            const auto ende = rest.find('\n');
            rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende);
            continue;
        }
        break;
    }
    if (rest.empty()) return std::nullopt;
    if (rest.front() == '{' || rest.front() == '}') {
        const auto art = rest.front() == '{' ? Zeichen::Art::Auf : Zeichen::Art::Zu;
        rest.remove_prefix(1);
        return Zeichen{art, {}};
    }
    std::string text;
    if (rest.front() == '"') {
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() != '"') {
            if (rest.front() == '\\' && rest.size() > 1) {
                rest.remove_prefix(1);
                const char c = rest.front();
                text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                text += rest.front();
            }
            rest.remove_prefix(1);
        }
        // An unclosed quote takes the text to the end of the input.
        if (!rest.empty()) rest.remove_prefix(1);
    } else {
        // A bare text ends at whitespace, a brace or a quote.
        while (!rest.empty() && !std::isspace(static_cast<unsigned char>(rest.front())) && rest.front() != '{' &&
               rest.front() != '}' && rest.front() != '"') {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return Zeichen{Zeichen::Art::Text, std::move(text)};
}

bool istZahl(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::string> Steambibliotheken(std::string_view vdf) {
    std::vector<std::string> ordner;
    // Inside "libraryfolders" { ... } the depth is 1.
    int tiefe = 0;
    std::optional<std::string> schluessel;
    while (auto zeichen = naechstes(vdf)) {
        switch (zeichen->art) {
            case Zeichen::Art::Auf:
                ++tiefe;
                // In "0" { "path" "D:\\Games" }, the brace drops the key "0". Inside, at depth 2,
                // "path" pairs with its value.
                schluessel.reset();
                break;
            case Zeichen::Art::Zu:
                --tiefe;
                schluessel.reset();
                break;
            case Zeichen::Art::Text:
                if (!schluessel) {
                    schluessel = std::move(zeichen->text);
                    break;
                }
                // A key and its value: "path" in a library's section, or a
                // numbered key right inside "libraryfolders" in the older form.
                if (gleichOhneGross(*schluessel, "path") || (tiefe == 1 && istZahl(*schluessel)))
                    if (!zeichen->text.empty()) ordner.push_back(std::move(zeichen->text));
                schluessel.reset();
                break;
        }
    }
    return ordner;
}
