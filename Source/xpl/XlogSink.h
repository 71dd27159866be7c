// Where finished log records go: a bounded queue that one writer thread drains into the file.
//
// A caller only copies its record into the queue, so no thread (the messaging device's, an
// input sender's) ever waits on the file while it holds a lock. The writer stamps each record
// with its wall-clock time and writes whole lines, in the order they were queued, with one
// append per batch (or per line where the descriptor is not a regular file), so lines never
// interleave with other threads' or processes' lines.
//
// Guarantees while the process lives: no record is lost (a full queue makes the caller wait
// for room); an urgent record (FATAL, EXCEPTION) is written before xlogSinkPut returns; once
// exit() has begun every record is written before its call returns. A forked child writes
// its records itself at once (it has no writer thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A log file larger than this is moved aside: to ".1", the old ".1" to ".2".
constexpr int64_t kXlogRotateAbove = 0x9FFFFF;

// Width of the stamp "2026-03-02 14:05:09.042+0100" that opens every line.
constexpr size_t kXlogStampLength = 28;

// Queues one record: its time (CLOCK_REALTIME, ns) and the rest of its line after the stamp,
// newline included. urgent: returns once the line is written. Returns the bytes of the whole
// line (stamp included), 0 when it could not be written.
int xlogSinkPut(int64_t realtimeNs, const char* rest, size_t length, bool urgent);
// Waits until every record queued before the call is written (at most 10 s); false on
// time-out. Any thread; not from inside a log call.
bool xlogSinkFlush();
// Writes everything queued to the current descriptor, then makes fd (XFILE_INVALID: standard
// output) the descriptor of later records and closes the previous one. With the path fd was
// opened from, the writer keeps the file within kXlogRotateAbove while the process runs: after
// a batch that made it larger it moves the file aside (xlogRotateIfLarge) and opens the path
// anew; and when another process writing the same file moved it, it follows, opening the path
// anew before it writes the next batch.
void xlogSinkUseFile(int fd, const std::string& path = std::string());
// Moves the file at path to ".1" (and an old ".1" to ".2", replacing it) when it is larger than
// kXlogRotateAbove. Processes that write the same file agree through an exclusive flock of it:
// one moves it, the others find it moved. Failures are ignored (the file then grows on).
void xlogRotateIfLarge(const std::string& path);
// The zone suffix of every later stamp: the local offset from UTC in seconds.
void xlogSinkSetZone(long offsetSec);

// 0 in the process that started; bumped in every forked child.
int xlogForkGeneration();
