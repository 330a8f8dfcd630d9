#include "spiel/konsolenzeichen.h"

#include <array>

#include "app/zusatztexte.h"

namespace {

constexpr char kDel = 0x7F;

// What the console makes of each kind, in the order of Zeichenart.
constexpr std::array<Zusatztext, 5> kGruende = {Zusatztext::GrundZeichensatz, Zusatztext::GrundSteuerzeichen,
                                                Zusatztext::GrundAnfuehrungszeichen, Zusatztext::GrundSemikolon,
                                                Zusatztext::GrundKommentar};

std::optional<Zeichenart> zeichenart(std::string_view text, std::size_t i, Feldart art) {
    if (art == Feldart::Datei) return std::nullopt;
    const char c = text[i];
    if (static_cast<unsigned char>(c) < 0x20 || c == kDel) return Zeichenart::Steuerzeichen;
    if (c == '"') return Zeichenart::Anfuehrungszeichen;
    if (art == Feldart::Taste) return std::nullopt;
    if (c == ';') return Zeichenart::Semikolon;
    if (text.substr(i, 2) == "//") return Zeichenart::Kommentar;
    return std::nullopt;
}

std::string zeichenbeschreibung(const Zeichenfehler& fehler, std::string_view catalogdatei) {
    const auto text = [&](Zusatztext t) { return zusatztext(t, catalogdatei); };
    switch (fehler.art) {
        case Zeichenart::Zeichensatz:
            return einsetzen(text(Zusatztext::FremdesZeichen), {zeichenname(fehler.zeichen)});
        case Zeichenart::Steuerzeichen:
            if (fehler.zeichen == '\r' || fehler.zeichen == '\n') return text(Zusatztext::Zeilenumbruch);
            if (fehler.zeichen == '\t') return text(Zusatztext::Tabulator);
            return einsetzen(text(Zusatztext::Steuerzeichen), {zeichenname(fehler.zeichen)});
        case Zeichenart::Anfuehrungszeichen:
            return text(Zusatztext::Anfuehrungszeichen);
        case Zeichenart::Semikolon:
            return text(Zusatztext::Semikolon);
        case Zeichenart::Kommentar:
            return text(Zusatztext::Schraegstriche);
    }
    return {};
}

}  // namespace

std::optional<Zeichenfehler> Zeichenpruefung(const Cp1252Umwandlung& text, Feldart art) {
    for (std::size_t i = 0; i < text.bytes.size(); ++i)
        if (const auto gefunden = zeichenart(text.bytes, i, art))
            return Zeichenfehler{*gefunden, static_cast<unsigned char>(text.bytes[i])};
    if (text.ungueltig) return Zeichenfehler{Zeichenart::Zeichensatz, *text.ungueltig};
    return std::nullopt;
}

Meldung feldzeichenMeldung(std::string_view feld, const Zeichenfehler& fehler, std::string_view catalogdatei) {
    return {einsetzen(zusatztext(Zusatztext::FeldZeichen, catalogdatei),
                      {feld, zeichenbeschreibung(fehler, catalogdatei), zusatztext(kGruende[static_cast<std::size_t>(fehler.art)], catalogdatei)}),
            zusatztext(Zusatztext::ZeichenTitel, catalogdatei), Symbol::Warnung, Knoepfe::OK};
}
