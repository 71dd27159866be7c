// The document level of a key-mapping file: metadata, schemes, images and texts, read into a
// configuration and written from one.
#include <QJsonArray>

#include "imap/load/ImapLoad.h"
#include "kmm/store/KmmFile.h"
#include "kmm/store/KmmJson.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// Given as the reader's name in log lines and member checks, whichever helper below finds the
// problem.
constexpr const char* kReader = "kmmCfgFromJsonDoc";
// Files of this parser version and later may be imported as schemes.
constexpr int kImportableVersion = 16;

KmmMember member(const QJsonObject& object, const char* key, QJsonValue::Type type, bool required,
    QJsonValue* out, int line)
{
    // The line comes from the caller, so a report points at the read of the particular member and
    // not at this shared wrapper.
    return kmmJsonMember(
        object, key, type, required, UtlJsonSite { kXlogModule, kReader, __FILE__, line }, out);
}

// An element that is not an object reads as an empty one (and fails at its first required
// member).
QJsonObject elementObject(const QJsonValue& element)
{
    return element.toObject();
}

// A member converted into out when present; false when it was rejected.
template <typename T, typename Convert>
bool readScalar(const QJsonObject& object, const char* key, QJsonValue::Type type, bool required, T& out,
    int line, Convert convert)
{
    QJsonValue value;
    const KmmMember got = member(object, key, type, required, &value, line);
    // An absent member leaves out as it was, so the field keeps its default, and the read still
    // succeeds. Callers can therefore chain reads with && and stop at the first rejected member.
    if (got == KmmMember::Present)
        out = convert(value);
    return got != KmmMember::Rejected;
}

bool readText(const QJsonObject& object, const char* key, bool required, QString& out, int line)
{
    return readScalar(object, key, QJsonValue::String, required, out, line,
        [](const QJsonValue& v) { return v.toString(); });
}

bool readFlag(const QJsonObject& object, const char* key, bool required, bool& out, int line)
{
    return readScalar(
        object, key, QJsonValue::Bool, required, out, line, [](const QJsonValue& v) { return v.toBool(); });
}

bool readInt(const QJsonObject& object, const char* key, int32_t& out, int line)
{
    // This member is always optional. JSON numbers arrive as doubles, so the value is converted to
    // 32 bits by utlJsonRoundToI32().
    return readScalar(object, key, QJsonValue::Double, false, out, line,
        [](const QJsonValue& v) { return utlJsonRoundToI32(v.toDouble()); });
}

bool readDoubles(const QJsonObject& object, const char* key, std::vector<double>& out, int line)
{
    QJsonValue value;
    const KmmMember got = member(object, key, QJsonValue::Array, false, &value, line);
    // The member check covers only the array itself. Its elements are checked by kmmJsonDoubles(),
    // so a member that is present can still fail the read.
    if (got == KmmMember::Present)
        return kmmJsonDoubles(value.toArray(), key, out);
    return got != KmmMember::Rejected;
}

bool readImage(const QJsonObject& object, KmmImage& image)
{
    // The whole source object is kept because imageJson() starts from it: members this reader does
    // not know survive a read and a write.
    image.fileObject = object;
    return readText(object, "ImageId", true, image.ImageId, __LINE__)
        && readText(object, "ImageType", true, image.ImageType, __LINE__)
        && readText(object, "TextureCRC", false, image.TextureCRC, __LINE__)
        && readInt(object, "TextureIndex", image.TextureIndex, __LINE__)
        && readInt(object, "VertexIndex", image.VertexIndex, __LINE__)
        && readDoubles(object, "TextureCoord", image.TextureCoord, __LINE__)
        && readDoubles(object, "VertexRect", image.VertexRect, __LINE__);
}

bool readArray(const QJsonObject& object, const char* key, QJsonArray& out, int line)
{
    QJsonValue value;
    // Stricter than readScalar(): an absent array fails as well, so an empty list has to be
    // written as [].
    if (member(object, key, QJsonValue::Array, true, &value, line) != KmmMember::Present)
        return false;
    out = value.toArray();
    return true;
}

bool readImages(const QJsonObject& object, KmmScheme& scheme)
{
    QJsonArray images;
    if (!readArray(object, "Images", images, __LINE__))
        return false;
    for (const QJsonValue element : images) {
        KmmImage image;
        // One bad image fails the whole scheme, and through it the whole file. Images already
        // added go away with the unfinished scheme.
        if (!readImage(elementObject(element), image))
            return false;
        scheme.Images.push_back(std::move(image));
    }
    return true;
}

