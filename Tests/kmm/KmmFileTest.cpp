// The .cfg reader and writer over the corpus in Tests/fixtures/kmm: refusals with their log
// lines, values as read, files of every class written back as they were, the written form,
// and members this layer does not model kept through a save.
#include <QJsonArray>
#include <QJsonObject>

#include <set>

#include "KmmTestSupport.h"
#include "common/TestUtil.h"
#include "imap/ImapLoadPrim.h"
#include "kmm/model/KmmControls.h"
#include "kmm/model/KmmFields.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

namespace
{

using kmmtest::fixtureDocument;
using kmmtest::readFixture;
using kmmtest::savedText;

class KmmFile : public kmmtest::KmmTest
{
protected:
    std::vector<zqtest::LogCapture::Record> errors() const
    {
        std::vector<zqtest::LogCapture::Record> out;
        for (const auto& record : log_.records()) {
            if (record.level == XLOG_LEVEL_E)
                out.push_back(record);
        }
        return out;
    }

    template <typename T> T* control(const std::shared_ptr<KmmCfg>& cfg, size_t index, size_t scheme = 0)
    {
        auto it = cfg->schemes.at(scheme)->GameControls.begin();
        std::advance(it, index);
        auto* c = dynamic_cast<T*>(*it);
        EXPECT_NE(c, nullptr);
        return c;
    }

    static QJsonObject scheme(const QByteArray& text, int index = 0)
    {
        return QJsonDocument::fromJson(text).object()["ControlSchemes"].toArray()[index].toObject();
    }

