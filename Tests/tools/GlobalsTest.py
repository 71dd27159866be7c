#!/usr/bin/env python3
"""tools/globals on scratch trees: a mutable file-scope variable without a thread or lock note is
found in every form it is declared in, a comment that only holds a word of a note is no note, and
what needs no note passes."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'globals')

# A file that passes: every mutable variable has its note (above, shared by a paragraph, after it),
# the rest need none, and nothing inside a function or a macro call is file-scope, nor is a class's
# member other than a static one (whose definition outside the class takes the note of its
# declaration).
CLEAN = '''// A scratch file.
#include <mutex>
#define ANSWER(x) int x = 42;
#define COUNTER(name) int name = 0
#define GETTER(name) int name() { return 0; }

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

// Engine lock held, like every call of this file.
int g_batchDepth = 0;
// Read on the IPC server thread; tests replace it while no request is decoded.
Dispatch g_dispatch = dispatchAll;
// Written under the backend's lock by the imap-padinit thread.
const SdlApi* g_sdl = nullptr;

// GUI thread only.
Q_GLOBAL_STATIC(QStringList, g_recent)
std::string g_folder("Engine/UserData"); // guarded by g_folderMutex

void takesFunction(std::function<void(QNetworkAccessManager&)> work);
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string named(const Kind& kind, int limit = 3);
Kind make(Kind);
Kind g_made();

bool Kind::operator==(const Kind& other) const
{
    return member == other.member;
}

int function(int a, int b)
{
    static int calls = 0;
    int local = a + b;
    return local + calls++;
}

struct Kind {
    Q_OBJECT
public:
    int member = 0;
    static constexpr int kMost = 4;
    static const Kind& empty();
    // Guarded by g_sharedLock.
    static int shared;
    struct Part {
        static inline int parts = 0; // GUI thread only
    };
};

int Kind::shared = 0;

} // namespace

extern "C" {
// Set once at start-up, before any thread starts.
void (*g_callback)(int code) = nullptr;
}

extern int g_declaredElsewhere;
extern template class std::vector<int>;
template <class T, class A = std::allocator<T>>
constexpr std::size_t kSizeOf = sizeof(std::vector<T, A>);
template <class T>
using Owned = std::unique_ptr<T>;
GETTER(value)
// GUI thread only.
COUNTER(g_clicks);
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
    ('a Qt global static', 'Q_GLOBAL_STATIC(QString, g_title)', 'g_title'),
    ('a Qt global static with arguments', 'Q_GLOBAL_STATIC_WITH_ARGS(QStringList, g_names, ({ "a" }));', 'g_names'),
    ('a static data member', 'struct Counter {\n    int own = 0;\n    static int total;\n};', 'Counter::total'),
    ('an inline static data member of a nested class',
     'class Outer {\npublic:\n    struct Inner {\n        static inline QString last;\n    };\n};', 'Outer::Inner::last'),
    ("a definition of a member the checker never saw declared", 'int Elsewhere::s_count = 0;', 'Elsewhere::s_count'),
    ('a variable initialised in parentheses', 'std::string g_name("Player");', 'g_name'),
    ('variables initialised in parentheses from values', 'std::vector<int> g_sizes(4, 0), g_more(kMost);',
     'g_sizes g_more'),
    # A word of a note inside another sentence names no guard.
    ('the lock screen', "// The lock screen's picture.\nQImage g_lockPicture;", 'g_lockPicture'),
    ('what the GUI shows', '// What the GUI shows first.\nQString g_firstPage;', 'g_firstPage'),
    ('threads counted', '// Running enumeration threads.\nint g_enumerations = 0;', 'g_enumerations'),
    ('a thread pool', '// Whether the thread pool is warm.\nbool g_warm = false;', 'g_warm'),
    ('a lock held by someone else', '// Whoever holds the takeover lock decides.\nbool g_decided = false;', 'g_decided'),
    ('a word after the variable', "QColor g_ground; // the GUI's ground colour", 'g_ground'),
    # An extern declaration with an initialiser defines the variable.
    ('an extern definition', 'extern int g_defined = 0;', 'g_defined'),
    ('an extern definition in braces', 'extern QString g_braced {};', 'g_braced'),
    ('an extern "C" definition', 'extern "C" int g_exported = 1;', 'g_exported'),
    # A variable template is a variable of each type it is used with.
    ('a variable template', 'template <class T>\nT g_zero = T();', 'g_zero'),
    ('a variable template with nested arguments',
     'template <class T, class A = std::allocator<T>>\nstd::vector<T, A> g_pool {};', 'g_pool'),
    ('a variable after a function template', 'template <class T>\nT twice(T v)\n{\n    return v + v;\n}\nint g_twice = 0;',
     'g_twice'),
    # A macro of the tree that makes a variable makes a file-scope variable where it is used.
    ('a macro-made global', 'COUNTER(g_hits);', 'g_hits'),
    ('a macro-made global without a semicolon', '#define STATE(type, name) static type name;\nSTATE(QString, g_state)',
     'g_state'),
    ('an object-like macro', '#define LAST_SEEN QSize g_lastSeen\nLAST_SEEN;', 'g_lastSeen'),
    ('a macro through another macro', '#define VAR(t, n) t n {}\n#define FLAG(n) VAR(bool, n)\nFLAG(g_flag);', 'g_flag'),
    ('a pasted name', '#define SLOT_OF(n) int g_slot##n = 0;\nSLOT_OF(One)', 'g_slotOne'),
    ('a continued macro', '#define TABLE(n) \\\n    std::vector<int> n\nTABLE(g_table);', 'g_table'),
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
        self.assertIn(' 15 mutable file-scope variables', result.stdout)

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
