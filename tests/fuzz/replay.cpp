#include <span>

#include "base/assets.h"
#include "fuzz_target.h"

/// Stands in for libFuzzer's main: runs each file that the command line names.
int main(int argc, char** argv) {
    require(argc > 1, "the corpus has a file");
    for (const char* file : std::span(argv + 1, argv + argc)) {
        std::fprintf(stderr, "%s\n", file);
        const auto input = readFile(file);
        require(input.has_value(), "the file can be read");
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input->data()), input->size());
    }
}
