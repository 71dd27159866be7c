// Measuring a JSON text before Qt parses it.
#include "utl/UtlJsonParse.h"

QJsonDocument utlJsonParseWithin(
    const QByteArray& text, const XjsonLimits& limits, int logModule, const char* what)
{
    if (!xjsonFits(std::string_view(text.constData(), size_t(text.size())), limits, logModule, what))
        return {};
    return QJsonDocument::fromJson(text);
}