    // The written form must equal a golden file; a missing golden is made for review.
    static void expectGolden(const QByteArray& text, const std::string& golden)
    {
        const std::string path = kmmtest::fixture("written/" + golden);
        const QByteArray expected = kmmtest::fileBytes(path);
        if (expected.isEmpty()) {
            kmmtest::writeBytes(path, text);
            FAIL() << "made " << path << ": review it";
        }
        EXPECT_EQ(text.toStdString(), expected.toStdString()) << golden;
    }
};

// Each member of `kept` is in `in` with the same value; objects recursively (`in` may have more).
void expectKept(const QJsonValue& kept, const QJsonValue& in, const std::string& where)
{
    if (kept.isObject() && in.isObject()) {
        const QJsonObject keptObject = kept.toObject();
        const QJsonObject inObject = in.toObject();
        for (auto it = keptObject.begin(); it != keptObject.end(); ++it) {
            ASSERT_TRUE(inObject.contains(it.key())) << where << "." << it.key().toStdString() << " lost";
            expectKept(it.value(), inObject[it.key()], where + "." + it.key().toStdString());
        }
    } else if (kept.isArray() && in.isArray()) {
        ASSERT_EQ(kept.toArray().size(), in.toArray().size()) << where;
        for (int i = 0; i < kept.toArray().size(); ++i)
            expectKept(kept.toArray()[i], in.toArray()[i], where + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(kept, in) << where;
    }
}

} // namespace

TEST_F(KmmFile, RefusedDocumentsNameWhatIsWrong)
{
    struct Case {
        const char* file;
        const char* function; // the reader named at the start of the line, or "" for lines without
        const char* line; // the end of the one error line
    };
    constexpr const char* doc = "kmmCfgFromJsonDoc";
    constexpr const char* ctl = "kmmControlFromJsonObj";
    // clang-format off
    const Case cases[] = {
        { "root-array.cfg", doc, "json value MetaData: Not defined" },
        { "metadata-missing.cfg", doc, "json value MetaData: Not defined" },
        { "metadata-array.cfg", doc, "json value MetaData: Invalid type 4 expected Object" },
        { "parser-version-missing.cfg", doc, "json value ParserVersion: Not defined" },
        { "parser-version-number.cfg", doc, "json value ParserVersion: Invalid type 2 expected String" },
        { "cloud-time-number.cfg", doc, "json value CloudUpdateTimeUTC: Invalid type 2 expected String" },
        { "control-schemes-missing.cfg", doc, "json value ControlSchemes: Not defined" },
        { "control-schemes-object.cfg", doc, "json value ControlSchemes: Invalid type 5 expected Array" },
        { "strings-array.cfg", doc, "json value Strings: Invalid type 4 expected Object" },
        { "scheme-not-object.cfg", doc, "json value Name: Not defined" },
        { "name-null.cfg", doc, "json value Name: Not defined" },
        { "builtin-number.cfg", doc, "json value BuiltIn: Invalid type 2 expected Bool" },
        { "bookmarked-string.cfg", doc, "json value IsBookMarked: Invalid type 3 expected Bool" },
        { "keyboard-layout-number.cfg", doc, "json value KeyboardLayout: Invalid type 2 expected String" },
        { "images-missing.cfg", doc, "json value Images: Not defined" },
        { "image-id-missing.cfg", doc, "json value ImageId: Not defined" },
        { "image-type-missing.cfg", doc, "json value ImageType: Not defined" },
        { "image-not-object.cfg", doc, "json value ImageId: Not defined" },
        { "texture-crc-number.cfg", doc, "json value TextureCRC: Invalid type 2 expected String" },
        { "texture-coord-string.cfg", "", "Invalid cfg file: TextureCoord should be array of type double" },
        { "vertex-rect-object.cfg", doc, "json value VertexRect: Invalid type 5 expected Array" },
        { "game-controls-missing.cfg", doc, "json value GameControls: Not defined" },
        { "control-not-object.cfg", ctl, "json value Type: Not defined" },
        { "type-number.cfg", ctl, "json value Type: Invalid type 2 expected String" },
        { "type-unknown.cfg", "", "Invalid cfg file: Unknown Control type Frobnicate" },
        { "speed-string.cfg", ctl, "json value Speed: Invalid type 3 expected Double" },
        { "hold-number.cfg", ctl, "json value Hold: Invalid type 2 expected Bool" },
        { "key-number.cfg", ctl, "json value Key: Invalid type 2 expected String" },
        { "exclusive-string.cfg", ctl, "json value Exclusive: Invalid type 3 expected Bool" },
        { "guidance-array.cfg", ctl, "json value Guidance: Invalid type 4 expected Object" },
        { "extra-data-string.cfg", "", "Invalid cfg file: ExtraData should be array of type double" },
        { "commands-missing.cfg", ctl, "json value Commands: Not defined" },
        { "commands-object.cfg", ctl, "json value Commands: Invalid type 5 expected Array" },
    };
    // clang-format on
    for (const Case& c : cases) {
        log_.clear();
        EXPECT_EQ(readFixture(c.file), nullptr) << c.file;
        const auto lines = errors();
        ASSERT_EQ(lines.size(), 1u) << c.file << "\n" << log_.text();
        const std::string& text = lines.front().text;
        EXPECT_EQ(text.rfind(std::string(c.function) + (*c.function ? ": " : ""), 0), 0u)
            << c.file << ": " << text;
        EXPECT_TRUE(xstrEndsWith(text, c.line)) << c.file << ": " << text;
    }
    // An empty document fails where a root array does.
    log_.clear();
    EXPECT_EQ(kmmCfgFromJsonDoc(QJsonDocument()), nullptr);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "json value MetaData: Not defined"));
}

TEST_F(KmmFile, SelectionFollowsTheLastMarkedSchemeAndIsWrittenAlone)
{
    struct Case {
        const char* file;
        int selected; // index, -1 none
        std::vector<bool> written;
    };
    // clang-format off
    const Case cases[] = {
        { "two-selected.cfg", 1, { false, true, false } },
        { "none-selected.cfg", -1, { false, false } },
        { "no-schemes-no-strings.cfg", -1, {} },
    };
    // clang-format on
    for (const Case& c : cases) {
        auto cfg = readFixture(c.file);
        ASSERT_TRUE(cfg) << c.file;
        EXPECT_EQ(cfg->selected, c.selected < 0 ? nullptr : cfg->schemes.at(size_t(c.selected))) << c.file;
        const QJsonObject root = QJsonDocument::fromJson(savedText(cfg)).object();
        const QJsonArray schemes = root["ControlSchemes"].toArray();
        ASSERT_EQ(size_t(schemes.size()), c.written.size()) << c.file;
        for (size_t i = 0; i < c.written.size(); ++i)
            EXPECT_EQ(schemes[int(i)].toObject()["Selected"].toBool(), c.written[i]) << c.file << " " << i;
        EXPECT_TRUE(root["Strings"].isObject()) << c.file;
    }
}

