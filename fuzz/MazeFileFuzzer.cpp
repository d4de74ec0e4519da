#include "MazeFileCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// libFuzzer's entry: any fault the check finds is a crash, so that the
// fuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        MazeFileCheck::Check(std::string(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "maze file fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
