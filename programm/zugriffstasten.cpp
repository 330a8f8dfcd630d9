/*
 * Gives access keys to a list of captions and marks each with '&'. Taken keys are kept in upper
 * case, so 'd' and 'D' count as one key. ohneZugriffsmarke strips such marks again.
 */
#include "programm/zugriffstasten.h"

#include <optional>
#include <set>

namespace {

bool tastbar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
char gross(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool wortanfang(const std::string& text, std::size_t i) { return i == 0 || !tastbar(text[i - 1]); }

// Where the caption's access key stands: a word's first letter before any other.
std::optional<std::size_t> zugriff(const std::string& text, const std::set<char>& vergeben) {
    // The first pass accepts only word starts, the second any letter or digit. Example: with N
    // taken, "Neue Datei" skips N and takes the D at index 5.
    for (const bool nurAnfaenge : {true, false})
        for (std::size_t i = 0; i < text.size(); ++i)
            if (tastbar(text[i]) && (!nurAnfaenge || wortanfang(text, i)) && !vergeben.count(gross(text[i])))
                return i;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> mitZugriffstasten(const std::vector<std::string>& beschriftungen) {
    std::set<char> vergeben;
    std::vector<std::string> ergebnis;
    for (const std::string& text : beschriftungen) {
        const std::optional<std::size_t> taste = zugriff(text, vergeben);
        if (taste) vergeben.insert(gross(text[*taste]));
        std::string markiert;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Comparing the empty optional to an index is false, so a caption without a key only
            // has its own '&' doubled.
            if (taste == i) markiert += '&';
            markiert += text[i];
            if (text[i] == '&') markiert += '&';
        }
        ergebnis.push_back(std::move(markiert));
    }
    return ergebnis;
}

std::string ohneZugriffsmarke(std::string_view text) {
    std::string ohne;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An '&' yields the character after it, so "&&" becomes "&" and "&D" becomes "D"; a
        // trailing '&' stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        ohne += text[i];
    }
    return ohne;
}