TEST_F(KmmFile, AbsentNullAndLooseValuesAsRead)
{
    auto nulls = readFixture("null-as-absent.cfg");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(nulls->CloudUpdateTimeUTC, "");
    EXPECT_EQ(nulls->schemes[0]->KeyboardLayout, "");
    EXPECT_FALSE(nulls->schemes[0]->IsBookMarked);
    const KmmImage& image = nulls->schemes[0]->Images.front();
    EXPECT_EQ(image.TextureCRC, "-1");
    EXPECT_EQ(image.TextureIndex, -1);
    EXPECT_EQ(image.VertexIndex, -1);
    auto* pan = control<KmmControlPan>(nulls, 0);
    EXPECT_EQ(pan->keySuspend, (KmmKeyPair { "Alt", "" }));
    EXPECT_EQ(pan->sensitivity, 1.0);
    EXPECT_FALSE(pan->ShowOnOverlay);
    EXPECT_TRUE(pan->Guidance.empty());
    EXPECT_EQ(
        QJsonDocument::fromJson(savedText(nulls)).object()["MetaData"].toObject()["CloudUpdateTimeUTC"], "");

    auto images = readFixture("image-rounding.cfg");
    ASSERT_TRUE(images);
    std::vector<std::pair<int, int>> indices;
    for (const KmmImage& i : images->schemes[0]->Images)
        indices.emplace_back(i.TextureIndex, i.VertexIndex);
    EXPECT_EQ(indices, (std::vector<std::pair<int, int>> { { 3, -3 }, { 7, -1 }, { -1, -1 } }));
    EXPECT_EQ(
        scheme(savedText(images))["Images"].toArray()[0].toObject()["TextureIndex"].toVariant().userType(),
        int(QMetaType::LongLong));

    auto numbers = readFixture("number-rounding.cfg");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(control<KmmControlTapRepeat>(numbers, 0)->count, 3);
    EXPECT_EQ(control<KmmControlTapRepeat>(numbers, 1)->count, -3);
    EXPECT_EQ(control<KmmControlState>(numbers, 2)->delay, 2);
    EXPECT_EQ(control<KmmControlState>(numbers, 3)->delay, -2);

    auto loose = readFixture("loose-values.cfg");
    ASSERT_TRUE(loose);
    EXPECT_EQ(control<KmmControlScript>(loose, 0)->commands, (std::vector<QString> { "tap 50 50", "" }));
    EXPECT_EQ(
        control<KmmControlTap>(loose, 1)->Guidance, (KmmTexts { { "en-US", "Jump" }, { "de-DE", "" } }));
    EXPECT_EQ(control<KmmControlMOBASkill>(loose, 2)->extraData, (std::vector<double> { 1, 2.5 }));

    auto strings = readFixture("strings-loose.cfg");
    ASSERT_TRUE(strings);
    EXPECT_EQ(strings->Strings,
        (std::unordered_map<std::string, KmmTexts> {
            { "en-US", { { "jump", "Jump" }, { "count", "" } } }, { "de-DE", {} } }));
}

TEST_F(KmmFile, ParserVersionFlag)
{
    struct Case {
        const char* file;
        bool flag;
    };
    const Case cases[] = {
        { "parser-version-15.cfg", false },
        { "parser-version-16.cfg", true },
        { "required-only.cfg", true },
        { "parser-version-abc.cfg", false },
    };
    for (const Case& c : cases) {
        bool flag = !c.flag;
        EXPECT_TRUE(kmmCfgFromJsonDoc(fixtureDocument(c.file), &flag)) << c.file;
        EXPECT_EQ(flag, c.flag) << c.file;
    }
    // Reading that stops before the version was read leaves the flag alone.
    bool flag = true;
    EXPECT_FALSE(kmmCfgFromJsonDoc(fixtureDocument("parser-version-missing.cfg"), &flag));
    EXPECT_TRUE(flag);
}

