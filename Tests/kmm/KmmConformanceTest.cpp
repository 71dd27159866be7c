// Every file of the corpus this layer reads, once written by this layer, loads in the engine as
// the file did with this layer's reading: the same result, the same scheme, the same controls
// (type, keys, tags, exclusivity, positions) and the same tracked images. The walk covers every
// control type the engine loads, so it grows with the engine.
//
// "As read" is the original with this layer's reading applied by hand: nulls are absent, only the
// selected scheme is marked, and a key of a modelled type that the record lacks holds this
// layer's absent value, because the writer writes every modelled key. Those values are this
// layer's own and some differ from the engine's defaults (Zoom "KeyIn" "OemPlus" against none,
// Pan "LookAroundX" -1 against 50), so a file that lacks them means something else to the engine
// once saved; that is intended, and the comparison holds from the values this layer took.
// A file the engine refuses as read keeps being refused once saved, except a file that this layer
// reads more loosely than the engine (named below): saving normalises it into one the engine loads
// whole.
#include <jansson.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <set>
#include <sstream>

#include "KmmTestSupport.h"
#include "common/TestUtil.h"
#include "imap/Imap.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapProbe.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/model/KmmFields.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xstr.h"

namespace
{

// What the engine made of a file, as comparable text.
struct EngineView {
    int result = 0;
    size_t controls = 0;
    std::vector<std::string> imageIds;
    std::string text;
};

std::string sortedKeys(const std::unordered_set<ImapKeyCode>& keys)
{
    std::vector<ImapKeyCode> sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    std::string out;
    for (ImapKeyCode code : sorted)
        out += std::to_string(code) + ",";
    return out;
}

std::string describe(ImapPrimitive& primitive)
{
    std::ostringstream out;
    out << "type " << primitive.type << " enabled " << primitive.enabled << " keys "
        << sortedKeys(primitive.keys) << " alt1 " << sortedKeys(primitive.keysAlt1) << " exclusive "
        << primitive.exclusive << "/" << primitive.exclusiveDelayMs << " tweaks " << primitive.tweaks
        << " tags";
    for (const std::string& tag : primitive.tags)
        out << " " << tag;
    std::vector<ImapCoordPair> pairs;
    primitive.coordPairs(pairs);
    for (const ImapCoordPair& pair : pairs)
        out << " at " << *pair.x << "," << *pair.y;
    return out.str();
}

EngineView engineLoad(const QByteArray& text)
{
    EngineView view;
    json_error_t error;
    json_t* root = json_loadb(text.constData(), size_t(text.size()), 0, &error);
    EXPECT_NE(root, nullptr) << error.text;
    imapLock();
    imapUnloadCfg();
    view.result = imapLoadCfgFromJson(root);
    view.controls = imapprobe::loadedControls().size();
    for (const ImapPrimitivePtr& primitive : imapprobe::loadedControls())
        view.text += describe(*primitive) + "\n";
    // Fractional indices are the engine's 0 but this layer's rounded integer: ids and shapes only.
    for (const ImgdImage* image : imapprobe::loadedImages()) {
        view.imageIds.push_back(image->imageId);
        view.text += std::string("image ") + image->imageId + " " + image->imageType + " crc "
            + std::to_string(image->textureCrc) + " coords " + std::to_string(image->textureCoordCount) + "/"
            + std::to_string(image->vertexRectCount) + "\n";
    }
    imapUnloadCfg();
    imapUnlock();
    json_decref(root);
    return view;
}

// Object members that are JSON null are absent to this layer.
QJsonValue withoutNulls(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(withoutNulls(element));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object;
    const QJsonObject source = value.toObject();
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (!it.value().isNull())
            object.insert(it.key(), withoutNulls(it.value()));
    }
    return object;
}

// The value this layer takes for an absent key, as JSON.
QJsonValue absentJson(const KmmField& field)
{
    switch (field.kind) {
    case KmmFieldKind::Number:
        return field.absent.number;
    case KmmFieldKind::Int:
    case KmmFieldKind::IntTruncated:
        return int(field.absent.number);
    case KmmFieldKind::Bool:
        return field.absent.flag;
    case KmmFieldKind::String:
    case KmmFieldKind::Binding:
        return QString::fromUtf8(field.absent.text);
    case KmmFieldKind::Strings:
    case KmmFieldKind::Numbers:
        return QJsonArray();
    case KmmFieldKind::Texts:
        return QJsonObject();
    }
    return QJsonValue();
}

