// Qt JSON documents parsed only once their text is measured within limits.
#pragma once

#include <QByteArray>
#include <QJsonDocument>

#include "xpl/XjsonScan.h"

// The document text holds; null when text does not fit limits (logged at E in logModule as
// "<what> refused unparsed: it ...", nothing parsed) or holds no JSON document, so a reader
// handles a refused text as one that does not parse.
QJsonDocument utlJsonParseWithin(
    const QByteArray& text, const XjsonLimits& limits, int logModule, const char* what);
