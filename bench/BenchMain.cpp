// The main of every benchmark program without one of its own: runs it and judges its goals.
#include "BenchSupport.h"

int main(int argc, char** argv)
{
    return zqbench::runBenchmarks(argc, argv);
}
