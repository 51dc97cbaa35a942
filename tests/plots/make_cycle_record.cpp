// make_cycle_record FILE [YEARS [STATIONS]]: writes the made-up record of a solar cycle
// (tests/support/cyclerecord.h) as a data file, to look at its plots.
#include <cstdlib>
#include <iostream>

#include "tests/support/cyclerecord.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_cycle_record FILE [YEARS [STATIONS]]\n";
        return 2;
    }
    mg::test::CycleRecordOptions options;
    if (argc > 2) options.years = std::atoi(argv[2]);
    if (argc > 3) options.stations = std::atoi(argv[3]);
    if (!mg::test::WriteCycleRecord(argv[1], options)) {
        std::cerr << "make_cycle_record: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
