// Small helpers shared by the test programs.
#include "common/TestUtil.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zqtest {

TempDir::TempDir()
{
    char tmpl[] = "/tmp/zqtest-XXXXXX";
    if (!mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

EnvScope::EnvScope(const char* name, const char* value)
    : name_(name)
{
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
    return env && *env ? env : ZQ_BIN_DIR_DEFAULT;
}

std::string readFile(const std::string& path)
{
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

} // namespace zqtest
