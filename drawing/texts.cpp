#include "drawing/texts.h"

namespace mg::texts {

std::string FileErrorReason(std::error_code error) {
    if (error == std::errc::no_such_file_or_directory) return "Soubor nebo složka neexistuje.";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "Přístup byl odepřen.";
    if (error == std::errc::no_space_on_device) return "Na disku není dost místa.";
    if (error == std::errc::read_only_file_system) return "Disk je určen jen pro čtení.";
    if (error == std::errc::is_a_directory) return "Zadaný název patří složce.";
    if (error == std::errc::not_a_directory) return "Část cesty není složka.";
    return "Operace se nezdařila (chyba č. " + std::to_string(error.value()) + ").";
}

static std::string Quoted(std::string_view path) {
    return "„" + std::string(path) + "“";
}

std::string SaveFailedText(std::string_view path, std::error_code error) {
    return "Soubor " + Quoted(path) + " nelze uložit.\n" + FileErrorReason(error) +
           "\nZměny zůstávají neuložené.";
}

std::string OpenFailedText(std::string_view path, std::error_code error) {
    return "Soubor " + Quoted(path) + " nelze otevřít.\n" + FileErrorReason(error);
}

std::string EmptyFileText(std::string_view path) {
    return "Soubor " + Quoted(path) + " je prázdný.";
}

// "pozorování" has the same form for every count.
std::string DamagedFileText(std::string_view path, std::size_t intactObservations) {
    if (intactObservations == 0)
        return "Soubor " + Quoted(path) + " je poškozen a neobsahuje žádné celé pozorování.";
    return "Soubor " + Quoted(path) + " je poškozen.\nNačteno bylo jen " +
           std::to_string(intactObservations) +
           " nepoškozených pozorování.\nUložte je prosím do souboru znovu.";
}

}  // namespace mg::texts