bool readControls(
    const QJsonObject& object, const std::shared_ptr<KmmCfg>& cfg, const std::shared_ptr<KmmScheme>& scheme)
{
    QJsonArray controls;
    if (!readArray(object, "GameControls", controls, __LINE__))
        return false;
    // Checked before any control is built, so an oversized list costs no conversion work.
    if (size_t(controls.size()) > kImapMaxControlsPerScheme) {
        XLOGE("%s: scheme %s holds %d controls, more than %zu: refused", kReader,
            qUtf8Printable(scheme->Name), int(controls.size()), kImapMaxControlsPerScheme);
        return false;
    }
    for (const QJsonValue element : controls) {
        // Held by the unique_ptr until it is in the list, so a failure in between frees the
        // control.
        std::unique_ptr<KmmControl> control(kmmControlFromJsonObj(elementObject(element), cfg, scheme));
        if (!control)
            return false;
        control->owner = cfg;
        // The pointer is added first and released after. In the reverse order, a push_back() that
        // throws would leak the control.
        scheme->GameControls.push_back(control.get());
        (void)control.release(); // the scheme owns it now
    }
    return true;
}

std::shared_ptr<KmmScheme> readScheme(const QJsonObject& object, const std::shared_ptr<KmmCfg>& cfg)
{
    auto scheme = std::make_shared<KmmScheme>();
    scheme->fileObject = object;
    // The order matters: readControls() comes last, so each control is built against a scheme
    // whose name and images are filled in, and the refusal of too many controls can log the name.
    const bool ok = readText(object, "Name", true, scheme->Name, __LINE__)
        && readFlag(object, "BuiltIn", false, scheme->BuiltIn, __LINE__)
        && readFlag(object, "Selected", false, scheme->Selected, __LINE__)
        && readFlag(object, "IsBookMarked", false, scheme->IsBookMarked, __LINE__)
        && readFlag(object, "IsCategoryVisible", false, scheme->IsCategoryVisible, __LINE__)
        && readText(object, "KeyboardLayout", false, scheme->KeyboardLayout, __LINE__)
        && readImages(object, *scheme) && readControls(object, cfg, scheme);
    return ok ? scheme : nullptr;
}

// Language -> text key -> text; a language not an object gives no texts, a text not a string
// gives empty text. A language already read keeps its entries.
bool readStrings(const QJsonObject& root, KmmCfg& cfg)
{
    // The engine reads no texts: a file without them plays, and reads here with none.
    QJsonValue value;
    const KmmMember got = member(root, "Strings", QJsonValue::Object, false, &value, __LINE__);
    // Absent is success and leaves no texts; a Strings member of the wrong type is rejected and
    // fails the file.
    if (got != KmmMember::Present)
        return got == KmmMember::Absent;
    const QJsonObject languages = value.toObject();
    for (auto language = languages.begin(); language != languages.end(); ++language) {
        // The entry is made before its value is looked at, so a language such as "en": 5 is still
        // listed, with no texts.
        const auto [entry, added] = cfg.Strings.try_emplace(language.key().toStdString());
        if (!added)
            continue;
        const QJsonObject texts = language.value().toObject();
        for (auto text = texts.begin(); text != texts.end(); ++text)
            entry->second[text.key().toStdString()] = text.value().toString().toStdString();
    }
    return true;
}

int versionNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // The whole text must be a decimal integer: "17" gives 17, while "16.1" and an empty text give
    // 0, which is below kImportableVersion.
    return ok ? value : 0;
}

QJsonObject imageJson(const KmmImage& image)
{
    // Starts from the object as read and overwrites the known members. Optional members the file
    // lacked are therefore written too, with the values the fields hold.
    QJsonObject object = image.fileObject;
    object.insert(QStringLiteral("ImageId"), image.ImageId);
    object.insert(QStringLiteral("ImageType"), image.ImageType);
    object.insert(QStringLiteral("TextureCRC"), image.TextureCRC);
    object.insert(QStringLiteral("TextureIndex"), image.TextureIndex);
    object.insert(QStringLiteral("VertexIndex"), image.VertexIndex);
    object.insert(QStringLiteral("TextureCoord"), kmmJsonNumbers(image.TextureCoord));
    object.insert(QStringLiteral("VertexRect"), kmmJsonNumbers(image.VertexRect));
    return object;
}

int schemeJson(const std::shared_ptr<KmmScheme>& scheme, bool selected, QJsonObject* out)
{
    // Writing also changes the model: the scheme's own flag is brought in line with the
    // configuration's selection, which the caller passes in.
    scheme->Selected = selected;
    // As for images, the object as read is the base, so unknown scheme members are carried over.
    QJsonObject object = scheme->fileObject;
    object.insert(QStringLiteral("Name"), scheme->Name);
    object.insert(QStringLiteral("BuiltIn"), scheme->BuiltIn);
    object.insert(QStringLiteral("Selected"), scheme->Selected);
    object.insert(QStringLiteral("IsBookMarked"), scheme->IsBookMarked);
    object.insert(QStringLiteral("IsCategoryVisible"), scheme->IsCategoryVisible);
    object.insert(QStringLiteral("KeyboardLayout"), scheme->KeyboardLayout);
    QJsonArray images;
    for (const KmmImage& image : scheme->Images)
        images.append(imageJson(image));
    object.insert(QStringLiteral("Images"), images);
    QJsonArray controls;
    for (const KmmControl* control : scheme->GameControls) {
        QJsonObject record;
        // A control that cannot be written ends the scheme with its error code, and out is left
        // untouched.
        if (int err = kmmControlToJsonObj(control, &record, scheme); err != 0)
            return err;
        controls.append(record);
    }
    object.insert(QStringLiteral("GameControls"), controls);
    *out = object;
    return 0;
}

