#include "drawing/texts.h"

#include "data/filereason.h"
#include "data/filestream.h"
#include "data/stagedfile.h"
#include "geometry/numtext.h"
#include "i18n/dates.h"
#include "i18n/translate.h"

namespace mg::texts {

using i18n::Arg;
using i18n::Tr;

std::string FileErrorReason(std::error_code error) { return mg::FileErrorReason(error); }

static std::string Quoted(std::string_view path) { return Arg(Tr("message", "„%1“"), {path}); }

std::string CloseQuestionText(std::string_view windowName) {
    return Arg(Tr("message", "Data v okně %1 nejsou uložena. Chcete je uložit?"), {Quoted(windowName)});
}

std::string UntitledName(int number) { return Arg(Tr("window", "Bez názvu %1"), {std::to_string(number)}); }

std::string WindowCaption(std::string_view drawingCaption, std::string_view windowName, bool modified) {
    return std::string(drawingCaption) + " – " + std::string(windowName) + (modified ? "*" : "");
}

std::string ObservationInstant(int day, int month0, int year, int hour, int minute) {
    const std::string mm = (minute >= 0 && minute < 10 ? "0" : "") + std::to_string(minute);
    // Day, month, year, hour, minutes.
    return i18n::ShortDate(day, month0, year) + " " + std::to_string(hour) + ":" + mm + " UT";
}

std::string DeleteObservationQuestion(std::string_view instant) {
    return Arg(Tr("message", "Smazat pozorování %1?"), {instant});
}

std::string AddGroupStep(int number) { return Arg(Tr("step", "přidání skupiny %1"), {std::to_string(number)}); }
std::string EditGroupStep(int number) { return Arg(Tr("step", "úprava skupiny %1"), {std::to_string(number)}); }
std::string DeleteGroupStep(int number) { return Arg(Tr("step", "smazání skupiny %1"), {std::to_string(number)}); }
std::string HeaderStep() { return Tr("step", "úprava data a údajů pozorování"); }
std::string AlmanacStep() { return Tr("step", "zadání hodnot z ročenky"); }
std::string NewObservationStep() { return Tr("step", "nové pozorování"); }
std::string DeleteObservationStep(std::string_view instant) {
    return Arg(Tr("step", "smazání pozorování %1"), {instant});
}
std::string SortStep() { return Tr("step", "seřazení podle data"); }

std::string UndoMenuText(std::string_view step) {
    return step.empty() ? std::string(Tr("menu", "&Zpět")) : Arg(Tr("menu", "&Zpět: %1"), {step});
}
std::string RedoMenuText(std::string_view step) {
    return step.empty() ? std::string(Tr("menu", "Z&novu")) : Arg(Tr("menu", "Z&novu: %1"), {step});
}

std::string SortOfferText(std::string_view path) {
    return Arg(Tr("message", "Pozorování v souboru %1 nejsou seřazena podle data a času. Seřadit je?"), {Quoted(path)});
}

std::string PdfFailedText(std::string_view path, std::error_code error) {
    return Arg(Tr("message", "Soubor %1 nelze zapsat.\n%2"), {Quoted(path), FileErrorReason(error)});
}

std::string ArchiveFailedText(std::string_view path, std::string_view reason) {
    return Arg(Tr("message", "Archiv %1 nelze otevřít ani zapsat.\n%2"), {Quoted(path), reason});
}

std::string SaveFailedText(std::string_view path, std::error_code error) {
    return Arg(Tr("message", "Soubor %1 nelze uložit.\n%2\nZměny zůstávají neuložené."),
               {Quoted(path), FileErrorReason(error)});
}

std::string OpenFailedText(std::string_view path, std::error_code error) {
    return Arg(Tr("message", "Soubor %1 nelze otevřít.\n%2"), {Quoted(path), FileErrorReason(error)});
}

std::string EmptyFileText(std::string_view path) { return Arg(Tr("message", "Soubor %1 je prázdný."), {Quoted(path)}); }
std::string OpeningText(std::string_view path) { return Arg(Tr("window", "Otevírám soubor %1…"), {Quoted(path)}); }
std::string SavingText(std::string_view path) { return Arg(Tr("window", "Ukládám soubor %1…"), {Quoted(path)}); }
std::string LoadingRestText(std::string_view path) {
    return Arg(Tr("window", "Načítám pozorování archivu %1…"), {Quoted(path)});
}

// "pozorování" keeps its form for every count, but the verb and the adjective agree
// with the numeral: 1 takes the singular, 2 to 4 the plural, 5 and more the genitive.
std::string DamagedRecoveredText(std::string_view path, std::uint64_t offset, std::size_t before, std::size_t after) {
    return Arg(Tr("message",
                  "Soubor %1 je poškozen na bajtu %2.\nPřečtena byla pozorování před poškozeným místem (%3) i za ním "
                  "(%4), poškozená část byla vynechána.\nUložte je prosím do souboru znovu."),
               {Quoted(path), std::to_string(offset), std::to_string(before), std::to_string(after)});
}

std::string DamagedFileText(std::string_view path, std::size_t intactObservations) {
    if (intactObservations == 0)
        return Arg(Tr("message", "Soubor %1 je poškozen a neobsahuje žádné celé pozorování."), {Quoted(path)});
    const std::size_t n = intactObservations;
    const std::string count = std::to_string(n);
    const std::string sentence = n == 1 ? std::string(Tr("message", "Načteno bylo jen 1 nepoškozené pozorování."))
                                 : n <= 4
                                     ? Arg(Tr("message", "Načtena byla jen %1 nepoškozená pozorování."), {count})
                                     : Arg(Tr("message", "Načteno bylo jen %1 nepoškozených pozorování."), {count});
    return Arg(Tr("message", "Soubor %1 je poškozen.\n%2\nUložte je prosím do souboru znovu."),
               {Quoted(path), sentence});
}

// In tenths as the table shows them where it has the room; the networks' whole degrees
// are what a narrow table shows.
std::string SpotValuesTip(int number, long double latitude, long double longitude) {
    const auto tenths = [](long double v) { return FormatFixed(static_cast<long double>(Round(v * 10)) / 10, 1); };
    return Arg(Tr("window", "Skvrna %1: b = %2°, l = %3°"),
               {std::to_string(number), tenths(latitude), tenths(longitude)});
}

}  // namespace mg::texts