// A file holding every key of a class is written back as it was: no key is lost, none is
// added, and every value keeps its JSON form.
TEST_F(KmmFile, EveryKeyOfEveryClassIsReadAndWrittenBack)
{
    const std::vector<std::string> files = kmmtest::fixtures("all-keys-*.cfg");
    ASSERT_EQ(files.size(), kmmTypeFormats().size());
    for (const std::string& file : files) {
        auto cfg = readFixture(file);
        ASSERT_TRUE(cfg) << file;
        const QJsonDocument written = QJsonDocument::fromJson(savedText(cfg));
        EXPECT_EQ(written, fixtureDocument(file)) << file << "\n" << savedText(cfg).toStdString();
    }
}

// Where a file key and its field are named apart, the value lands in the right field.
TEST_F(KmmFile, KeysFillTheirFields)
{
    struct Case {
        const char* file;
        const char* property;
        QVariant expected;
    };
    // clang-format off
    const Case cases[] = {
        { "all-keys-dpad.cfg", "radius", 9.5 },
        { "all-keys-dpad.cfg", "deadzoneRadius", 1.5 },
        { "all-keys-dpad.cfg", "dpadTitle", "Move" },
        { "all-keys-dpad.cfg", "gamepadStick", "LeftStick" },
        { "all-keys-moba-skill.cfg", "radius", 9.0 },
        { "all-keys-moba-skill.cfg", "deadzoneRadius", 1.0 },
        { "all-keys-moba-skill.cfg", "minSwipeRadius", 2.0 },
        { "all-keys-moba-skill.cfg", "autocastEnabled", false },
        { "all-keys-moba-dpad.cfg", "radius", 7.0 },
        { "all-keys-moba-dpad.cfg", "keyMove", "MouseLButton" },
        { "all-keys-pan.cfg", "keyAction", "MouseRButton" },
        { "all-keys-pan.cfg", "lButtonY", 85.0 },
        { "all-keys-pan.cfg", "sensitivityRatioY", 0.75 },
        { "all-keys-rotate.cfg", "radius", 7.0 },
        { "all-keys-rotate.cfg", "startingAngle", 45.0 },
        { "all-keys-tilt.cfg", "radius", 12.0 },
        { "all-keys-tilt.cfg", "maxAngle", 30.0 },
        { "all-keys-zoom.cfg", "y1", 41.0 },
        { "all-keys-zoom.cfg", "resetDelay", 100 },
        { "all-keys-free-look.cfg", "deviceType", 1 },
        { "all-keys-edge-scroll.cfg", "yActiveMargin", 5.0 },
        { "all-keys-tap-repeat.cfg", "repeatUntilKeyUp", false },
        { "all-keys-tap.cfg", "showOnOverlay", true },
    };
    // clang-format on
    for (const Case& c : cases) {
        auto cfg = readFixture(c.file);
        ASSERT_TRUE(cfg) << c.file;
        EXPECT_EQ(cfg->schemes[0]->GameControls.front()->property(c.property), c.expected)
            << c.file << " " << c.property;
    }
    // Fields QML cannot see.
    auto skill = readFixture("all-keys-moba-skill.cfg");
    auto* s = control<KmmControlMOBASkill>(skill, 0);
    EXPECT_EQ(s->yAxisRatio, 0.8);
    EXPECT_EQ(s->noCancelTime, 300);
    EXPECT_TRUE(s->autoAttack);
    EXPECT_EQ(s->cancelShowOnOverlayExpr, "1");
    auto state = readFixture("all-keys-state.cfg");
    auto* st = control<KmmControlState>(state, 0);
    EXPECT_EQ(st->delay, 250);
    EXPECT_EQ(st->key, (KmmKeyPair { "Z", "GamepadA" }));
    EXPECT_EQ(st->model, "Toggle");
    auto mouseZoom = readFixture("all-keys-mouse-zoom.cfg");
    EXPECT_EQ(control<KmmControlMouseZoom>(mouseZoom, 0)->keyModifier,
        (KmmKeyPair { "Alt", "GamepadRightShoulder" }));
}

