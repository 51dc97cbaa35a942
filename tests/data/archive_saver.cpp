// Saves two series into the archive named on the command line in turn, until it is
// killed: series "A" of 300 observations and series "B" of 500, each with three groups.
// Writes one byte to standard output after each save has ended, so that the killer knows
// that the archive holds a whole series, however slowly the saver started.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "data/archive.h"

// With --in-place, one series is changed and saved in place in turn, only what changed
// being written: "A" is 100 observations "C" and 200 "A"; "B" the same 100 "C", the 200
// with "B", and 100 more "B" after them.
int SaveInPlace(mg::Archive& archive);

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[2]) == "--in-place") {
        std::string error;
        auto archive = mg::Archive::open(argv[1], mg::Archive::Mode::CreateIfMissing, error);
        if (!archive) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        return SaveInPlace(*archive);
    }
    if (argc != 2) return 2;
    std::string error;
    auto archive = mg::Archive::open(argv[1], mg::Archive::Mode::CreateIfMissing, error);
    if (!archive) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    mg::Series series;
    const auto make = [&](int n, const char* label) {
        mg::Observation* head = nullptr;
        mg::Observation* last = nullptr;
        for (int i = 0; i < n; ++i) {
            last = mg::Observation::create(series, last);
            if (!head) head = last;
            last->details.edit().comment = label;
            for (std::uint16_t g = 1; g <= 3; ++g) {
                mg::Spot s;
                s.number = g;
                s.distance = mg::Real48(0.2L * g);
                last->appendGroup(s);
            }
        }
        return head;
    };
    mg::Observation* a = make(300, "A");
    mg::Observation* b = make(500, "B");
    for (;;)
        for (mg::Observation* s : {a, b})
            if (!archive->replaceAll(s, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            } else if (write(STDOUT_FILENO, s == a ? "A" : "B", 1) != 1) {
                return 1;
            }
}

int SaveInPlace(mg::Archive& archive) {
    mg::Series series;
    mg::Observation* head = nullptr;
    mg::Observation* last = nullptr;
    mg::Observation* firstMore = nullptr;
    for (int i = 0; i < 400; ++i) {
        last = mg::Observation::create(series, last);
        if (!head) head = last;
        if (i == 300) firstMore = last;
        last->details.edit().comment = i < 100 ? "C" : "B";
        last->time.minute = static_cast<std::int16_t>(i % 60);
        for (std::uint16_t g = 1; g <= 3; ++g) {
            mg::Spot s;
            s.number = g;
            s.distance = mg::Real48(0.2L * g);
            last->appendGroup(s);
        }
    }
    mg::Observation* lastOfA = firstMore->prev;
    mg::ArchiveStamp stamp;
    std::string error;
    for (bool b = false;; b = !b) {
        int k = 0;
        for (mg::Observation* o = head; o && k < 300; o = o->next, ++k)
            if (k >= 100) o->details.edit().comment = b ? "B" : "A";
        if (b) {
            lastOfA->next = firstMore;
            firstMore->prev = lastOfA;
        } else {
            // Taken out, as the drawing window takes an observation out: without its row.
            lastOfA->next = nullptr;
            firstMore->prev = nullptr;
            for (mg::Observation* o = firstMore; o; o = o->next) o->archiveRow = 0;
        }
        if (!archive.save(head, stamp, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (write(STDOUT_FILENO, b ? "B" : "A", 1) != 1) return 1;
    }
}
