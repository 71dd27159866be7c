// Desktop links that start an app of this instance, made when the guest asks (or installs an
// app) and removed with the app. Package names and icon names come from the guest: they are
// checked before they reach a file name or a link's command line. Guest-call worker.
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/guest/PlrHcallInternal.h"
#include "ui/UiImageDecode.h"
#include "utl/Utl.h"
#include "utl/UtlSafeNames.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr char kLinkPattern[] = "*.lnk";
constexpr char kProgramName[] = "ZQ-Player";
// The largest image a shortcut's icon file holds; the guest's icon is decoded only up to it.
constexpr QSize kMaxShortcutIconSize(256, 256);

// The characters a link name may not hold on any desktop the product supports.
QString withoutForbiddenCharacters(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/|?*<>:\"");
    QString out;
    for (QChar c : name) {
        if (!forbidden.contains(c) && c.unicode() >= 0x20)
            out += c;
    }
    return out;
}

// "<name>.lnk", or "<name> (n).lnk" with the first n from 1 that no link on the desktop has.
QString freeLinkName(const QString& name, const QStringList& taken)
{
    QString link = name + QStringLiteral(".lnk");
    for (int counter = 1; taken.contains(link, Qt::CaseSensitive); ++counter)
        link = QStringLiteral("%1 (%2).lnk").arg(name).arg(counter);
    return link;
}

// The guest's icon file, or a null image (logged) when it is no picture or larger than a
// shortcut's icon can hold.
QImage iconImage(const QString& path)
{
    QString problem;
    QImage image = uiDecodeImageFile(path, kMaxShortcutIconSize, &problem);
    if (image.isNull())
        XLOGW("Shortcut icon %s not used: %s", path.toUtf8().constData(), problem.toUtf8().constData());
    return image;
}

} // namespace

std::string plrDesktopLinkFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
}

void plrCreateDesktopShortcutHcall(const std::string& package)
{
    AppcAppInfo app = plrHcallCachedApp(package);
    plrCreateDesktopShortcut(package, app.appLabel, app.iconFileName);
}

void plrCreateDesktopShortcut(
    const std::string& package, const std::string& appName, const std::string& iconFileName)
{
    if (package.empty())
        return;
    if (!plrHcallIsPackageName(__func__, package))
        return;
    std::string name = appName;
    std::string icon = iconFileName;
    if (!icon.empty() && !utlIsSafeFileName(icon)) {
        XLOGW("%s: icon name '%s' is not a file name of the app cache: the cached one is used", __func__,
            icon.c_str());
        icon.clear();
    }
    if (name.empty() || icon.empty()) {
        AppcAppInfo app;
        AppcInstance* cache = appcGetInstance();
        if (!cache || cache->getApp(package, app) != 0) {
            XLOGW("%s: %s is not in the app cache: no shortcut", __func__, package.c_str());
            return;
        }
        name = app.appLabel;
        icon = utlIsSafeFileName(app.iconFileName) ? app.iconFileName : std::string();
    }
    PlrMainContext& ctx = plrCtx();
    QString linkBase = QString::fromStdString(name);
    if (!plrHcallIsFirstInstalledInstance())
        linkBase += QStringLiteral(" - ") + QString::fromStdString(confGetInstanceString("display_name"));
    // Stripped after the instance's name is added: neither part may reach outside the desktop.
    linkBase = withoutForbiddenCharacters(linkBase);

    const QString desktop = QString::fromStdString(plrDesktopLinkFolder());
    QDir().mkpath(desktop);
    const QStringList taken
        = QDir(desktop).entryList(QStringList { QString::fromLatin1(kLinkPattern) }, QDir::Files);
    const QString link = freeLinkName(linkBase, taken);

    const QString cacheFolder
        = appcGetInstance() ? QString::fromStdString(appcGetInstance()->cacheFolder()) : QString();
    QString iconFile;
    if (!icon.empty() && !cacheFolder.isEmpty()) {
        const QString source = QDir(cacheFolder).filePath(QString::fromStdString(icon));
        XLOGI("Shortcut icon file path: %s", source.toUtf8().constData());
        const QFileInfo info(source);
        iconFile = QDir(cacheFolder).filePath(info.completeBaseName() + QStringLiteral(".ico"));
        if (info.suffix() == QStringLiteral("png"))
            plrHcallGetFrontEnd().writeIconFile({ QPixmap::fromImage(iconImage(source)) }, iconFile);
    }
    const std::string target = xstrWideToUtf8(utlInstallDir()) + "/" + kProgramName;
    const std::string arguments
        = "--instance " + ctx.start.instanceName + " --cmd launchApp --package \"" + package + "\"";
    const std::string linkPath = (desktop + QStringLiteral("/") + link).toStdString();
    if (utlCreateShortcut(target, linkPath, arguments, iconFile.toStdString()) == 0)
        XLOGI("Shortcut created for app: %s", appName.c_str());
    else
        XLOGE("Shortcut creation failed for app: %s", appName.c_str());
}

void plrRemoveDesktopShortcuts(const std::string& package)
{
    const std::string quoted = "\"" + package + "\"";
    const std::string& instance = plrCtx().start.instanceName;
    const QDir desktop(QString::fromStdString(plrDesktopLinkFolder()));
    for (const QString& file :
        desktop.entryList(QStringList { QString::fromLatin1(kLinkPattern) }, QDir::Files)) {
        const std::string path = desktop.filePath(file).toStdString();
        const QStringList parts = QString::fromStdWString(utlGetShortcutArguments(path))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Links are known by what they start, never by their names.
        if (parts.contains(QString::fromStdString(instance))
            && parts.contains(QString::fromStdString(quoted))) {
            XLOGI("Removing desktop shortcut %s", path.c_str());
            QFile::remove(QString::fromStdString(path));
        }
    }
}
