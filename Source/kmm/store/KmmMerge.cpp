// Merging a downloaded configuration into the package's own, the images comparison key and the
// naming rule for copies of schemes.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>
#include <map>

#include "imap/Imap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmState.h"
#include "kmm/KmmStoreTurn.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

using SchemePtr = std::shared_ptr<KmmScheme>;

bool sameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QJsonArray numbers(const std::vector<double>& values)
{
    QJsonArray array;
    for (double value : values)
        array.append(value);
    return array;
}

// The package's configuration to merge into: a copy of the active one when it is the package's,
// else what its files hold.
std::shared_ptr<KmmCfg> currentCfgOf(const std::string& package)
{
    kmmLock();
    std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    std::shared_ptr<KmmCfg> current = active && active->package == package ? active->clone() : nullptr;
    kmmUnlock();
    return current ? current : kmmLoadCfgForPackage(package);
}

// Names of the built-in schemes after the merge: the download's, then the old ones it lacks.
QStringList builtInNames(const KmmCfg& downloaded, const std::vector<SchemePtr>& oldBuiltIn)
{
    QStringList names;
    for (const SchemePtr& scheme : downloaded.schemes)
        if (scheme->BuiltIn)
            names.append(scheme->Name);
    for (const SchemePtr& scheme : oldBuiltIn)
        if (!containsName(names, scheme->Name))
            names.append(scheme->Name);
    return names;
}

// User schemes that shared the images of a replaced built-in scheme take the images of the
// downloaded scheme of that name.
void carryImages(const std::vector<SchemePtr>& oldBuiltIn, const std::vector<SchemePtr>& userSchemes,
    const KmmCfg& downloaded)
{
    std::map<QString, QString> nameByImages;
    for (const SchemePtr& scheme : oldBuiltIn)
        if (!scheme->Images.empty())
            nameByImages[kmmImagesToJsonText(scheme->Images)] = scheme->Name;
    for (const SchemePtr& user : userSchemes) {
        if (user->Images.empty())
            continue;
        const auto mapped = nameByImages.find(kmmImagesToJsonText(user->Images));
        if (mapped == nameByImages.end())
            continue;
        for (const SchemePtr& source : downloaded.schemes) {
            if (!sameName(source->Name, mapped->second))
                continue;
            if (source != user)
                user->Images = source->Images;
            break;
        }
    }
}

void selectFirstSelected(KmmCfg& cfg)
{
    cfg.selected.reset();
    for (const SchemePtr& scheme : cfg.schemes) {
        if (scheme->Selected) {
            cfg.selected = scheme;
            return;
        }
    }
    if (!cfg.schemes.empty()) {
        cfg.schemes.front()->Selected = true;
        cfg.selected = cfg.schemes.front();
    }
}

// The merge itself, in its store's turn (which keeps any other merge, and every other store of
// this instance and the others, out of it).
int mergeInTurn(const std::shared_ptr<KmmCfg>& downloaded, const std::string& package, bool dropSameNamed,
    ImapCfgVerdict* refusal)
{
    std::shared_ptr<KmmCfg> current = currentCfgOf(package);
    if (downloaded != current)
        downloaded->package = current->package;
    current->CloudUpdateTimeUTC = downloaded->CloudUpdateTimeUTC;
    std::shared_ptr<KmmCfg> downloadedCopy = downloaded->clone();

    std::vector<SchemePtr> oldBuiltIn, userSchemes;
    QString selectedName;
    for (const SchemePtr& scheme : current->schemes) {
        (scheme->BuiltIn ? oldBuiltIn : userSchemes).push_back(scheme);
        if (scheme->Selected)
            selectedName = scheme->Name;
    }
    const QStringList names = builtInNames(*downloaded, oldBuiltIn);
    if (dropSameNamed)
        std::erase_if(userSchemes, [&names](const SchemePtr& s) { return containsName(names, s->Name); });
    current->schemes = userSchemes;
    carryImages(oldBuiltIn, userSchemes, *downloaded);
    for (const SchemePtr& source : downloaded->schemes) {
        SchemePtr copy = kmmCloneScheme(*source, current);
        copy->Selected = sameName(copy->Name, selectedName);
        current->schemes.push_back(copy);
    }
    selectFirstSelected(*current);
    XLOGI("%s: package %s: %d schemes after the merge, selected %s", __func__, package.c_str(),
        int(current->schemes.size()), current->selected ? qUtf8Printable(current->selected->Name) : "(none)");

    const bool userFileExists = QFileInfo::exists(QString::fromStdString(kmmUserCfgPath(package)));
    // Refused before anything is written: neither file changes for a merge the user file cannot take.
    if (userFileExists && current->schemes.size() > kImapMaxSchemesPerFile) {
        XLOGW("%s: package %s: %zu schemes after the merge, more than its readers take: refused", __func__,
            package.c_str(), current->schemes.size());
        if (refusal) {
            refusal->refusal = ImapCfgRefusal::TooManySchemes;
            refusal->count = current->schemes.size();
        }
        return XERR_FBIG;
    }
    kmmCfgSaveToFile(downloadedCopy, kmmDefaultCfgPath(package), false);
    if (userFileExists)
        return kmmActivateInTurn(current, true, 0, refusal);
    return kmmActivateInTurn(downloadedCopy, false, 0);
}

} // namespace

QString kmmImagesToJsonText(const std::list<KmmImage>& images)
{
    QJsonArray array;
    for (const KmmImage& image : images) {
        QJsonObject object;
        object.insert(QStringLiteral("ImageId"), image.ImageId);
        object.insert(QStringLiteral("ImageType"), image.ImageType);
        object.insert(QStringLiteral("TextureCRC"), image.TextureCRC);
        object.insert(QStringLiteral("TextureIndex"), image.TextureIndex);
        object.insert(QStringLiteral("VertexIndex"), image.VertexIndex);
        object.insert(QStringLiteral("TextureCoord"), numbers(image.TextureCoord));
        object.insert(QStringLiteral("VertexRect"), numbers(image.VertexRect));
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QString kmmMakeUniqueName(const QStringList& existing, const QString& base)
{
    const int length = int(base.size());
    bool found = false;
    qulonglong largest = 0;
    for (const QString& name : existing) {
        if (!name.startsWith(base, Qt::CaseInsensitive))
            continue;
        found = true;
        if (name.size() <= length + 3 || name.at(length) != QLatin1Char(' ')
            || name.at(length + 1) != QLatin1Char('(') || !name.endsWith(QLatin1Char(')')))
            continue;
        bool ok = false;
        const qulonglong number = name.mid(length + 2, name.size() - length - 3).toULongLong(&ok, 10);
        // The largest value has no successor: such a name is passed over like one without a number.
        if (ok && number != std::numeric_limits<qulonglong>::max() && number > largest)
            largest = number;
    }
    if (!found)
        return base;
    return QStringLiteral("%1 (%2)").arg(base).arg(largest + 1);
}

int kmmMergeCfg(const std::shared_ptr<KmmCfg>& downloaded, const std::string& package, bool dropSameNamed,
    ImapCfgVerdict* refusal)
{
    if (!downloaded)
        return -1;
    // The package's controls are read, merged, written and made active in one turn: a store the
    // user made before, here or in another instance, is in them, and none comes between.
    int result = -1;
    kmmStoreNow([&] { result = mergeInTurn(downloaded, package, dropSameNamed, refusal); });
    return result;
}
