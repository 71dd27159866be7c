// Names and text the guest exchanges with the host: export paths, base names, and clipboard
// text cut for the guest.
#include "plr/guest/PlrFiles.h"

#include <QByteArray>

#include "utl/UtlSafeNames.h"

std::string plrResolveExportPath(const std::string& relative)
{
    return utlConfinedPath(plrGetSharedFolderPath().string(), relative);
}

std::string plrClipboardTextForGuest(const QString& text, int maxChars, std::size_t maxBytes)
{
    // Count code points, so a surrogate pair is never split.
    int end = 0;
    for (int chars = 0; end < text.size() && chars < maxChars; ++chars)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate()
            ? 2
            : 1;
    QByteArray utf8 = text.left(end).toUtf8();
    if (std::size_t(utf8.size()) <= maxBytes)
        return utf8.toStdString();
    // Back up from the limit to the first byte of the character it falls in.
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(utf8[int(cut)]) & 0xC0) == 0x80)
        --cut;
    return std::string(utf8.constData(), cut);
}
