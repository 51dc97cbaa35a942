#include "drawing/texts.h"

#include "data/filestream.h"

namespace mg::texts {

std::string FileErrorReason(std::error_code error) {
    if (error == std::errc::no_such_file_or_directory) return "Soubor nebo složka neexistuje.";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "Přístup byl odepřen.";
    if (error == std::errc::no_space_on_device) return "Na disku není dost místa.";
    if (error == std::errc::read_only_file_system) return "Disk je určen jen pro čtení.";
    if (error == std::errc::is_a_directory) return "Zadaný název patří složce.";
    if (error == std::errc::not_a_directory) return "Část cesty není složka.";
    if (error == NotAFile::Fifo) return "Zadaný název patří rouře (FIFO), ne datovému souboru.";
    if (error == NotAFile::Device) return "Zadaný název patří zařízení, ne datovému souboru.";
    if (error == NotAFile::Socket) return "Zadaný název patří soketu, ne datovému souboru.";
    if (error == NotAFile::Other) return "Zadaný název nepatří obyčejnému souboru.";
    return "Operace se nezdařila (chyba č. " + std::to_string(error.value()) + ").";
}

static std::string Quoted(std::string_view path) { return "„" + std::string(path) + "“"; }

std::string CloseQuestionText(std::string_view windowName) {
    return "Data v okně " + Quoted(windowName) + " nejsou uložena. Chcete je uložit?";
}

std::string UntitledName(int number) { return "Bez názvu " + std::to_string(number); }

std::string WindowCaption(std::string_view drawingCaption, std::string_view windowName, bool modified) {
    return std::string(drawingCaption) + " – " + std::string(windowName) + (modified ? "*" : "");
}

std::string ObservationInstant(int day, int month0, int year, int hour, int minute) {
    const std::string mm = (minute >= 0 && minute < 10 ? "0" : "") + std::to_string(minute);
    return std::to_string(day) + ". " + std::to_string(month0 + 1) + ". " + std::to_string(year) + " " +
           std::to_string(hour) + ":" + mm + " UT";
}

std::string DeleteObservationQuestion(int day, int month0, int year, int hour, int minute) {
    return "Smazat pozorování " + ObservationInstant(day, month0, year, hour, minute) + "?";
}

std::string PdfFailedText(std::string_view path) { return "Soubor " + Quoted(path) + " nelze zapsat."; }

std::string SaveFailedText(std::string_view path, std::error_code error) {
    return "Soubor " + Quoted(path) + " nelze uložit.\n" + FileErrorReason(error) + "\nZměny zůstávají neuložené.";
}

std::string OpenFailedText(std::string_view path, std::error_code error) {
    return "Soubor " + Quoted(path) + " nelze otevřít.\n" + FileErrorReason(error);
}

std::string EmptyFileText(std::string_view path) { return "Soubor " + Quoted(path) + " je prázdný."; }
std::string OpeningText(std::string_view path) { return "Otevírám soubor " + Quoted(path) + "…"; }
std::string SavingText(std::string_view path) { return "Ukládám soubor " + Quoted(path) + "…"; }

// "pozorování" keeps its form for every count, but the verb and the adjective agree
// with the numeral: 1 takes the singular, 2 to 4 the plural, 5 and more the genitive.
std::string DamagedFileText(std::string_view path, std::size_t intactObservations) {
    if (intactObservations == 0) return "Soubor " + Quoted(path) + " je poškozen a neobsahuje žádné celé pozorování.";
    const std::size_t n = intactObservations;
    const std::string count = std::to_string(n);
    const std::string sentence = n == 1   ? "Načteno bylo jen 1 nepoškozené pozorování."
                                 : n <= 4 ? "Načtena byla jen " + count + " nepoškozená pozorování."
                                          : "Načteno bylo jen " + count + " nepoškozených pozorování.";
    return "Soubor " + Quoted(path) + " je poškozen.\n" + sentence + "\nUložte je prosím do souboru znovu.";
}

}  // namespace mg::texts
