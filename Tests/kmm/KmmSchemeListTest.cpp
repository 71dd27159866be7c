// The order schemes are listed in and the scheme list QML reads.
#include <gtest/gtest.h>

#include <QStringList>

#include "kmm/editor/KmmEditor.h"

namespace
{

// Schemes keep the order given, and none is selected: a test that needs a selection sets the
// Selected flag itself.
std::shared_ptr<KmmCfg> cfgOf(std::initializer_list<std::pair<const char*, bool>> schemes)
{
    auto cfg = std::make_shared<KmmCfg>();
    for (const auto& [name, builtIn] : schemes) {
        auto scheme = std::make_shared<KmmScheme>();
        scheme->Name = QString::fromUtf8(name);
        scheme->BuiltIn = builtIn;
        cfg->schemes.push_back(scheme);
    }
    return cfg;
}

// Names come in the order the configuration holds now, which shows that sorting changes it in
// place.
QStringList namesOf(const KmmCfg& cfg)
{
    QStringList names;
    for (const auto& scheme : cfg.schemes)
        names << scheme->Name;
    return names;
}

} // namespace

// Trimming counts only for the comparison: " zed" sorts as "zed", after "Alpha ", though its
// leading space would otherwise put it first. The names keep their spaces.
TEST(KmmSchemeList, SortPutsBuiltInFirstEachGroupByTrimmedLowerCaseName)
{
    struct Case {
        std::shared_ptr<KmmCfg> cfg;
        QStringList order;
        int builtIn;
    };
    // clang-format off
    const Case cases[] = {
        { cfgOf({ { "b", false }, { "A", false }, { "a (Edited)", false }, { "c", true } }),
            { "c", "A", "a (Edited)", "b" }, 1 },
        { cfgOf({ { " zed", true }, { "Alpha ", true }, { "beta", false } }), { "Alpha ", " zed", "beta" }, 2 },
        { cfgOf({ { "ab", false }, { "a", false } }), { "a", "ab" }, 0 },
        { cfgOf({}), {}, 0 },
    };
    // clang-format on
    for (const Case& c : cases) {
        // The result is the number of built-in schemes. This call has to come before the names are
        // read, as it does the sorting.
        EXPECT_EQ(kmmSortSchemes(c.cfg), c.builtIn);
        EXPECT_EQ(namesOf(*c.cfg), c.order);
    }
    EXPECT_EQ(kmmSortSchemes(nullptr), 0);
}

TEST(KmmSchemeList, ListNamesEachNameOnceAndTheLastSelectedWins)
{
    auto cfg = cfgOf({ { "Default", true }, { "Default", false }, { "Sniper", false } });
    cfg->schemes[1]->Selected = true;
    const QVariantList list = kmmSchemesToVariantList(cfg);
    ASSERT_EQ(list.size(), 3);
    // The position is counted among the names listed, not the schemes: the selected user scheme is
    // second in the configuration, but its name is first.
    EXPECT_EQ(list[0].toInt(), 0);
    EXPECT_EQ(list[1].toStringList(), QStringList({ "Default", "Sniper" }));
    EXPECT_EQ(list[2].toInt(), 1);
}

TEST(KmmSchemeList, WithoutSelectionTheFirstSchemeIsMarkedButNotMadeTheSelectedOne)
{
    auto cfg = cfgOf({ { "b", false }, { "a", false } });
    // Making the list also changes the configuration it is given: "a" is sorted to the front and
    // gets the Selected flag, while the selected pointer stays null.
    const QVariantList list = kmmSchemesToVariantList(cfg);
    EXPECT_EQ(list[0].toInt(), 0);
    EXPECT_TRUE(cfg->schemes.front()->Selected);
    EXPECT_EQ(cfg->schemes.front()->Name, "a");
    EXPECT_EQ(cfg->selected, nullptr);

    const QVariantList empty = kmmSchemesToVariantList(std::make_shared<KmmCfg>());
    // With no schemes there is nothing to mark, and the position is -1.
    EXPECT_EQ(empty[0].toInt(), -1);
    EXPECT_TRUE(empty[1].toStringList().isEmpty());
}
