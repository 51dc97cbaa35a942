// make_series FILE OBSERVATIONS: writes a series of that many daily observations of ten
// spot groups each.
#include <cstdlib>
#include <iostream>

#include "bench/benchseries.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[2]) <= 0) {
        std::cerr << "usage: make_series FILE OBSERVATIONS\n";
        return 2;
    }
    if (!mg::bench::WriteSeriesFile(argv[1], std::atoi(argv[2]))) {
        std::cerr << "make_series: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
