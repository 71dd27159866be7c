// The macro name rules and the free-name rule.
#include "mns/store/MnsNames.h"

#include <QDir>
#include <QSet>

#include "mns/store/MnsStore.h"
#include "utl/UtlSafeNames.h"

bool mnsSameMacroName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString mnsMacroNameKey(const QString& name)
{
    // The folding compare() does, code point by code point.
    return name.toCaseFolded();
}

bool MnsMacroNameLess::operator()(const QString& a, const QString& b) const
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

bool mnsHasMacroName(const QStringList& names, const QString& name)
{
    for (const QString& one : names)
        if (mnsSameMacroName(one, name))
            return true;
    return false;
}

const QStringList& mnsReservedMacroNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const std::string& device : utlDeviceFileNames())
            list.append(QString::fromStdString(device));
        list.append("MetaData"); // the index file's base name
        return list;
    }();
    return names;
}

bool mnsIsReservedMacroName(const QString& name)
{
    return mnsHasMacroName(mnsReservedMacroNames(), name);
}

bool mnsHasForbiddenChar(const QString& name)
{
    static const QString forbidden = QStringLiteral("<>\\/|?*:\"");
    for (QChar c : name)
        if (forbidden.contains(c))
            return true;
    return false;
}

bool mnsIsSafeMacroName(const QString& name)
{
    return !name.isEmpty() && !mnsIsReservedMacroName(name) && !mnsHasForbiddenChar(name)
        && !name.contains(QLatin1String("..")) && name.toUtf8().size() <= kMnsMaxNameBytes
        && !name.contains(QChar(0));
}

bool mnsIsSafeMacroName(const std::string& name)
{
    return mnsIsSafeMacroName(QString::fromStdString(name));
}

QString mnsMakeUniqueMacroName(const QString& base)
{
    QSet<QString> taken;
    for (const QString& file : QDir(QString::fromStdString(mnsMacroFolder())).entryList(QDir::Files))
        taken.insert(mnsMacroNameKey(file));
    // A record whose events file is missing still holds its name.
    for (const QString& name : mnsIndexedNames())
        taken.insert(mnsMacroNameKey(name + QLatin1String(".json")));
    // A start-up name no macro holds (a record the index refused, a file removed by hand) is not
    // given to a new macro, which would then play at every start.
    taken.insert(mnsMacroNameKey(QString::fromStdString(mnsStartupMacro()) + QLatin1String(".json")));
    for (int n = 1;; ++n) {
        QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!taken.contains(mnsMacroNameKey(candidate + QLatin1String(".json"))))
            return candidate;
    }
}
