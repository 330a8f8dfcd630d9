/*
 * Turns an errno value into a Dateifehler with the system's generic message; EISDIR marks a
 * folder.
 */
#include "grund/dateifehler.h"

#include <cerrno>
#include <system_error>

Dateifehler dateifehler(std::string_view pfad, int fehlernummer) {
    return Dateifehler{std::string(pfad), std::generic_category().message(fehlernummer ? fehlernummer : EIO), {},
                       fehlernummer == EISDIR ? Dateifehler::Art::Ordner : Dateifehler::Art::System};
}
