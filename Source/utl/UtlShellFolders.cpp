// The user's Documents and Pictures folders, as the desktop of this host defines them.
#include <QStandardPaths>

#include "utl/Utl.h"
#include "xpl/Xstr.h"

namespace
{

std::string userFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString();
}

} // namespace

std::string utlGetDocumentsDir()
{
    return userFolder(QStandardPaths::DocumentsLocation);
}

std::string utlGetPicturesDir()
{
    return userFolder(QStandardPaths::PicturesLocation);
}

std::wstring utlGetDocumentsPath()
{
    return xstrUtf8ToWide(utlGetDocumentsDir());
}

std::wstring utlGetPicturesPath()
{
    return xstrUtf8ToWide(utlGetPicturesDir());
}