QJsonObject stringsJson(const KmmCfg& cfg)
{
    // Both lists are filled in the same pass, so index i stands for a language and its texts in
    // the callback below.
    std::vector<QString> languages;
    std::vector<const KmmTexts*> texts;
    languages.reserve(cfg.Strings.size());
    texts.reserve(cfg.Strings.size());
    for (const auto& [language, languageTexts] : cfg.Strings) {
        languages.push_back(QString::fromStdString(language));
        // Points into cfg.Strings, which must not change until the object is built.
        texts.push_back(&languageTexts);
    }
    return kmmJsonObject(std::move(languages), [&texts](size_t i) { return kmmJsonTexts(*texts[i]); });
}

} // namespace

std::shared_ptr<KmmCfg> kmmCfgFromJsonDoc(const QJsonDocument& document, bool* versionFlag)
{
    auto cfg = std::make_shared<KmmCfg>();
    // A document that is not an object gives an empty root here, and so fails at the required
    // MetaData member.
    const QJsonObject root = document.object();
    cfg->fileObject = root;
    QJsonValue value;
    if (member(root, "MetaData", QJsonValue::Object, true, &value, __LINE__) != KmmMember::Present)
        return nullptr;
    // Any failure from here on returns null and drops what was read so far; the caller never gets
    // a partial configuration.
    const QJsonObject meta = value.toObject();
    if (!readText(meta, "ParserVersion", true, cfg->ParserVersion, __LINE__)
        || !readText(meta, "CloudUpdateTimeUTC", false, cfg->CloudUpdateTimeUTC, __LINE__))
        return nullptr;
    // Set before the schemes are read, so it can be filled in even when the result is null. If the
    // metadata fails, it is not touched, so the caller should give it a starting value. "16" gives
    // true, "15" gives false.
    if (versionFlag)
        *versionFlag = versionNumber(cfg->ParserVersion) >= kImportableVersion;
    QJsonArray schemes;
    if (!readArray(root, "ControlSchemes", schemes, __LINE__))
        return nullptr;
    // Refused before any scheme is read. The count is cast to int to match the %d in the log
    // format.
    if (size_t(schemes.size()) > kImapMaxSchemesPerFile) {
        XLOGE("%s: %d schemes, more than %zu: refused", kReader, int(schemes.size()), kImapMaxSchemesPerFile);
        return nullptr;
    }
    for (const QJsonValue element : schemes) {
        std::shared_ptr<KmmScheme> scheme = readScheme(elementObject(element), cfg);
        if (!scheme)
            return nullptr;
        // If schemes A and B are both marked, selected ends up as B while A keeps its own flag;
        // kmmCfgToJsonDoc() clears that flag when it writes.
        cfg->schemes.push_back(scheme);
        // The last scheme marked selected wins.
        if (scheme->Selected)
            cfg->selected = scheme;
        // Every pass would read the same root member: once, after the first scheme, is the same.
        if (cfg->schemes.size() == 1 && !readStrings(root, *cfg))
            return nullptr;
    }
    return cfg;
}

int kmmCfgToJsonDoc(const std::shared_ptr<KmmCfg>& cfg, QJsonDocument* document)
{
    QJsonObject root = cfg->fileObject;
    // Copied from the file's own metadata, so members other than the two set below are kept. The
    // copies are changed, not cfg->fileObject.
    QJsonObject meta = root.value(QStringLiteral("MetaData")).toObject();
    meta.insert(QStringLiteral("ParserVersion"), cfg->ParserVersion);
    meta.insert(QStringLiteral("CloudUpdateTimeUTC"), cfg->CloudUpdateTimeUTC);
    QJsonArray schemes;
    for (const std::shared_ptr<KmmScheme>& scheme : cfg->schemes) {
        QJsonObject object;
        // Selection is decided by pointer, not by the scheme's flag: schemes other than
        // cfg->selected are written as not selected, and a null selected leaves none marked. On an
        // error the document is untouched, but the schemes handled so far already have their
        // Selected flags updated.
        if (int err = schemeJson(scheme, scheme == cfg->selected, &object); err != 0)
            return err;
        schemes.append(object);
    }
    root.insert(QStringLiteral("MetaData"), meta);
    root.insert(QStringLiteral("ControlSchemes"), schemes);
    // Replaces the file's Strings member as a whole; unlike the metadata, nothing of the old
    // member is merged in.
    root.insert(QStringLiteral("Strings"), stringsJson(*cfg));
    document->setObject(root);
    return 0;
}

int kmmCfgToJsonText(const std::shared_ptr<KmmCfg>& cfg, QByteArray* text)
{
    QJsonDocument document;
    // On failure the error code is passed on and text keeps its earlier content.
    if (int err = kmmCfgToJsonDoc(cfg, &document); err != 0)
        return err;
    *text = document.toJson(QJsonDocument::Indented);
    return 0;
}
