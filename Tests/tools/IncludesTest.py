#!/usr/bin/env python3
"""tools/includes on scratch trees: every include form that reaches up is found, every header outside
the allow-list is refused outside the host's files however its path is spelled, an include only the
compiler sees (through a macro, a comment or a continued line in the directive, #include_next, an
included .inc file) is found as well, a clean tree passes."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'includes')

# A small tree that passes: utl leans on xpl, a player room on a lower one, an engine folder on the
# top and a lower folder, host files on host headers in either form; a room of the portability
# layer on its top and a lower room, the top on a room above; the window's input room and the
# window's top files either way, and another player room on the input room.
CLEAN = {
    'xpl/Xfile.h': '',
    'xpl/XfileLinux.cpp': '#include <unistd.h>\n#include "xpl/Xfile.h"\n#define STAT <sys/stat.h>\n#include STAT\n',
    'xpl/XthrLinux.cpp': '#include "pthread.h"\n',
    'plr/window/PlrCursorX11.cpp': '#include "X11/Xlib.h"\n',
    'utl/Utl.h': '#include "xpl/Xfile.h"\n',
    'utl/UtlDirs.cpp': '#include "Utl.h"\n#include <utl/Utl.h>\n',
    'plr/core/PlrContext.h': '#include "utl/Utl.h"\n',
    'plr/main/PlrCmdLine.h': '#include "../core/PlrContext.h"\n',
    'imap/ImapContext.h': '',
    'imap/ImapMotion.h': '#include "imap/ImapContext.h"\n',
    'imap/ImapDispatch.cpp': '#include "imap/aim/ImapPan.h"\n#include "ctl/ImapTap.h"\n',
    'imap/lang/ImapExpr.h': '',
    'imap/host/ImapPointer.h': '',
    'imap/ctl/ImapTap.h': '#include "../ImapMotion.h"\n#include "imap/lang/ImapExpr.h"\n',
    'imap/aim/ImapPan.h': '#include "imap/ctl/ImapTap.h"\n#include <imap/host/ImapPointer.h>\n',
    'xpl/Xlog.cpp': '#include "xpl/time/Xtime.h"\n',
    'xpl/Xlog.h': '',
    'xpl/file/Xjson.h': '#include "xpl/Xlog.h"\n',
    'xpl/time/Xtime.h': '#include "../file/Xjson.h"\n#include "xpl/Xlog.h"\n',
    'plr/window/PlrUi.h': '#include "plr/window/input/PlrCursor.h"\n',
    'plr/window/input/PlrCursor.h': '#include "../PlrUi.h"\n#include "plr/core/PlrContext.h"\n',
    'plr/main/PlrBringUp.cpp': '#include "plr/window/input/PlrCursor.h"\n#include "PlrBringUp.moc"\n',
    # Outside the host's files: the standard library, Qt and the libraries the product uses.
    'imgd/ImgdTexture.cpp': '#include <zlib.h>\n#include <stb/stb_image_write.h>\n#include <QImage>\n'
                            '#include <QtCore/QString>\n#include <vector>\n#include <cstdint>\n#include <stdint.h>\n',
    'grm/GrmPattern.cpp': '#include <pcre2.h>\n#include <jansson.h>\n#include <boost/json/value.hpp>\n',
    'imap/host/ImapSdlApi.h': '#include <SDL2/SDL.h>\n',
    'ui/dialogs/UiFolderDialog.cpp': '#include <qpa/qplatformtheme.h>\n#include <private/qguiapplication_p.h>\n',
    # The host's files include what they need of the host.
    'imap/host/ImapHostInputX11.cpp': '#include <X11/extensions/XTest.h>\n#include <linux/input.h>\n',
}

# One line added to the clean tree, and what the checker must say.
FAULTS = [
    ('relative module back edge', 'xpl/Xfile.cpp', '#include "../utl/Utl.h"', 'module cycle: utl xpl'),
    ('angle-bracket module back edge', 'xpl/Xfile.cpp', '#include <utl/Utl.h>', 'module cycle: utl xpl'),
    ('relative room back edge', 'plr/core/PlrStop.cpp', '#include "../main/PlrCmdLine.h"',
     'player room back edge: core -> main'),
    ('angle-bracket room back edge', 'plr/core/PlrStop.cpp', '#include <plr/main/PlrCmdLine.h>',
     'player room back edge: core -> main'),
    ('engine folder up', 'imap/ctl/ImapSwipe.cpp', '#include "imap/aim/ImapPan.h"',
     'engine folder back edge: ctl -> aim'),
    ('engine folder up, relative', 'imap/lang/ImapScript.cpp', '#include "../host/ImapPointer.h"',
     'engine folder back edge: lang -> host'),
    ('private header, relative', 'utl/UtlImap.cpp', '#include "../imap/ImapContext.h"',
     'includes imap/ImapContext.h, private to imap'),
    ('host header outside a host file', 'utl/UtlDirs2.cpp', '#include <sys/stat.h>',
     'utl/UtlDirs2.cpp includes <sys/stat.h>: no header of'),
    ('quoted host header outside a host file', 'imap/ImapTimer.cpp', '#include "unistd.h"',
     'imap/ImapTimer.cpp includes "unistd.h": no header of'),
    ('quoted host header in a player room', 'plr/core/PlrStop.cpp', '#include "X11/Xlib.h"',
     'includes "X11/Xlib.h": no header of'),
    ('an X extension in a player room', 'plr/core/PlrStop.cpp', '#include <X11/extensions/XTest.h>',
     'includes <X11/extensions/XTest.h>: no header of'),
    ("the kernel's input header", 'imap/ImapDispatch2.cpp', '#include <linux/input.h>',
     'includes <linux/input.h>: no header of'),
    ('GLX in a room', 'plr/window/PlrLayout.cpp', '#include <GL/glx.h>', 'includes <GL/glx.h>: no header of'),
    ('a host header behind a detour', 'imap/ImapTimer.cpp', '#include "sys/../unistd.h"',
     'includes "sys/../unistd.h" (unistd.h): no header of'),
    ('a host header reached through a library folder', 'utl/UtlDirs2.cpp', '#include <QtCore/../../unistd.h>',
     'includes <QtCore/../../unistd.h> (../unistd.h): no header of'),
    ('a POSIX header named like a standard one', 'utl/UtlDirs2.cpp', '#include <semaphore.h>',
     'includes <semaphore.h>: no header of'),
    ('a library the product does not use', 'cld/CldSend.cpp', '#include <curl/curl.h>',
     'includes <curl/curl.h>: no header of'),
    ('a part of boost beside its JSON', 'vmmgr/VmmgrMachine.cpp', '#include <boost/asio.hpp>',
     'includes <boost/asio.hpp>: no header of'),
    ('the keyboard library beyond its key names', 'ui/input/UiKeys.cpp', '#include <xkbcommon/xkbcommon.h>',
     'includes <xkbcommon/xkbcommon.h>: no header of'),
    ("moc output of another file", 'plr/main/PlrCmdLine.cpp', '#include "PlrBringUp.moc"',
     'includes "PlrBringUp.moc": no header of'),
    ('engine folder out of the order', 'imap/misc/ImapOdd.h', '', 'imap/misc is not in the order'),
    ('room up in another module', 'xpl/file/Xfile.cpp', '#include "xpl/time/Xtime.h"',
     'xpl room back edge: file -> time'),
    ('room up in another module, relative', 'xpl/file/Xfile.cpp', '#include "../time/Xtime.h"',
     'xpl room back edge: file -> time'),
    ('room of a room out of the order', 'plr/window/misc/PlrOdd.h', '', 'plr/window/misc is not in the order'),
    ('room of a room reaching a higher room', 'plr/window/input/PlrIme.cpp', '#include "plr/main/PlrCmdLine.h"',
     'player room back edge: window -> main'),
]


# Includes the text of the lines does not show; the compiler follows them. Each adds its files to the
# clean tree.
HIDDEN = [
    ('a module back edge through a macro', {'xpl/Xfile.cpp': '#define UP "../utl/Utl.h"\n#include UP'},
     'module cycle: utl xpl'),
    ('a module back edge behind a comment', {'xpl/Xfile.cpp': '#include /* up */ "../utl/Utl.h"'},
     'module cycle: utl xpl'),
    ('a module back edge on a continued line', {'xpl/Xfile.cpp': '#include \\\n    "../utl/Utl.h"'},
     'module cycle: utl xpl'),
    ('a module back edge through #include_next', {'xpl/Xfile.cpp': '#include_next <utl/Utl.h>'},
     'module cycle: utl xpl'),
    ('a module back edge in an included .inc file',
     {'xpl/Xfile.cpp': '#include "XfileParts.inc"', 'xpl/XfileParts.inc': '#include "../utl/Utl.h"'},
     'module cycle: utl xpl'),
    ('a room back edge through a macro',
     {'plr/core/PlrStop.cpp': '#define LATER <plr/main/PlrCmdLine.h>\n#include LATER'},
     'player room back edge: core -> main'),
    ('a private header behind a comment', {'utl/UtlImap.cpp': '#include /**/ "../imap/ImapContext.h"'},
     'includes imap/ImapContext.h, private to imap'),
    ('a host header through a macro', {'utl/UtlDirs2.cpp': '#define HOST <sys/stat.h>\n#include HOST'},
     'utl/UtlDirs2.cpp includes <sys/stat.h>: no header of'),
    ('a host header in an included .inc file',
     {'imap/ImapTimer.cpp': '#include "ImapTimer.inc"', 'imap/ImapTimer.inc': '#include <sys/stat.h>'},
     'imap/ImapTimer.inc includes <sys/stat.h>: no header of'),
]


def run(tree):
    """tools/includes on the tree (its headers guarded), with a compile_commands.json that compiles
    each .cpp as the build would: the tree on the include path."""
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.join(scratch, 'Source')
        build = os.path.join(scratch, 'build')
        os.makedirs(build)
        commands = []
        for name, text in tree.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w') as out:
                out.write(('#pragma once\n' if name.endswith('.h') else '') + text + '\n')
            if name.endswith('.cpp'):
                commands.append({'directory': build, 'file': path,
                                 'command': 'clang++ -std=c++20 -DPCRE2_CODE_UNIT_WIDTH=8 -I%s -o %s.o -c %s'
                                            % (root, name, path)})
        with open(os.path.join(build, 'compile_commands.json'), 'w') as out:
            json.dump(commands, out)
        return subprocess.run([sys.executable, TOOL, '--source', root, '--build', build], capture_output=True,
                              text=True)


class IncludesTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        result = run(CLEAN)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_every_fault_is_found(self):
        for what, name, line, message in FAULTS:
            with self.subTest(what):
                result = run({**CLEAN, name: line})
                self.assertEqual(result.returncode, 1, what)
                self.assertIn(message, result.stderr)

    def test_what_only_the_compiler_sees_is_found(self):
        for what, files, message in HIDDEN:
            with self.subTest(what):
                result = run({**CLEAN, **files})
                self.assertEqual(result.returncode, 1, what)
                self.assertIn(message, result.stderr)

    def test_a_tree_without_a_configured_build_is_refused(self):
        with tempfile.TemporaryDirectory() as scratch:
            result = subprocess.run([sys.executable, TOOL, '--source', scratch, '--build', scratch],
                                    capture_output=True, text=True)
        self.assertEqual(result.returncode, 2)
        self.assertIn('compile_commands.json is missing', result.stderr)


if __name__ == '__main__':
    unittest.main()
