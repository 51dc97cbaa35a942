// Saves two series into the archive named on the command line in turn, until it is
// killed: series "A" of 300 observations and series "B" of 500, each with three groups.
// Writes one byte to standard output after each save has ended, so that the killer knows
// that the archive holds a whole series, however slowly the saver started.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "data/archive.h"

int main(int argc, char** argv) {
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
