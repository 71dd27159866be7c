// Named pipes "\\.\pipe\<name>" as FIFOs in the per-user runtime directory (module XFILE).
#pragma once

#include <cstddef>
#include <string>

// The FIFO of a pipe name: <runtime dir>/pipe/<name>. "" for a name that is not
// "\\.\pipe\" followed by letters, digits, "_", "-" and "." (never "." or ".."), so no name
// reaches outside that directory.
std::string xpipePath(const std::string& pipeName);

// The end that creates a pipe and writes to it (a virtual machine's serial port). Writes
// never block: what does not fit while nobody reads is dropped. Not thread-safe.
class XpipeServer
{
public:
    XpipeServer() = default;
    // Closes and removes the pipe.
    ~XpipeServer();
    XpipeServer(const XpipeServer&) = delete;
    XpipeServer& operator=(const XpipeServer&) = delete;

    // Creates the pipe (a stale one of that name is replaced) and opens it. 0 or an XERR code.
    int create(const std::string& pipeName);
    // Writes bytes; 0, XERR_AGAIN when some were dropped, XERR_BADF when not created.
    int write(const std::string& bytes);
    // Readers see the end of the pipe once the last writer closed; the name is removed.
    void close();

private:
    int fd_ = -1;
    std::string path_;
};

// The end that reads a pipe another end created. Not thread-safe.
class XpipeReader
{
public:
    XpipeReader() = default;
    ~XpipeReader();
    XpipeReader(const XpipeReader&) = delete;
    XpipeReader& operator=(const XpipeReader&) = delete;

    // 0, XERR_INVAL for a bad name, XERR_NOENT when no such pipe exists, or an XERR code.
    int open(const std::string& pipeName);
    // Waits up to timeoutMs for bytes: 0 with *got > 0, XERR_TIMEDOUT, XERR_PIPE once every
    // writer has closed, or an XERR code.
    int read(char* buffer, size_t size, int timeoutMs, size_t* got);
    void close();

private:
    int fd_ = -1;
};