void fillAbsent(const std::vector<KmmField>& fields, QJsonObject& record)
{
    for (const KmmField& field : fields) {
        const QString key = QString::fromLatin1(field.key);
        if (!record.contains(key))
            record.insert(key, absentJson(field));
        if (field.kind == KmmFieldKind::Binding && !record.contains(key + "_alt1"))
            record.insert(key + "_alt1", QString());
    }
}

// The record with this layer's absent values filled in (records of types it does not model as
// they are).
QJsonObject recordAsRead(QJsonObject record)
{
    const QString typeName = record["Type"].toString();
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (typeName == QLatin1String(kmmControlTypeName(format.type))) {
            fillAbsent(format.fields, record);
            fillAbsent(kmmCommonFields(), record);
        }
    }
    return record;
}

// The original file as this layer reads it.
QByteArray asRead(const QJsonDocument& original, const KmmCfg& cfg)
{
    QJsonObject root = withoutNulls(original.object()).toObject();
    QJsonArray schemes = root["ControlSchemes"].toArray();
    for (int i = 0; i < schemes.size(); ++i) {
        QJsonObject scheme = schemes[i].toObject();
        scheme["Selected"] = cfg.selected == cfg.schemes.at(size_t(i));
        QJsonArray controls = scheme["GameControls"].toArray();
        for (int c = 0; c < controls.size(); ++c)
            controls[c] = recordAsRead(controls[c].toObject());
        scheme["GameControls"] = controls;
        schemes[i] = scheme;
    }
    root["ControlSchemes"] = schemes;
    return QJsonDocument(root).toJson();
}

// The controls of the selected scheme whose type the engine loads.
size_t engineTypedControls(const KmmCfg& cfg)
{
    size_t n = 0;
    if (!cfg.selected)
        return 0;
    for (const KmmControl* control : cfg.selected->GameControls) {
        for (const ImapTypeRow& row : imapTypeRows())
            n += xstrEqualsNoCase(control->typeName.toStdString(), row.typeName);
    }
    return n;
}

std::vector<std::string> selectedImageIds(const KmmCfg& cfg)
{
    std::vector<std::string> ids;
    if (cfg.selected) {
        for (const KmmImage& image : cfg.selected->Images)
            ids.push_back(image.ImageId.toStdString());
    }
    return ids;
}

// Files with values this layer accepts and the engine refuses: a "Commands" element that is not a
// string (read as an empty line), a "Guidance" member that is not a string.
const std::set<std::string> kReadMoreLooselyHere = { "loose-values.cfg" };

class KmmConformance : public kmmtest::KmmTest
{
};

} // namespace

TEST_F(KmmConformance, WrittenFilesLoadInTheEngineAsTheyWereRead)
{
    int walked = 0;
    for (const std::string& file : kmmtest::fixtures("*.cfg")) {
        const QJsonDocument original = kmmtest::fixtureDocument(file);
        std::shared_ptr<KmmCfg> cfg = kmmCfgFromJsonDoc(original);
        if (!cfg)
            continue; // refused here; the refusals are the file test's
        const EngineView read = engineLoad(asRead(original, *cfg));
        const EngineView written = engineLoad(kmmtest::savedText(cfg));
        if (kReadMoreLooselyHere.count(file)) {
            EXPECT_NE(read.result, 0) << file << " no longer needs its exception";
            EXPECT_EQ(written.result, 0) << file << "\n" << log_.text();
        } else {
            EXPECT_EQ(written.result, read.result) << file << "\n" << log_.text();
            EXPECT_EQ(written.text, read.text) << file;
        }
        if (written.result == 0) {
            EXPECT_EQ(written.controls, engineTypedControls(*cfg)) << file << "\n" << log_.text();
            EXPECT_EQ(written.imageIds, selectedImageIds(*cfg)) << file;
        }
        ++walked;
    }
    EXPECT_GE(walked, 30);
}

