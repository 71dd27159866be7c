// Qt JSON documents parsed only once their text is measured within limits.
#pragma once

#include <QByteArray>
#include <QJsonDocument>

#include <cstdint>
#include <string>

#include "xpl/XjsonScan.h"

// The document text holds; null when text does not fit limits (logged at E in logModule as
// "<what> refused unparsed: it ...", nothing parsed) or holds no JSON document, so a reader
// handles a refused text as one that does not parse.
QJsonDocument utlJsonParseWithin(
    const QByteArray& text, const XjsonLimits& limits, int logModule, const char* what);

// A JSON file the product wrote and reads back: read whole when it is at most maxBytes, parsed
// when it fits limits. Null with why in *problem ("it is over 33554432 bytes", "it nests deeper
// than 8 levels at byte 120", "it is not JSON: garbage at the end at byte 4", or the file's
// error) and the file layer's code in *err (XERR_NOENT: no such file; 0 once read). Logs
// nothing: the reader says why in a line of its own. Its writer checks what it stores with
// xjsonRefusal against the same maxBytes and limits.
QJsonDocument utlJsonReadStored(
    const std::string& path, int64_t maxBytes, const XjsonLimits& limits, std::string* problem, int* err);
