// The model: the write rule of control properties, what QML sees of each class, deep copies
// and ownership.
#include <QMetaProperty>

#include <cmath>
#include <limits>

#include "KmmTestSupport.h"
#include "kmm/KmmSeams.h"
#include "kmm/model/KmmControls.h"
#include "kmm/model/KmmFields.h"

namespace
{

// How often the edit hook ran. It is global because the hook is a plain function, and tests reset
// it before each write they judge.
int g_edits = 0;
void countEdit()
{
    ++g_edits;
}

// Counts the emissions of one NOTIFY signal.
class SignalCounter : public QObject
{
    Q_OBJECT
public:
    // Finds the NOTIFY signal through the meta-object, so it works for a property known only by
    // name. The slot takes no arguments and therefore fits a signal of any signature.
    SignalCounter(QObject* sender, const char* property)
    {
        const QMetaObject* meta = sender->metaObject();
        const QMetaProperty p = meta->property(meta->indexOfProperty(property));
        connected = QObject::connect(
            sender, p.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("hit()")));
    }
    int count = 0;
    // Stays false when the property is unknown or has no NOTIFY signal. Check it before trusting a
    // count of 0, which would otherwise look like a write that rightly stayed silent.
    bool connected = false;
public slots:
    void hit() { ++count; }
};

// Read from the format table, so a type added there is covered by the loops below without a change
// here.
std::vector<int> allTypes()
{
    std::vector<int> types;
    for (const KmmTypeFormat& format : kmmTypeFormats())
        types.push_back(format.type);
    return types;
}

// A value of the property's type that differs from v.
QVariant changed(const QVariant& v)
{
    // The cast lets the QVariant type be compared with QMetaType ids. For example 8.0 becomes 9.5
    // and true becomes false; everything not listed is taken as a key pair and gets one more
    // entry.
    switch (int(v.type())) {
    case QMetaType::Double:
        return v.toDouble() + 1.5;
    case QMetaType::Int:
        return v.toInt() + 3;
    case QMetaType::Bool:
        return !v.toBool();
    case QMetaType::QString:
        return v.toString() + "x";
    default: {
        auto list = v.value<std::vector<QString>>();
        list.push_back("extra");
        return QVariant::fromValue(list);
    }
    }
}

// QVariant compares user types by address: key pairs compare by value here.
bool same(const QVariant& a, const QVariant& b)
{
    // The type of b is checked first because value() on a variant of another type gives an empty
    // list, which would equal an empty pair in a.
    if (a.userType() == qMetaTypeId<std::vector<QString>>())
        return b.userType() == a.userType()
            && a.value<std::vector<QString>>() == b.value<std::vector<QString>>();
    return a == b;
}

class KmmModel : public kmmtest::KmmTest
{
protected:
    void SetUp() override
    {
        KmmTest::SetUp();
        g_edits = 0;
        kmmSetEditedHook(countEdit);
    }
};

} // namespace

// A write that changes nothing is silent. A real change emits the signal once, marks the owner
// dirty and runs the edit hook. The exceptions are in the table: showOnOverlay runs the hook but
// never marks the owner, even when there is no owner, and x and y of a Zoom only emit their
// signal. Other properties of a control without an owner also only emit.
TEST_F(KmmModel, PropertyWritesFollowTheWriteRule)
{
    auto cfg = std::make_shared<KmmCfg>();
    struct Case {
        const char* what;
        std::function<KmmControl*()> make;
        const char* property;
        QVariant value;
        int notifies;
        bool dirty;
        int edits;
    };
    // Equal to the keyUp a new KmmControlDpad starts with, just as 8.0 is its starting radius. The
    // "same" rows depend on these defaults and would count as changes if the defaults moved.
    const KmmKeyPair dpadUp { "W", "" };
    // NaN compares unequal even to itself, so a check for an unchanged value cannot stop the
    // second write.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    const Case cases[] = {
        { "same key pair", [&] { return new KmmControlDpad(cfg); }, "keyUp", QVariant::fromValue(dpadUp), 0,
            false, 0 },
        { "same double", [&] { return new KmmControlDpad(cfg); }, "radius", 8.0, 0, false, 0 },
        { "gamepad entry only", [&] { return new KmmControlDpad(cfg); }, "keyUp",
            QVariant::fromValue(KmmKeyPair { "W", "GamepadDpadUp" }), 1, true, 1 },
        { "new double", [&] { return new KmmControlTap(cfg); }, "x", 12.5, 1, true, 1 },
        { "NaN always changes", [&] { return new KmmControlTap(cfg); }, "x", nan, 1, true, 1 },
        { "showOnOverlay", [&] { return new KmmControlTap(cfg); }, "showOnOverlay", false, 1, false, 1 },
        { "showOnOverlay unchanged", [&] { return new KmmControlTap(cfg); }, "showOnOverlay", true, 0, false,
            0 },
        { "Zoom x is no edit", [&] { return new KmmControlZoom(cfg); }, "x", 33.0, 1, false, 0 },
        { "Zoom y is no edit", [&] { return new KmmControlZoom(cfg); }, "y", 33.0, 1, false, 0 },
        { "Zoom x1 is", [&] { return new KmmControlZoom(cfg); }, "x1", 33.0, 1, true, 1 },
        { "no owner", [&] { return new KmmControlTap(nullptr); }, "x", 12.5, 1, false, 0 },
        { "no owner, showOnOverlay", [&] { return new KmmControlTap(nullptr); }, "showOnOverlay", false, 1,
            false, 1 },
    };
    // clang-format on
    for (const Case& c : cases) {
        // All cases with an owner share this configuration, so a mark left by one would hide a
        // missing mark in the next.
        cfg->dirty = false;
        g_edits = 0;
        std::unique_ptr<KmmControl> control(c.make());
        SignalCounter counter(control.get(), c.property);
        ASSERT_TRUE(counter.connected) << c.what;
        // setProperty returns true for a declared property even when the value stays the same, and
        // false for an undeclared one, so a misspelled name in the table fails here.
        EXPECT_TRUE(control->setProperty(c.property, c.value)) << c.what;
        // A NaN is written twice: both count as changes.
        if (c.value.type() == QVariant::Double && std::isnan(c.value.toDouble()))
            control->setProperty(c.property, c.value);
        // The NaN row lists one notification per write, and two writes were made, so two signals
        // and two edits are expected from it.
        const int expectedSignals
            = c.value.type() == QVariant::Double && std::isnan(c.value.toDouble()) ? 2 : c.notifies;
        EXPECT_EQ(counter.count, expectedSignals) << c.what;
        EXPECT_EQ(cfg->dirty, c.dirty) << c.what;
        EXPECT_EQ(g_edits, c.edits ? expectedSignals : 0) << c.what;
    }
}

