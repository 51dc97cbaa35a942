#include "i18n/translate.h"

#include <list>
#include <mutex>
#include <unordered_map>

namespace mg::i18n {

namespace {

// Translations are handed out as pointers into this map: its nodes never move, and
// entries are never erased, so a pointer kept in a table or a status bar stays valid.
struct State {
    std::mutex mutex;
    Translator translator;
    std::unordered_map<std::string, std::string> given;  // key: context, '\x04', source
    std::list<std::unordered_map<std::string, std::string>> retired;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

const char* Tr(const char* context, const char* source) {
    if (source == nullptr || *source == '\0') return source;
    State& s = TheState();
    const std::lock_guard lock(s.mutex);
    if (!s.translator) return source;
    std::string key = std::string(context ? context : "") + '\x04' + source;
    if (auto found = s.given.find(key); found != s.given.end()) return found->second.c_str();
    const std::optional<std::string> translated = s.translator(context ? context : "", source);
    if (!translated || translated->empty()) return source;
    return s.given.emplace(std::move(key), *translated).first->second.c_str();
}

std::string TrText(const char* context, std::string_view source) {
    const std::string text(source);
    return Tr(context, text.c_str());
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool HasTranslator() {
    State& s = TheState();
    const std::lock_guard lock(s.mutex);
    return static_cast<bool>(s.translator);
}

void SetTranslator(Translator translator) {
    State& s = TheState();
    const std::lock_guard lock(s.mutex);
    s.translator = std::move(translator);
    // What another translator gave is kept for the pointers already handed out, but is
    // looked up no more.
    s.retired.push_back(std::move(s.given));
    s.given.clear();
}

}  // namespace mg::i18n
