// libFuzzer target: any bytes as a data file (scripts/fuzz builds and runs it).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/zorfile_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = mg::CheckDataFileBytes({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "data file check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
