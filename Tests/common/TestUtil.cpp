// Small helpers shared by the test programs.
#include "common/TestUtil.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zqtest
{

namespace
{

// The process whose run this is: this one, or for a death test's child run by its own
// program (gtest's "threadsafe" style) the parent that started it. A forked child keeps
// the value its parent computed.
pid_t g_runPid = getpid();

// Built from g_runPid rather than getpid(), so a death test's child names the same directory as
// its parent.
std::string runDir()
{
    return "/tmp/zqtest-run-" + std::to_string(g_runPid);
}

// The run directory, made on first use; "/tmp" when a directory of that name is not ours.
std::string usableRunDir()
{
    // The result of mkdir is ignored because the directory usually exists already. lstat then
    // checks what is there without following a symbolic link: it must be a real directory owned by
    // this user.
    std::string dir = runDir();
    mkdir(dir.c_str(), 0700);
    struct stat info;
    if (lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return "/tmp";
    return dir;
}

} // namespace

void beginTestRun(int argc, char** argv)
{
    // Has to run before InitGoogleTest, which takes GoogleTest's flags out of argv. The 31
    // characters compared are the flag's name alone, so whatever value follows it still matches.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0)
            g_runPid = getppid();
    }
    const std::string home = usableRunDir() + "/home";
    const std::pair<const char*, std::string> folders[] = {
        { "HOME", home },
        { "XDG_CONFIG_HOME", home + "/.config" },
        { "XDG_DATA_HOME", home + "/.local/share" },
        { "XDG_CACHE_HOME", home + "/.cache" },
    };
    // Set for the whole process and inherited by the programs it starts; a folder that cannot be
    // made is not reported here.
    for (const auto& [name, folder] : folders) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        setenv(name, folder.c_str(), 1);
    }
}

void isolateSessionBus()
{
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus", 1);
}

void endTestRun()
{
    // A death test's child stops here in either style: a forked one has a new pid, and a re-run
    // one has its parent's pid in g_runPid. Otherwise it would delete the directory its parent
    // still uses.
    if (g_runPid != getpid())
        return;
    std::error_code ec;
    // Takes runDir(), not usableRunDir(), whose fallback is /tmp itself.
    std::filesystem::remove_all(runDir(), ec);
}

TempDir::TempDir()
{
    std::string tmpl = usableRunDir() + "/zqtest-XXXXXX";
    // mkdtemp replaces the X characters in place, so tmpl holds the real name afterwards.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

EnvScope::EnvScope(const char* name, const char* value)
    : name_(name)
{
    // Copies the old value before the change, as setenv may invalidate the pointer. had_ tells a
    // variable that was set but empty from one that was not set.
    if (const char* old = getenv(name)) {
        had_ = true;
        old_ = old;
    }
    value ? setenv(name, value, 1) : unsetenv(name);
}

EnvScope::~EnvScope()
{
    had_ ? setenv(name_.c_str(), old_.c_str(), 1) : unsetenv(name_.c_str());
}

std::string fixturePath(const std::string& name)
{
    return std::string(ZQ_FIXTURES_DIR) + "/" + name;
}

std::string binDir()
{
    const char* env = std::getenv("ZQ_BIN_DIR");
    // A variable that is set but empty counts as not set.
    return env && *env ? env : ZQ_BIN_DIR_DEFAULT;
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void replaceFile(const std::string& path, const std::string& bytes)
{
    // The temporary file lies in the same directory, hence on the same file system, where rename
    // replaces the target in one step.
    const std::string part = path + ".part";
    writeFile(part, bytes);
    std::filesystem::rename(part, path);
}

std::string nestedJsonArrays(size_t count)
{
    std::string text = "[";
    // Each element takes four bytes with its comma: count 2 reserves 10 and gives the 9 characters
    // [[0],[0]], count 0 gives [].
    text.reserve(count * 4 + 2);
    for (size_t i = 0; i < count; ++i)
        text += i ? ",[0]" : "[0]";
    return text + "]";
}

std::string deepJsonArrays(size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string withFirstField(const std::string& objectText, const std::string& extra)
{
    // With extra 2, {"a": 1} becomes {"x": 2, "a": 1}. The comma is always written, which is why
    // the object needs a member of its own.
    const size_t open = objectText.find('{') + 1;
    return objectText.substr(0, open) + R"("x": )" + extra + ", " + objectText.substr(open);
}

namespace
{

// Escapes quotes and backslashes only, so the text must hold no control characters such as a line
// break.
std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

void installProductRegistry(
    const std::string& registryFile, const std::string& dataDir, const std::string& installDir)
{
    writeFile(registryFile,
        "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"UserDefinedDir\": " + jsonString(dataDir)
            + ", \"InstallDir\": " + jsonString(installDir) + "}}\n");
    setenv("WYR_REGISTRY_FILE", registryFile.c_str(), 1);
}

std::vector<std::vector<std::string>> StandinFiles::records() const
{
    // A missing log reads as no records. An empty field between two tabs is kept, but one after a
    // last tab is dropped, and an empty line gives a record without fields.
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(dir_ + "/" + name_ + ".log");
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream fieldsIn(line);
        for (std::string field; std::getline(fieldsIn, field, '\t');)
            fields.push_back(field);
        lines.push_back(std::move(fields));
    }
    return lines;
}

std::vector<std::vector<std::string>> StandinFiles::records(const std::string& op) const
{
    std::vector<std::vector<std::string>> matching;
    for (auto& fields : records())
        if (!fields.empty() && fields[0] == op)
            matching.push_back(fields);
    return matching;
}

std::string StandinFiles::recordText() const
{
    return readFile(dir_ + "/" + name_ + ".log");
}

void StandinFiles::clearRecords() const
{
    // Removing a log that does not exist is no error, so this may be called before the first
    // record.
    std::filesystem::remove(dir_ + "/" + name_ + ".log");
}

void StandinFiles::setFaults(const std::string& faults) const
{
    writeFile(dir_ + "/" + name_ + ".fail", faults);
}

void StandinFiles::clearFaults() const
{
    std::filesystem::remove(dir_ + "/" + name_ + ".fail");
}

} // namespace zqtest