TEST_F(KmmFile, GamepadBindingsRaiseTheSchemeFlag)
{
    // Every all-keys file binds every "_alt1" key; only some types count them.
    const std::set<std::string> raising = { "all-keys-tap.cfg", "all-keys-tap-repeat.cfg",
        "all-keys-swipe.cfg", "all-keys-dpad.cfg", "all-keys-pan.cfg", "all-keys-moba-skill.cfg" };
    for (const std::string& file : kmmtest::fixtures("all-keys-*.cfg")) {
        auto cfg = readFixture(file);
        ASSERT_TRUE(cfg) << file;
        EXPECT_EQ(cfg->schemes[0]->hasGamepadBindings, raising.count(file) > 0) << file;
    }

    // One value at a time, raised by writing too; never lowered.
    struct Case {
        int type;
        const char* property;
        QVariant value;
        bool raises;
    };
    // clang-format off
    const Case cases[] = {
        { KMM_CONTROL_PAN, "keySuspend", QVariant::fromValue(KmmKeyPair { "Alt", "GamepadB" }), true },
        { KMM_CONTROL_PAN, "gamepadStick", "LeftStick", true },
        { KMM_CONTROL_DPAD, "keyRight", QVariant::fromValue(KmmKeyPair { "D", "GamepadDpadRight" }), true },
        { KMM_CONTROL_DPAD, "keySpeedModifier1", QVariant::fromValue(KmmKeyPair { "", "GamepadA" }), false },
        { KMM_CONTROL_MOBA_SKILL, "gamepadStick", "RightStick", true },
        { KMM_CONTROL_MOBA_SKILL, "keyActivate", QVariant::fromValue(KmmKeyPair { "Q", "GamepadX" }), false },
        { KMM_CONTROL_ROTATE, "keyClock", QVariant::fromValue(KmmKeyPair { "X", "GamepadB" }), false },
        { KMM_CONTROL_SWIPE, "key", QVariant::fromValue(KmmKeyPair { "", "GamepadB" }), true },
        { KMM_CONTROL_TAP, "key", QVariant::fromValue(KmmKeyPair { "A", "" }), false },
    };
    // clang-format on
    for (const Case& c : cases) {
        auto cfg = std::make_shared<KmmCfg>();
        auto scheme = std::make_shared<KmmScheme>();
        cfg->schemes.push_back(scheme);
        KmmControl* added = kmmNewControl(c.type, cfg);
        scheme->GameControls.push_back(added);
        added->setProperty(c.property, c.value);
        savedText(cfg);
        EXPECT_EQ(scheme->hasGamepadBindings, c.raises) << kmmControlTypeName(c.type) << "." << c.property;
        scheme->GameControls.clear();
        delete added;
        savedText(cfg);
        EXPECT_EQ(scheme->hasGamepadBindings, c.raises) << "lowered";
    }
}

// The written form: members sorted, four blanks a level, integral numbers without fraction,
// "$type", every member of every record, the values an absent key gives.
TEST_F(KmmFile, WrittenFormOfRequiredOnlyRecords)
{
    auto cfg = readFixture("required-only.cfg");
    ASSERT_TRUE(cfg);
    expectGolden(savedText(cfg), "required-only.cfg");
}

// What a new control of every class starts with.
TEST_F(KmmFile, WrittenFormOfNewControls)
{
    auto cfg = std::make_shared<KmmCfg>();
    cfg->ParserVersion = "17";
    auto scheme = std::make_shared<KmmScheme>();
    scheme->Images.push_back(KmmImage {});
    cfg->schemes.push_back(scheme);
    cfg->selected = scheme;
    for (const KmmTypeFormat& format : kmmTypeFormats())
        scheme->GameControls.push_back(kmmNewControl(format.type, cfg));
    expectGolden(savedText(cfg), "new-controls.cfg");
}

// The file the whole-process test installs: two schemes, the second selected, with keys only
// the engine reads.
TEST_F(KmmFile, WrittenFormOfTheRoadFile)
{
    auto cfg = readFixture("road-two-schemes.cfg");
    ASSERT_TRUE(cfg);
    expectGolden(savedText(cfg), "road-two-schemes.cfg");
}

