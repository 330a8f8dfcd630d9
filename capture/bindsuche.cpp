/*
 * Finds a key's bind line in config fields, either over whole fields held in memory or over fields
 * that arrive in pieces. The streaming Bindsucher runs two searches side by side, one per search
 * text. stueck feeds each piece of the current field, and feldende returns that field's result and
 * resets every state for the next field. The file form of Bindsuche drives the two field by field.
 */
#include "capture/bindsuche.h"

#include <algorithm>
#include <functional>

#include "grund/buchstaben.h"
#include "grund/textdatei.h"

Suchtexte suchtexte(std::string_view taste) {
    // For the key A these are bind "A" and bind A.
    const std::string bind = "bind ";
    return {bind + '"' + std::string(taste) + '"', bind + std::string(taste)};
}

std::optional<std::string> Bindsuche(std::string_view taste, const std::vector<std::string>& felder) {
    const Suchtexte texte = suchtexte(taste);
    for (const std::string& feld : felder) {
        std::string_view text = texte.zitiert;
        // The quoted form is tried first, ignoring case; the bare form is tried, exactly, only in
        // a field that lacks the quoted one.
        std::size_t stelle = findeOhneGross(feld, text);
        if (stelle == std::string::npos) {
            text = texte.schlicht;
            stelle = feld.find(text);
        }
        if (stelle == std::string::npos) continue;
        const std::string_view rest = std::string_view(feld).substr(stelle);
        // The line feed is searched from text.size() + 1 bytes past the match start; with bind A
        // (6 bytes) that is offset 7.
        const std::size_t lf = rest.find('\n', text.size() + 1);
        return lf == std::string_view::npos ? std::string() : std::string(rest.substr(0, lf + 1));
    }
    return std::nullopt;
}

Bindsucher::Bindsucher(std::string_view taste) : texte_(suchtexte(taste)) {
    zitiert_.text = texte_.zitiert;
    zitiert_.ohneGross = true;
    schlicht_.text = texte_.schlicht;
}

std::size_t Bindsucher::Fund::finde(std::string_view bytes) const {
    return ohneGross ? findeOhneGross(bytes, text) : bytes.find(text);
}

void Bindsucher::Fund::vergiss() {
    gefunden = false;
    fertig = false;
    stelle = 0;
    zeile.clear();
}

void Bindsucher::Fund::sammle(std::string_view bytes, std::uint64_t ab) {
    // The closing line feed stands at least one character past the search text.
    const std::uint64_t imFund = ab - stelle;
    const std::uint64_t schwelle = text.size() + 1;
    // `von` skips the part of this piece that still lies before that point: for text length 8, a
    // match at 100 and a piece from 103, imFund is 3 and the threshold 9, so the search starts 6
    // bytes in.
    const std::size_t von = imFund >= schwelle ? 0 : static_cast<std::size_t>(schwelle - imFund);
    const std::size_t lf = von < bytes.size() ? bytes.find('\n', von) : std::string_view::npos;
    const std::string_view teil = lf == std::string_view::npos ? bytes : bytes.substr(0, lf + 1);
    // The kept line stops growing at kAnzeigegrenze, while fertig still follows the line feed.
    if (zeile.size() < kAnzeigegrenze) zeile.append(teil.substr(0, kAnzeigegrenze - zeile.size()));
    fertig = lf != std::string_view::npos;
}

bool Bindsucher::suche(Fund& fund, std::string_view stueck) {
    const std::size_t laenge = fund.text.size();
    // A match that begins in the field's bytes before this piece.
    const std::size_t vorne = std::min(rand_.size(), laenge - 1);
    if (vorne > 0) {
        grenze_.assign(rand_, rand_.size() - vorne, vorne);
        grenze_.append(stueck.substr(0, laenge - 1));
        const std::size_t i = fund.finde(grenze_);
        if (i < vorne) {
            fund.gefunden = true;
            // With 7 earlier bytes, pos_ 50 and i 4, the match starts at field offset 47.
            fund.stelle = pos_ - vorne + i;
            fund.sammle(std::string_view(grenze_).substr(i, vorne - i), fund.stelle);
            if (!fund.fertig) fund.sammle(stueck, pos_);
            return true;
        }
    }
    const std::size_t i = fund.finde(stueck);
    if (i == std::string_view::npos) return false;
    fund.gefunden = true;
    fund.stelle = pos_ + i;
    fund.sammle(stueck.substr(i), fund.stelle);
    return true;
}

void Bindsucher::merkeRand(std::string_view stueck) {
    // The quoted text is the longer one, so this edge also covers the bare search.
    const std::size_t behalten = texte_.zitiert.size() - 1;
    if (stueck.size() >= behalten) {
        rand_.assign(stueck.substr(stueck.size() - behalten));
    } else {
        rand_.append(stueck);
        if (rand_.size() > behalten) rand_.erase(0, rand_.size() - behalten);
    }
}

void Bindsucher::stueck(std::string_view stueck) {
    if (zitiert_.gefunden) {
        if (!zitiert_.fertig) zitiert_.sammle(stueck, pos_);
    } else if (suche(zitiert_, stueck)) {
        // The quoted form wins wherever it stands; a bare match no longer counts.
        schlicht_.vergiss();
    } else {
        // Without a quoted match the bare search goes on, and the edge is kept for the next piece.
        if (!schlicht_.gefunden)
            suche(schlicht_, stueck);
        else if (!schlicht_.fertig)
            schlicht_.sammle(stueck, pos_);
        merkeRand(stueck);
    }
    pos_ += stueck.size();
}

std::optional<std::string> Bindsucher::feldende() {
    std::optional<std::string> ergebnis;
    Fund& fund = zitiert_.gefunden ? zitiert_ : schlicht_;
    // A match whose line never closed gives an empty line; a field with no match gives none.
    if (fund.gefunden) ergebnis = fund.fertig ? std::move(fund.zeile) : std::string();
    zitiert_.vergiss();
    schlicht_.vergiss();
    rand_.clear();
    pos_ = 0;
    return ergebnis;
}

std::optional<std::string> Bindsuche(std::string_view taste, Lesedatei& datei) {
    Bindsucher sucher(taste);
    const std::function<void(std::string_view)> stueck = [&sucher](std::string_view s) { sucher.stueck(s); };
    while (!datei.amEnde()) {
        datei.Feldlesen(stueck);
        if (auto ergebnis = sucher.feldende()) return ergebnis;
    }
    return std::nullopt;
}