// Every property of every class reads its own field back after a write through the meta-object
// (the path QML takes), notifies once and marks the owner: a setter wired to another field or
// signal shows here.
TEST_F(KmmModel, EveryPropertyWritesItsOwnField)
{
    auto cfg = std::make_shared<KmmCfg>();
    int checked = 0;
    for (int type : allTypes()) {
        std::unique_ptr<KmmControl> control(kmmNewControl(type, cfg));
        const QMetaObject* meta = control->metaObject();
        // Starts after QObject's own properties, which leaves out objectName and covers only what
        // the control classes declare.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const std::string where = std::string(kmmControlTypeName(type)) + "." + property.name();
            // Taken anew for each property, because the same control keeps the values written in
            // earlier rounds. Entry 0 belongs to the first property after QObject's, hence the
            // subtraction where it is compared.
            std::vector<QVariant> before;
            for (int j = QObject::staticMetaObject.propertyCount(); j < meta->propertyCount(); ++j)
                before.push_back(meta->property(j).read(control.get()));
            const QVariant value = changed(property.read(control.get()));
            SignalCounter counter(control.get(), property.name());
            cfg->dirty = false;
            ASSERT_TRUE(property.write(control.get(), value)) << where;
            EXPECT_TRUE(same(property.read(control.get()), value)) << where;
            EXPECT_EQ(counter.count, 1) << where;
            // Writing x or y of a Zoom must still store the value and notify, but does not mark
            // the configuration.
            const bool derived = type == KMM_CONTROL_ZOOM
                && (property.name() == QByteArray("x") || property.name() == QByteArray("y"));
            const bool overlayFlag = property.name() == QByteArray("showOnOverlay");
            EXPECT_EQ(cfg->dirty, !derived && !overlayFlag) << where;
            // No other property moved.
            for (int j = QObject::staticMetaObject.propertyCount(); j < meta->propertyCount(); ++j) {
                if (j != i)
                    EXPECT_TRUE(same(meta->property(j).read(control.get()),
                        before[size_t(j - QObject::staticMetaObject.propertyCount())]))
                        << where << " moved " << meta->property(j).name();
            }
            ++checked;
        }
    }
    // Guards against a loop that passes because it had little to check, for example when the type
    // table is short or properties are no longer declared.
    EXPECT_GT(checked, 140);
}

TEST_F(KmmModel, SixClassesShowOnlyTheOverlayFlagToQml)
{
    // These classes have no meta-object of their own, so metaObject() answers with that of
    // KmmControl. Their other fields cannot be reached by property name, and className() does not
    // tell them apart; type and typeName still do.
    const std::set<int> withoutMeta
        = { KMM_CONTROL_ALIAS, KMM_CONTROL_MOUSE_ZOOM, KMM_CONTROL_SEND_ORIGINAL_KEYS,
              KMM_CONTROL_DONT_FORWARD_KEYS, KMM_CONTROL_STATE, KMM_CONTROL_CALLBACK };
    for (int type : allTypes()) {
        std::unique_ptr<KmmControl> control(kmmNewControl(type, nullptr));
        const QMetaObject* meta = control->metaObject();
        const std::string name = kmmControlTypeName(type);
        EXPECT_EQ(control->type, type);
        EXPECT_EQ(control->typeName.toStdString(), name);
        EXPECT_NE(control->qt_metacast("KmmControl"), nullptr) << name;
        if (withoutMeta.count(type)) {
            EXPECT_STREQ(meta->className(), "KmmControl") << name;
            EXPECT_EQ(meta->propertyCount() - QObject::staticMetaObject.propertyCount(), 1) << name;
        } else {
            EXPECT_EQ(meta->className(), "KmmControl" + name);
            EXPECT_NE(control->qt_metacast(("KmmControl" + name).c_str()), nullptr) << name;
            EXPECT_GT(meta->propertyCount() - meta->superClass()->propertyCount(), 1) << name;
        }
    }
}

