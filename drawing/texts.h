#pragma once
// Every text that the drawing window and its file commands show, in one place (UTF-8).
// The constants are translated where they are shown (the message box, the file dialog);
// the texts made up of parts come translated from these functions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "i18n/translate.h"

namespace mg::texts {

inline constexpr std::string_view AppTitle = "Maculograf";

inline constexpr std::string_view CloseCaption = MG_TR_NOOP("message", "Uložit změny?");
// "Data v okně „den.zor“ nejsou uložena. Chcete je uložit?"
std::string CloseQuestionText(std::string_view windowName);

// The name of a window whose series has no file: "Bez názvu 2".
std::string UntitledName(int number);
// The caption: the drawing's own text, the window's name and "*" while changed.
std::string WindowCaption(std::string_view drawingCaption, std::string_view windowName, bool modified);

inline constexpr std::string_view DeleteObservationCaption = MG_TR_NOOP("message", "Smazání pozorování");
// "Smazat pozorování 15. 3. 2024 13:30 UT?", given the instant as ObservationInstant has it.
std::string DeleteObservationQuestion(std::string_view instant);

// The undoable steps as Úpravy › Zpět and Znovu name them: "smazání skupiny 7".
std::string AddGroupStep(int number);
std::string EditGroupStep(int number);
std::string DeleteGroupStep(int number);
std::string HeaderStep();
std::string AlmanacStep();
std::string NewObservationStep();
std::string DeleteObservationStep(std::string_view instant);
std::string SortStep();
// The items' texts: "&Zpět: smazání skupiny 7", or "&Zpět" for no step.
std::string UndoMenuText(std::string_view step);
std::string RedoMenuText(std::string_view step);

// Opening a series whose observations are out of date order.
// The status bar's word while the rest of an archive is read (the commands greyed meanwhile).
inline constexpr const char* ReadingRestHint = MG_TR_NOOP("window", "Čtu další pozorování archivu…");
inline constexpr std::string_view SortOfferCaption = MG_TR_NOOP("message", "Pořadí pozorování");
std::string SortOfferText(std::string_view path);
inline constexpr std::string_view EvaluationCaption = MG_TR_NOOP("message", "Vyhodnocení kresby");

inline constexpr std::string_view OpenTitle = MG_TR_NOOP("message", "Otevření dat");
inline constexpr std::string_view SaveTitle = MG_TR_NOOP("message", "Uložení dat");
inline constexpr std::string_view DataFilterLabel = MG_TR_NOOP("message", "MACULOGRAF - data(*.zor)");
inline constexpr std::string_view DataFilterPattern = "*.zor";
inline constexpr std::string_view ArchiveFilterLabel = MG_TR_NOOP("message", "MACULOGRAF - archiv(*.mgdb)");
inline constexpr std::string_view ArchiveFilterPattern = "*.mgdb";
inline constexpr std::string_view AllFilterLabel = MG_TR_NOOP("message", "Všechny soubory(*.*)");
inline constexpr std::string_view AllFilterPattern = "*.*";
inline constexpr std::string_view DataExtension = "zor";

// Insert on an observation that has as many groups as its series takes.
inline constexpr std::string_view GroupLimitCaption = MG_TR_NOOP("message", "Vložení skupiny");
inline constexpr std::string_view ZorGroupLimitText =
    MG_TR_NOOP("message", "Soubor .zor uloží nejvýše 20 skupin pozorování; další udrží archiv (Ulož jako… *.mgdb).");
inline constexpr std::string_view GroupLimitText = MG_TR_NOOP("message", "Pozorování může mít nejvýše 255 skupin.");

// Saving to a .zor file what it cannot keep: the sentence of ZorLossSentence, then this.
inline constexpr std::string_view ZorLossQuestion = MG_TR_NOOP("message", "Přesto uložit?");
inline constexpr std::string_view ZorLossCaption = MG_TR_NOOP("message", "Uložení do souboru .zor");

inline constexpr std::string_view OverwriteQuestion = MG_TR_NOOP("message", "Soubor již existuje! Chcete jej přepsat?");
inline constexpr std::string_view OverwriteCaption = MG_TR_NOOP("message", "Varování! Přepsat soubor?");

inline constexpr std::string_view PrintPdfTitle = MG_TR_NOOP("message", "Tisk do PDF");
inline constexpr std::string_view SheetPdfTitle = MG_TR_NOOP("message", "Protokol pro kresbu");
inline constexpr std::string_view PdfFilterLabel = MG_TR_NOOP("message", "PDF (*.pdf)");
inline constexpr std::string_view PdfFilterPattern = "*.pdf";
inline constexpr std::string_view PdfExtension = "pdf";
inline constexpr std::string_view PrintErrorCaption = MG_TR_NOOP("message", "Chyba! Tisk se nezdařil.");
inline constexpr std::string_view PrintFailedText =
    MG_TR_NOOP("message", "Kresbu nelze vytisknout: tiskárna nepřijala stránku.");
// "Soubor „x.pdf“ nelze zapsat." and the reason on a line of its own.
std::string PdfFailedText(std::string_view path, std::error_code error);
// The instant of an observation as the sheet dialog shows it: "15. 3. 2024 13:30 UT"
// (month from 0, as stored).
std::string ObservationInstant(int day, int month0, int year, int hour, int minute);

inline constexpr std::string_view SaveErrorCaption = MG_TR_NOOP("message", "Chyba! Data nejsou uložena.");
inline constexpr std::string_view OpenErrorCaption = MG_TR_NOOP("message", "Chyba! Data nelze otevřít.");
inline constexpr std::string_view DamagedCaption = MG_TR_NOOP("message", "Varování! Poškozený soubor.");

// The reason of a failed file operation as one sentence.
std::string FileErrorReason(std::error_code error);
std::string SaveFailedText(std::string_view path, std::error_code error);
// An archive that could not be opened or written, with the database's own words.
std::string ArchiveFailedText(std::string_view path, std::string_view reason);
std::string OpenFailedText(std::string_view path, std::error_code error);
std::string EmptyFileText(std::string_view path);
// The progress window of a long opening or saving.
std::string OpeningText(std::string_view path);
std::string SavingText(std::string_view path);
// The progress window of a command that waits for the rest of an archive's series.
std::string LoadingRestText(std::string_view path);
std::string DamagedFileText(std::string_view path, std::size_t intactObservations);
// A damaged file whose reading went on past the damage: where it is, and how many
// observations were read before and after it.
std::string DamagedRecoveredText(std::string_view path, std::uint64_t offset, std::size_t before, std::size_t after);

// The selected spot's values in full, for the drawing's tooltip: "Skvrna 7: b = -8.4°, l = 64.9°".
std::string SpotValuesTip(int number, long double latitude, long double longitude);

}  // namespace mg::texts
