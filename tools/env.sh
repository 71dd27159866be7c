# Environment shared by the tools: a private runtime directory, the tests' sanitizer options and
# the two build configurations. The Qt platform is left alone: the player shows on the user's
# display, and every test program chooses its own (offscreen, or an X server of its own).
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
  export XDG_RUNTIME_DIR="/tmp/zq-runtime-$(id -u)"
  mkdir -p "$XDG_RUNTIME_DIR"
fi
chmod 700 "$XDG_RUNTIME_DIR"
# Qt 5.15 leaks a few objects of its own at exit; the slow unwinder lets the suppressions
# name them without hiding leaks of ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-fast_unwind_on_malloc=0:detect_leaks=1:abort_on_error=0}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/Tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

# Configures a build directory the same way for tools/test, tools/run and tools/fuzz: clang,
# Debug with AddressSanitizer and UndefinedBehaviorSanitizer, line tables only (all a sanitizer
# report needs), and coverage instrumentation everywhere so the same objects also make the
# libFuzzer targets: one build serves the tests, the player and the fuzzers.
zq_configure() {
  cmake -S "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)" -B "$1" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DZQ_SANITIZE=ON -DZQ_WERROR=ON -DZQ_BUILD_FUZZ=ON \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
}

# Configures the product's build (what tools/run builds and starts): clang, optimised, no
# sanitizers and no fuzzing instrumentation, without the tests, benchmarks and fuzz targets.
zq_configure_product() {
  cmake -S "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)" -B "$1" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DZQ_SANITIZE=OFF -DZQ_BUILD_FUZZ=OFF -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCH=OFF >/dev/null
}
