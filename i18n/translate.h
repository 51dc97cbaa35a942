#pragma once
// The texts a person reads, in the program's language. The Czech texts written in the code
// are the source texts and the default; the shell installs a translator that gives them in
// English (resources/translations/maculograf_en.ts). Without one, as in the command-line
// companion and in most tests, every text stays as written. Standard library only, so that
// geometry/, data/ and the other Qt-free folders can mark and translate their texts too.
//
// The context names where a text is shown: "menu", "dialog" (templates and what the
// dialogs write into them), "message" (message boxes, file dialogs), "window" (captions,
// the status bar, the drawing's own texts), "date" (month names, zones, dates).
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Marks a source text for lupdate and leaves it as it is: for tables of texts (the menu,
// dialog templates, month names, message captions), translated where they are shown.
#define MG_TR_NOOP(context, text) text

namespace mg::i18n {

// The translation of `source` in `context`, or `source` itself when there is none. A
// translation stays valid as long as the program runs; lupdate extracts the literal
// arguments of every call.
const char* Tr(const char* context, const char* source);

// The same for a text that is marked elsewhere (a table's, a caption handed on): lupdate
// does not look at these calls.
std::string TrText(const char* context, std::string_view source);

// `pattern` with %1 ... %9 replaced by the arguments, so that a translation may put them
// in its own order ("Soubor %1 nelze otevřít." / "The file %1 cannot be opened.").
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

// Gives the translation of a source text in a context, or nothing when it has none.
using Translator = std::function<std::optional<std::string>(const char* context, const char* source)>;

// Whether a translator is installed: the texts are not the Czech source texts. For the
// parts that speak another language on their own (the monthly summary's texts).
bool HasTranslator();

// Installs the translator the program's texts come from; an empty one leaves every text
// as written. Translations handed out before stay valid.
void SetTranslator(Translator translator);

}  // namespace mg::i18n