TEST_F(KmmModel, CloneIsDeepAndReportsToItsOwnCopy)
{
    auto source = kmmtest::readFixture("two-selected.cfg");
    ASSERT_TRUE(source);
    source->package = "com.example.game";
    source->ParserVersion = "16";
    source->dirty = true;
    // Taken before cloning, so the later comparisons also notice a clone or an edit of the copy
    // that alters the source.
    const QByteArray sourceText = kmmtest::savedText(source);

    auto copy = source->clone();
    EXPECT_EQ(copy->package, "com.example.game");
    EXPECT_TRUE(copy->dirty);
    ASSERT_EQ(copy->schemes.size(), 3u);
    // The selection has to point into the copy's own list. A pointer carried over from the source
    // would let the two configurations share a scheme.
    EXPECT_EQ(copy->selected, copy->schemes[1]);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy->schemes[i], source->schemes[i]);
        EXPECT_EQ(copy->schemes[i]->Name, source->schemes[i]->Name);
        EXPECT_NE(copy->schemes[i]->GameControls.front(), source->schemes[i]->GameControls.front());
        // The owner decides which configuration a write marks dirty. If it still named the source,
        // the edit below would mark the wrong one.
        EXPECT_EQ(copy->schemes[i]->GameControls.front()->owner.lock(), copy);
    }
    EXPECT_EQ(kmmtest::savedText(copy), sourceText);

    // The clone took over dirty as true, so both flags are cleared before the write that should
    // set only one of them.
    source->dirty = copy->dirty = false;
    copy->schemes[0]->GameControls.front()->setProperty("x", 99.0);
    EXPECT_TRUE(copy->dirty);
    EXPECT_FALSE(source->dirty);
    EXPECT_EQ(kmmtest::savedText(source), sourceText);
}

// Every field of every class survives a clone: the copy writes the same records.
TEST_F(KmmModel, CloneKeepsEveryFieldOfEveryClass)
{
    const std::vector<std::string> files = kmmtest::fixtures("all-keys-*.cfg");
    // One fixture for each type in the format table: a new type without its file fails here
    // instead of going untested.
    EXPECT_EQ(files.size(), kmmTypeFormats().size());
    for (const std::string& file : files) {
        auto source = kmmtest::readFixture(file);
        ASSERT_TRUE(source) << file;
        EXPECT_EQ(kmmtest::savedText(source->clone()), kmmtest::savedText(source)) << file;
    }
}

// With no schemes there is nothing to select, so the copy's selection is null while its texts and
// update time are still carried over.
TEST_F(KmmModel, CloneOfUnusualSelections)
{
    auto empty = std::make_shared<KmmCfg>();
    empty->package = "com.example.game";
    empty->ParserVersion = "17";
    empty->CloudUpdateTimeUTC = "2024-01-02 03:04:05";
    empty->Strings["en"]["a"] = "b";
    auto emptyCopy = empty->clone();
    EXPECT_TRUE(emptyCopy->schemes.empty());
    EXPECT_EQ(emptyCopy->selected, nullptr);
    EXPECT_EQ(emptyCopy->Strings, empty->Strings);
    EXPECT_EQ(emptyCopy->CloudUpdateTimeUTC, empty->CloudUpdateTimeUTC);

    // A selected scheme that is not one of the configuration's stays that same object.
    auto stray = std::make_shared<KmmScheme>();
    empty->selected = stray;
    EXPECT_EQ(empty->clone()->selected, stray);
}

TEST_F(KmmModel, ConfigurationsEndWithTheirLastReferenceAndSchemesDeleteControlsLastFirst)
{
    // Declared outside the block because the handlers write to it while the block's objects are
    // being destroyed.
    std::vector<int> destroyed;
    std::weak_ptr<KmmCfg> weak;
    {
        auto cfg = kmmtest::readFixture("two-selected.cfg");
        ASSERT_TRUE(cfg);
        weak = cfg;
        auto scheme = cfg->schemes.front();
        for (int i = 0; i < 3; ++i) {
            // The scheme holds plain pointers and deletes its controls itself, so the test must
            // not delete them.
            auto* control = new KmmControlTap(cfg);
            scheme->GameControls.push_back(control);
            QObject::connect(control, &QObject::destroyed, [&destroyed, i] { destroyed.push_back(i); });
        }
        // Connections are not copied with a control, so the copy's controls record nothing and the
        // list ends with three numbers, not six.
        auto copy = cfg->clone();
    }
    // Controls refer to their configuration without owning it: nothing keeps it alive.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(destroyed, (std::vector<int> { 2, 1, 0 }));
}

#include "KmmModelTest.moc"
