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
# The sanitizer options of a player that draws with OpenGL (the sanitizer build's player on a
# desktop), for that run only: the fast unwinder, since the slow one deadlocks with the GL
# driver's JIT (it registers its frames under libgcc's unwinder lock, allocates, and the
# allocation's unwind waits for the same lock); and no leak check at the exit, since the JIT's
# own allocations (112 bytes) then have stacks that end in its generated code, which no
# suppression can name. Everything else the sanitizers check stays on; the tests keep their
# options.
ZQ_GL_ASAN_OPTIONS=":fast_unwind_on_malloc=1:detect_leaks=0"
zq_gl_player_sanitizer_options() {
  export ASAN_OPTIONS="$ASAN_OPTIONS$ZQ_GL_ASAN_OPTIONS"
}
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths below the checkout are hashed relative to it, so another clone of the tree (CI's, a
# worktree) finds the objects this one compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export CCACHE_NOHASHDIR=1

# Configures a build directory the same way for tools/test, tools/run and tools/fuzz: clang,
# Debug with AddressSanitizer and UndefinedBehaviorSanitizer, line tables only (all a sanitizer
# report needs), and coverage instrumentation everywhere so the same objects also make the
# libFuzzer targets: one build serves the tests, the fuzzers and the player of tools/run --sanitizers.
zq_configure() {
  cmake -S "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)" -B "$1" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DZQ_SANITIZE=ON -DZQ_WERROR=ON -DZQ_BUILD_FUZZ=ON \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
}

# Configures the product's build the same way for tools/run and tools/bench (what a user runs and
# what the benchmarks measure): clang, optimised, no sanitizers and no fuzzing instrumentation,
# without the tests and fuzz targets.
zq_configure_product() {
  cmake -S "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)" -B "$1" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DZQ_SANITIZE=OFF -DZQ_BUILD_FUZZ=OFF -DZQ_BUILD_TESTS=OFF -DZQ_BUILD_BENCH=ON >/dev/null
}
