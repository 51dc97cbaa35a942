#pragma once
// The one seam through which modal dialogs, message boxes, file dialogs and help
// requests reach a person. Tests install a scripted Ui that answers without a person,
// without nested event loops and without timers.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPrinter;

namespace mg::fw {

class Dialog;
class Window;

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };
// YesNo is for a question whose Yes destroys data: No is its default and its Escape.
enum class MessageButtons { Ok, YesNoCancel, YesNo };

struct FileDialogRequest {
    std::string title;                                         // UTF-8
    std::vector<std::pair<std::string, std::string>> filters;  // (label, pattern)
    int filterIndex = 1;                                       // 1-based
    std::string fileName;                                      // preset, e.g. "*.zor"
    bool mustExist = false;
    std::string defaultExt;  // without the period, e.g. "zor"
};

// Between work done on another thread and the progress window shown meanwhile: the work
// tells how far it has come and asks whether the person has cancelled. Any thread.
class Progress {
public:
    void set(std::uint64_t done, std::uint64_t total) {
        done_.store(done, std::memory_order_relaxed);
        total_.store(total, std::memory_order_relaxed);
        if (onSet_) onSet_(*this);
    }
    // 0 ... 1; 0 before anything was told.
    double fraction() const {
        const std::uint64_t total = total_.load(std::memory_order_relaxed);
        return total == 0 ? 0.0 : double(done_.load(std::memory_order_relaxed)) / double(total);
    }
    void cancel() { cancelled_.store(true); }
    bool cancelled() const { return cancelled_.load(); }
    // Called on the work's thread after every set(): for a Ui that answers without a person.
    void onSet(std::function<void(Progress&)> hook) { onSet_ = std::move(hook); }

private:
    std::atomic<std::uint64_t> done_{0}, total_{0};
    std::atomic<bool> cancelled_{false};
    std::function<void(Progress&)> onSet_;
};

// Help commands of the help request.
enum : unsigned { HELP_CONTEXT = 1, HELP_INDEX = 3, HELP_HELPONHELP = 4 };

class Ui {
public:
    virtual ~Ui() = default;
    // Runs a created-or-not dialog modally; returns its result (IDOK or IDCANCEL).
    virtual int runModal(Dialog& dialog) = 0;
    // No icon. Returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int messageBox(Window* owner, std::string_view text, std::string_view caption, MessageButtons buttons) = 0;
    // The chosen path (UTF-8), or nullopt when cancelled. A name typed without an
    // extension gets defaultExt.
    virtual std::optional<std::string> openFileName(Window* owner, const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileName(Window* owner, const FileDialogRequest& request) = 0;
    virtual void help(Window* owner, std::string_view file, unsigned command, unsigned long data) = 0;
    // Runs `work` on a thread of its own and returns when it has ended; meanwhile the
    // interface goes on painting, and a progress window with `text` and a Cancel button
    // appears once the work has taken longer than a moment. `work` must not touch the
    // interface. Returns false when the person cancelled (the work saw cancelled() and
    // should have stopped soon after): its result is then to be dropped.
    virtual bool runWithProgress(Window* owner, std::string_view text, const std::function<void(Progress&)>& work) = 0;
    // The platform's print dialog over `printer`, which it sets up (printer, pages, paper);
    // true when the person chose to print.
    virtual bool printDialog(Window* owner, QPrinter& printer) = 0;
};

// The Ui in force: the real one unless a test installed another.
Ui& ui();
// Installs `replacement` (not owned); nullptr restores the real Ui.
void setUi(Ui* replacement);

// What the real Ui's help() does: the shell installs its help viewer here. Without one,
// help requests are dropped.
using HelpHandler = std::function<void(Window* owner, std::string_view file, unsigned command, unsigned long data)>;
void setHelpHandler(HelpHandler handler);

}  // namespace mg::fw
