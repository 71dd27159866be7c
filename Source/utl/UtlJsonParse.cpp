// Measuring a JSON text before Qt parses it.
#include "utl/UtlJsonParse.h"

#include "xpl/Xerr.h"
#include "xpl/file/Xfile.h"

QJsonDocument utlJsonParseWithin(
    const QByteArray& text, const XjsonLimits& limits, int logModule, const char* what)
{
    // The view borrows the bytes of text without copying them, and the nesting is measured before
    // Qt's parser sees any of it.
    if (!xjsonFits(std::string_view(text.constData(), size_t(text.size())), limits, logModule, what))
        return {};
    return QJsonDocument::fromJson(text);
}

QJsonDocument utlJsonReadStored(
    const std::string& path, int64_t maxBytes, const XjsonLimits& limits, std::string* problem, int* err)
{
    std::string bytes;
    *err = xfileReadAll(path, bytes, maxBytes);
    // Tested ahead of the general error so that the message names the limit; *err keeps XERR_FBIG.
    if (*err == XERR_FBIG) {
        *problem = "it is over " + std::to_string(maxBytes) + " bytes";
        return {};
    }
    if (*err != 0) {
        *problem = "it cannot be read: " + xerrToString(*err);
        return {};
    }
    *problem = xjsonRefusal(bytes, size_t(maxBytes), limits);
    // *err is 0 from here on: a refused or malformed text shows only in *problem and the null
    // document.
    if (!problem->empty())
        return {};
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    // On success *problem stays the empty string xjsonRefusal returned.
    if (document.isNull())
        *problem = "it is not JSON: " + error.errorString().toStdString() + " at byte "
            + std::to_string(error.offset);
    return document;
}