// A file the engine plays is read here too, with the same controls, so the overlay, the editor
// and the popup show what is played: members the engine reads as optional are optional here.
TEST_F(KmmConformance, FilesTheEnginePlaysAreReadHere)
{
    struct Case {
        std::string path;
        size_t controls;
        bool sameOnceSaved; // the engine plays the saved file exactly as the original
    };
    const Case cases[] = {
        // README's example: no BuiltIn, no texts, no alternative keys, a Pan without a position
        // (whose look-around point this layer sets apart from the engine's default once saved)
        { zqtest::fixturePath("imap/replay/shooter.cfg"), 4, false },
        { kmmtest::fixture("dpad-without-alt-keys.cfg"), 2, true },
        // a Tap and a Dpad without a position: the engine's default positions
        { kmmtest::fixture("scheme-without-flags-or-texts.cfg"), 2, true },
        { kmmtest::fixture("x-missing.cfg"), 1, true }, { kmmtest::fixture("dpad-alt-missing.cfg"), 1, true },
        { kmmtest::fixture("strings-missing.cfg"), 1, true },
        { kmmtest::fixture("selected-missing.cfg"), 0, true }, // nothing selected: nothing plays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray text = QByteArray::fromStdString(zqtest::readFile(c.path));
        const EngineView engine = engineLoad(text);
        ASSERT_EQ(engine.result, 0) << log_.text();
        EXPECT_EQ(engine.controls, c.controls);
        std::shared_ptr<KmmCfg> cfg = kmmCfgFromJsonDoc(QJsonDocument::fromJson(text));
        ASSERT_TRUE(cfg) << log_.text();
        EXPECT_EQ(engineTypedControls(*cfg), engine.controls);
        // Saved by this layer, the file still plays the same controls.
        const EngineView written = engineLoad(kmmtest::savedText(cfg));
        EXPECT_EQ(written.result, 0) << log_.text();
        EXPECT_EQ(written.controls, engine.controls);
        if (c.sameOnceSaved)
            EXPECT_EQ(written.text, engine.text);
    }
}

// Odd files get one verdict from the engine and this layer: both take the text by the engine's
// acceptance rule and name types by the engine's rule. Each file is read from the package's user
// file, as the player reads it.
TEST_F(KmmConformance, OddFilesGetOneVerdictFromBothReaders)
{
    const std::string package = "com.example.odd";
    const std::string path = kmmUserCfgPath(package);
    const QByteArray base = kmmtest::fileBytes(kmmtest::fixture("x-missing.cfg"));
    ASSERT_TRUE(base.contains(R"("Name": "Default")"));
    const auto replaced = [&](const char* from, const QByteArray& to) {
        QByteArray text = base;
        return text.replace(from, to);
    };
    struct Case {
        const char* what;
        QByteArray text;
        int controls; // the selected scheme's controls that play, -1 when the file is refused
    };
    const Case cases[] = {
        { "as written", base, 1 },
        { "type name in lower case", replaced(R"("Tap")", R"("tap")"), 1 },
        { "type name in upper case", replaced(R"("Tap")", R"("TAP")"), 1 },
        { "byte-order mark", "\xEF\xBB\xBF" + base, -1 },
        { "raw tab in a name", replaced("Default", "Def\tault"), -1 },
        { "NUL escaped in a name", replaced("Default", R"(Def\u0000ault)"), -1 },
        { "lone surrogate in a name", replaced("Default", R"(Def\ud800ault)"), -1 },
        { "surrogate pair in a name", replaced("Default", R"(Def\ud83d\ude00ault)"), 1 },
        { "integer past 64 bits", replaced(R"("Y": 50)", R"("Y": 18446744073709551616)"), -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kmmtest::writeBytes(path, c.text);
        int engine = -1;
        const ImapCfgFile file = imapReadCfgFile(package);
        if (file.root) {
            imapLock();
            imapUnloadCfg();
            if (imapLoadCfgFromJson(file.root.get()) == 0)
                engine = int(imapprobe::loadedControls().size());
            imapUnloadCfg();
            imapUnlock();
        }
        const std::shared_ptr<KmmCfg> cfg = kmmCfgLoadFromFile(path);
        const int layer = cfg ? int(engineTypedControls(*cfg)) : -1;
        EXPECT_EQ(engine, c.controls) << log_.text();
        EXPECT_EQ(layer, c.controls) << log_.text();
    }
}
