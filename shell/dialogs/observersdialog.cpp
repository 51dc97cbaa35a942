#include "shell/dialogs/observersdialog.h"

#include <optional>

#include "data/cp1250.h"
#include "resources/controls.h"
#include "shell/dialogs/fieldtext.h"

namespace mg {

namespace {
using namespace ctl::observers;

// Code and name of an entry: the code is what stands before the "/" (blanks that pad it
// left out), the name what follows.
std::pair<std::string, std::string> SplitEntry(std::string_view entry) {
    std::size_t slash = entry.size() >= 4 && entry[3] == '/' ? 3 : entry.find('/');
    if (slash == std::string_view::npos) return {"", std::string(entry)};
    std::string code(entry.substr(0, slash));
    while (!code.empty() && code.back() == ' ') code.pop_back();
    return {code, std::string(entry.substr(slash + 1))};
}

}  // namespace

std::optional<std::string> ObserverEntry(std::string_view codeUtf8, std::string_view nameUtf8) {
    if (codeUtf8.empty() && nameUtf8.empty()) return std::nullopt;
    if (codeUtf8.find('/') != std::string_view::npos) return std::nullopt;
    std::optional<std::string> code = Utf8ToCp1250(FirstCharacters(codeUtf8, ObserverCodeLength));
    const std::optional<std::string> name = Utf8ToCp1250(FirstCharacters(nameUtf8, ObserverNameLength));
    if (!code || !name) return std::nullopt;
    code->resize(ObserverCodeLength, ' ');
    return *code + "/" + *name;
}

ObserversDialog::ObserversDialog(fw::Window* parent, ObserverList observers)
    : fw::Dialog(parent, "POZOROVATELE"), list(std::move(observers)) {
    if (list.names.empty()) list.names.emplace_back(UnknownObserver);
}

void ObserversDialog::setupDialog() {
    setTextLimit(CodeEdit, static_cast<int>(ObserverCodeLength));
    setTextLimit(NameEdit, static_cast<int>(ObserverNameLength));
    setInputFilter(CodeEdit, [](std::string_view utf8) {
        return Cp1250CanHold(utf8) && utf8.find('/') == std::string_view::npos;
    });
    setInputFilter(NameEdit, [](std::string_view utf8) { return Cp1250CanHold(utf8); });
    showList(list.names.size() > 1 ? 0 : -1);
    setFocus(list.names.size() > 1 ? List : CodeEdit);
}

// The list control holds entries 1 on: "unknow" is no observer to edit.
void ObserversDialog::showList(int selected) {
    resetContent(List);
    for (std::size_t i = 1; i < list.names.size(); ++i) addString(List, Cp1250ToUtf8(list.names[i]));
    setCurSel(List, selected);
    showChosen();
}

void ObserversDialog::showChosen() {
    const int chosen = curSel(List);
    if (chosen < 0) {
        setItemText(CodeEdit, "");
        setItemText(NameEdit, "");
        return;
    }
    const auto [code, name] = SplitEntry(list.names[static_cast<std::size_t>(chosen) + 1]);
    setItemText(CodeEdit, Cp1250ToUtf8(code));
    setItemText(NameEdit, Cp1250ToUtf8(name));
}

void ObserversDialog::selectionChanged(int id) {
    if (id == List) showChosen();
}

void ObserversDialog::buttonPressed(int id) {
    if (id == AddButton) add();
    if (id == ChangeButton) change();
    if (id == RemoveButton) remove();
}

// As in the other dialogs, what cannot be done is refused without a message: the focus goes
// to the field that has to change.
void ObserversDialog::add() {
    const std::optional<std::string> entry = ObserverEntry(itemText(CodeEdit), itemText(NameEdit));
    if (!entry) {
        setFocus(CodeEdit);
        return;
    }
    if (list.names.size() >= MaxObserverEntries) return;
    list.names.push_back(*entry);
    showList(static_cast<int>(list.names.size()) - 2);
}

void ObserversDialog::change() {
    const int chosen = curSel(List);
    if (chosen < 0) return;
    const std::optional<std::string> entry = ObserverEntry(itemText(CodeEdit), itemText(NameEdit));
    if (!entry) {
        setFocus(CodeEdit);
        return;
    }
    list.names[static_cast<std::size_t>(chosen) + 1] = *entry;
    showList(chosen);
}

void ObserversDialog::remove() {
    const int chosen = curSel(List);
    if (chosen < 0) return;
    list.names.erase(list.names.begin() + chosen + 1);
    const int remaining = static_cast<int>(list.names.size()) - 1;
    showList(chosen < remaining ? chosen : remaining - 1);
}

}  // namespace mg
