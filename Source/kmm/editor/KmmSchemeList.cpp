// The order in which schemes are listed to the user, and the scheme list QML reads.
#include <QStringList>

#include <algorithm>

#include "kmm/editor/KmmEditor.h"

namespace
{
// Names compare lower-cased and trimmed, by UTF-16 code units; a prefix sorts first.
QString sortKey(const KmmScheme& scheme)
{
    return scheme.Name.toLower().trimmed();
}
} // namespace

int kmmSortSchemes(const std::shared_ptr<KmmCfg>& cfg)
{
    if (!cfg)
        return 0;
    std::vector<std::shared_ptr<KmmScheme>>& schemes = cfg->schemes;
    std::sort(schemes.begin(), schemes.end(),
        [](const std::shared_ptr<KmmScheme>& a, const std::shared_ptr<KmmScheme>& b) {
            return QString::compare(sortKey(*a), sortKey(*b), Qt::CaseSensitive) < 0;
        });
    // Built-in schemes move to the front, keeping their sorted order.
    auto userBegin = std::stable_partition(schemes.begin(), schemes.end(),
        [](const std::shared_ptr<KmmScheme>& scheme) { return scheme->BuiltIn; });
    return int(userBegin - schemes.begin());
}

QVariantList kmmSchemesToVariantList(const std::shared_ptr<KmmCfg>& cfg)
{
    if (!cfg)
        return { -1, QStringList(), 0 };
    const int builtInCount = kmmSortSchemes(cfg);
    QStringList names;
    for (const std::shared_ptr<KmmScheme>& scheme : cfg->schemes)
        if (!names.contains(scheme->Name))
            names.append(scheme->Name);
    int selectedIndex = -1;
    for (const std::shared_ptr<KmmScheme>& scheme : cfg->schemes)
        if (scheme->Selected)
            selectedIndex = int(names.indexOf(scheme->Name));
    if (selectedIndex == -1 && !cfg->schemes.empty()) {
        cfg->schemes.front()->Selected = true;
        selectedIndex = 0;
    }
    return { selectedIndex, names, builtInCount };
}
