// The image traits handed to QML.
#include "ui/items/UiAndroidImageTrait.h"

#include <QQmlEngine>

namespace
{

// Reads each string as UTF-8 and keeps order and duplicates; an empty vector gives an empty list.
QStringList toStringList(const std::vector<std::string>& values)
{
    QStringList list;
    for (const std::string& value : values)
        list.append(QString::fromStdString(value));
    return list;
}

} // namespace

UiAndroidImageTrait::UiAndroidImageTrait(QObject* parent)
    : QObject(parent)
{
}

// The base gets no parent, so no QObject tree deletes this object; whoever creates it has to.
UiAndroidImageTrait::UiAndroidImageTrait(const std::string& imageName, bool is64Bit,
    const std::string& guestOs, const std::string& displayName, const std::string& shortDisplayName,
    const std::vector<std::string>& supportedHypervisors,
    const std::vector<std::string>& supportedGraphicsEngines)
    : imageName_(QString::fromStdString(imageName))
    , is64Bit_(is64Bit)
    , guestOs_(QString::fromStdString(guestOs))
    , displayName_(QString::fromStdString(displayName))
    , shortDisplayName_(QString::fromStdString(shortDisplayName))
    , supportedHypervisors_(toStringList(supportedHypervisors))
    , supportedGraphicsEngines_(toStringList(supportedGraphicsEngines))
{
    // QML may take over a parentless object that an invokable method returns and collect it as
    // garbage; setting the ownership explicitly prevents that.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}