TEST_F(KmmFile, ControlsOfNoKnownTypeAreNotWritten)
{
    auto cfg = readFixture("two-selected.cfg");
    ASSERT_TRUE(cfg);
    QJsonDocument document = QJsonDocument::fromJson(R"({"before": true})");
    const QJsonDocument before = document;
    struct Case {
        int type;
        const char* line;
    };
    // An id outside the table, and an id of another class than the object's.
    // clang-format off
    const Case cases[] = {
        { 7, "Invalid cfg file: Unknown Control type 7  (Tap)" },
        { KMM_CONTROL_DPAD, "Invalid cfg file: Unknown Control type 3  (Tap)" },
    };
    // clang-format on
    for (const Case& c : cases) {
        log_.clear();
        KmmControl* tap = cfg->schemes[2]->GameControls.front();
        tap->type = c.type;
        EXPECT_EQ(kmmCfgToJsonDoc(cfg, &document), -1);
        EXPECT_EQ(document, before);
        EXPECT_TRUE(log_.has(XLOG_LEVEL_E, c.line)) << log_.text();
        tap->type = KMM_CONTROL_TAP;
    }
    EXPECT_EQ(kmmCfgToJsonDoc(cfg, &document), 0);
}

// The two layers number types differently but read one list of type names, the engine's: each
// model type stands for one engine type and takes its name, and every type the engine reads
// is either a model type or carried through as engine-only, never refused. A model row wired
// to a type the engine does not read, or two rows to one engine type, shows here.
TEST_F(KmmFile, EveryTypeTheEngineReadsIsOneModelTypeOrCarriedThrough)
{
    std::set<int> modelTypes, engineTypes;
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        const ImapTypeRow* row = imapTypeRowOf(format.engineType);
        ASSERT_TRUE(row) << format.type;
        EXPECT_STREQ(kmmControlTypeName(format.type), row->typeName);
        EXPECT_EQ(kmmTypeFormatOfEngine(format.engineType), &format) << row->typeName;
        EXPECT_TRUE(modelTypes.insert(format.type).second) << row->typeName;
        EXPECT_TRUE(engineTypes.insert(format.engineType).second) << row->typeName;
        std::unique_ptr<KmmControl> control(kmmNewControl(format.type, nullptr));
        EXPECT_EQ(control->typeName, QLatin1String(row->typeName));
        EXPECT_TRUE(format.isInstance(*control)) << row->typeName;
    }
    auto cfg = std::make_shared<KmmCfg>();
    auto scheme = std::make_shared<KmmScheme>();
    int engineOnly = 0;
    for (const ImapTypeRow& row : imapTypeRows()) {
        const QJsonObject record = { { "Type", QString::fromLatin1(row.typeName).toLower() } };
        std::unique_ptr<KmmControl> control(kmmControlFromJsonObj(record, cfg, scheme));
        if (engineTypes.count(row.type))
            continue; // a model type's own keys decide whether this bare record reads
        ASSERT_TRUE(control) << row.typeName;
        EXPECT_EQ(control->type, KMM_CONTROL_ENGINE_ONLY) << row.typeName;
        EXPECT_EQ(control->typeName, QLatin1String(row.typeName));
        ++engineOnly;
    }
    EXPECT_EQ(engineOnly, 4);
}

// Keys only the engine reads, records of types only the engine reads and members nobody here
// knows survive a read and a save with their values.
TEST_F(KmmFile, MembersThisLayerDoesNotModelSurviveASave)
{
    auto cfg = readFixture("engine-only-keys.cfg");
    ASSERT_TRUE(cfg) << log_.text();
    ASSERT_EQ(cfg->schemes[0]->GameControls.size(), 10u);
    int engineOnly = 0;
    for (const KmmControl* c : cfg->schemes[0]->GameControls)
        engineOnly += c->type == KMM_CONTROL_ENGINE_ONLY;
    EXPECT_EQ(engineOnly, 4);

    const QJsonObject original = fixtureDocument("engine-only-keys.cfg").object();
    const QByteArray text = savedText(cfg);
    const QJsonObject written = QJsonDocument::fromJson(text).object();
    expectKept(original, written, "root");
    // The big integer keeps every digit.
    EXPECT_NE(text.indexOf("\"Revision\": 12345678901234"), -1) << text.toStdString();
    // A clone and a second save change nothing more.
    EXPECT_EQ(savedText(kmmCfgFromJsonDoc(QJsonDocument::fromJson(text))->clone()), text);
}
