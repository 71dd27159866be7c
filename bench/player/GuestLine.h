// The simulated guest's control socket as the whole-process benchmarks use it: one command line
// and its one-line answer, and the input records that reached the guest.
#pragma once

#include <QLocalSocket>
#include <QString>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "BenchSupport.h"

namespace zqbench
{

class GuestLine
{
public:
    // recordLimitMs bounds the wait for input records (a hang bound, not a measure).
    GuestLine(const QString& path, int recordLimitMs)
        : recordLimitMs_(recordLimitMs)
    {
        socket_.connectToServer(path);
        socket_.waitForConnected(10000);
    }
    bool connected() const { return socket_.state() == QLocalSocket::ConnectedState; }

    // The answer to one command line; "" when none came within limitMs.
    std::string command(const std::string& line, int limitMs)
    {
        socket_.write((line + "\n").c_str());
        socket_.waitForBytesWritten(limitMs);
        const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
        while (pending_.find('\n') == std::string::npos && Clock::now() < deadline) {
            socket_.waitForReadyRead(50);
            pending_ += socket_.readAll().toStdString();
        }
        const size_t end = pending_.find('\n');
        if (end == std::string::npos)
            return {};
        std::string reply = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return reply;
    }
    std::string command(const std::string& line) { return command(line, recordLimitMs_ + 5000); }

    // "inputwait": the records in all and the last one's arrival (the steady clock's
    // nanoseconds), once count arrived; false when they did not within the record limit.
    bool waitRecords(uint64_t count, uint64_t* total, int64_t* arrivalNs)
    {
        const std::string reply
            = command("inputwait " + std::to_string(count) + " " + std::to_string(recordLimitMs_));
        unsigned long long n = 0;
        long long at = 0;
        if (std::sscanf(reply.c_str(), "ok [%llu,%lld]", &n, &at) != 2)
            return false;
        *total = n;
        *arrivalNs = at;
        return true;
    }

private:
    QLocalSocket socket_;
    std::string pending_;
    int recordLimitMs_;
};

} // namespace zqbench
