#!/usr/bin/env python3
"""tools/globals on scratch trees: a mutable file-scope variable without a thread or lock note is
found in every form it is declared in, and what needs no note passes."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'globals')

# A file that passes: every mutable variable has its note (above, shared by a paragraph, after it),
# the rest need none, and nothing inside a function, a class or a macro call is file-scope.
CLEAN = '''// A scratch file.
#include <mutex>
#define ANSWER(x) int x = 42;

Q_DECLARE_METATYPE(Foo)

namespace
{

constexpr int kLimit = 3;
const char* const kNames[] = { "a", "b" };
const std::string kText = "{ not a brace }";
std::atomic<Foo*> g_current { nullptr };
std::mutex g_mutex;
std::condition_variable g_wake;
thread_local int g_depth = 0;
const KeyTable& kTable = keyTable();

// Guarded by g_valuesMutex.
std::mutex g_valuesMutex;
std::vector<int> g_values;
bool g_stopping = false;
QRect g_windowRect, g_parentRect;

// GUI thread only.
struct Strings {
    std::u16string text;
} g_strings;

int g_count = 0; // any thread, under g_countLock

int function(int a, int b)
{
    static int calls = 0;
    int local = a + b;
    return local + calls++;
}

struct Kind {
    int member = 0;
    static int shared;
};

} // namespace

extern "C" {
// Set once at start-up, before any thread starts.
void (*g_callback)(int code) = nullptr;
}

extern int g_declaredElsewhere;
void takesPointer(void (*observer)(uint32_t code));
std::string name(const Kind& kind);
'''

# A line added to the clean file, and the variables the checker must name.
FAULTS = [
    ('a plain global', 'int g_plain = 0;', 'g_plain'),
    ('a static global', 'static std::string g_folder;', 'g_folder'),
    ('a pointer to const', 'const UiHost* g_host = &kHost;', 'g_host'),
    ('a brace-initialised array', 'std::array<bool, 4> g_active {};', 'g_active'),
    ('a function pointer', 'void (*g_hook)() = nullptr;', 'g_hook'),
    ('both of two', 'QRect g_first, g_second;', 'g_first g_second'),
    ('a struct with its variable', 'struct State { int a; } g_state;', 'g_state'),
    ('a reference to a mutable object', 'Queue& gQueue = *new Queue;', 'gQueue'),
    ('a note too far above', '// GUI thread only.\n\nint g_farNote = 0;', 'g_farNote'),
    ('a comment without a thread or lock', '// The last size seen, for the steady clock.\nQSize g_size;', 'g_size'),
    # A comment above a function or a type is theirs, even with no blank line before the variable.
    ("a function's comment", '// Runs on the GUI thread.\nvoid tick()\n{\n    step();\n}\nint g_ticks = 0;', 'g_ticks'),
    ("a one-line function's comment", '// Any thread.\nint size() { return 1; }\nint g_length = 0;', 'g_length'),
    ("a declared function's comment", '// Called under g_mutex.\nvoid repaint();\nbool g_dirty = false;', 'g_dirty'),
    ("a type's comment", '// What the GUI thread keeps.\nstruct Kept {\n    int a;\n};\nKept g_kept;', 'g_kept'),
]


def run(text):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'mod'))
        with open(os.path.join(root, 'mod', 'ModFile.cpp'), 'w') as out:
            out.write(text)
        return subprocess.run([sys.executable, TOOL, '--source', root], capture_output=True, text=True)


class GlobalsTest(unittest.TestCase):
    def test_the_clean_file_passes(self):
        result = run(CLEAN)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(' 7 mutable file-scope variables', result.stdout)

    def test_every_unnoted_variable_is_found(self):
        for what, line, names in FAULTS:
            with self.subTest(what):
                result = run(CLEAN + '\n' + line + '\n')
                self.assertEqual(result.returncode, 1, what)
                for name in names.split():
                    self.assertIn(' %s has no comment' % name, result.stderr)
                self.assertEqual(len(result.stderr.splitlines()), len(names.split()), result.stderr)


if __name__ == '__main__':
    unittest.main()
