// The entry point the test programs with a GUI application share: each program tells what it needs
// around its tests in a TestProgram.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace uitest
{

// What a test program with a GUI application needs around its tests.
struct TestProgram {
    // Where the windows go: Qt's offscreen platform, or a private X server without OpenGL, bare or
    // managed by openbox.
    enum class Display { Offscreen, Xvfb, ManagedXvfb };
    // Which QML warnings fail the program: none, any of the whole run, or those printed while the
    // QML engine and its windows go with the application (for tests that provoke warnings).
    enum class QmlWarnings { Ignored, WholeRun, AtQuit };

    Display display = Display::Offscreen;
    // Environment variables set before the application starts, name and value.
    std::vector<std::pair<const char*, const char*>> variables;
    // The UI tests' Environment, unless the program's tests bring an environment of their own;
    // configuration, when not empty, replaces its configuration file.
    bool environment = true;
    std::string configuration;
    QmlWarnings qmlWarnings = QmlWarnings::AtQuit;
    // Home, configuration, data and cache folders in the run directory (zqtest::beginTestRun).
    // Off, the user's stay: the player windows' reference pictures show the default media
    // folder below the home.
    bool homeInRunDir = false;
    // Runs the tests (RUN_ALL_TESTS) once the application, the UI module, its font and the
    // configuration are up, with what the program's tests share around them; returns their
    // result, nonzero when that could not be brought up. Unset: RUN_ALL_TESTS alone.
    std::function<int()> run;
};

// Lists the tests when asked to, starting nothing else; else runs them as program tells. The
// program's exit code.
int runTests(int argc, char** argv, const TestProgram& program);

} // namespace uitest
