// The key-mapping model: one package's configuration (KmmCfg), its schemes (KmmScheme) and
// tracked images (KmmImage), and the base of every control (KmmControl).
//
// The model takes no lock and is not safe for concurrent use: a configuration belongs to the
// thread that built it until it is published (the active configuration is guarded by imapLock,
// Kmm.h). Property writes and their signals happen on the GUI thread.
//
// Every model object keeps the JSON object it was read from (fileObject): the writer writes the
// members it knows over it, so members only the engine reads (and unknown ones) survive a save.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct KmmCfg;
struct KmmScheme;

// A key binding: [0] the keyboard and mouse binding, [1] the gamepad binding ("_alt1");
// always two entries, an empty one meaning unbound.
using KmmKeyPair = std::vector<QString>;
// Text key -> text (UTF-8), as the file's "Guidance" and the languages of "Strings".
using KmmTexts = std::unordered_map<std::string, std::string>;

// The model's own control type ids (the file's "Type" names); they differ from the engine's
// primitive numbers. 7 and 8 are not assigned.
enum KmmControlType : int {
    KMM_CONTROL_ALIAS = 0,
    KMM_CONTROL_TAP = 1,
    KMM_CONTROL_TAP_REPEAT = 2,
    KMM_CONTROL_DPAD = 3,
    KMM_CONTROL_SWIPE = 4,
    KMM_CONTROL_SCROLL = 5,
    KMM_CONTROL_PAN = 6,
    KMM_CONTROL_ROTATE = 9,
    KMM_CONTROL_ZOOM = 10,
    KMM_CONTROL_MOUSE_ZOOM = 11,
    KMM_CONTROL_TILT = 12,
    KMM_CONTROL_MOBA_DPAD = 13,
    KMM_CONTROL_MOBA_SKILL = 14,
    KMM_CONTROL_SEND_ORIGINAL_KEYS = 15,
    KMM_CONTROL_DONT_FORWARD_KEYS = 16,
    KMM_CONTROL_FREE_LOOK = 17,
    KMM_CONTROL_STATE = 18,
    KMM_CONTROL_SCRIPT = 19,
    KMM_CONTROL_EDGE_SCROLL = 20,
    KMM_CONTROL_CALLBACK = 21,
    // A record of a type only the engine reads ("GenericSwipe", "Raw", "KeyEvent", "KeyInput"):
    // carried through unchanged, never shown or edited.
    KMM_CONTROL_ENGINE_ONLY = 100,
};

// One tracked game image of a scheme (a plain value).
struct KmmImage {
    QString ImageId;
    QString ImageType;
    QString TextureCRC = QStringLiteral("-1");
    int32_t TextureIndex = -1;
    std::vector<double> TextureCoord;
    int32_t VertexIndex = -1;
    std::vector<double> VertexRect;
    QJsonObject fileObject;
};

// The common base of all controls; no meta-object of its own.
class KmmControlBase : public QObject
{
};

// Which parts of the write rule a property's WRITE performs after storing the value.
enum class KmmWriteMarks {
    OwnerAndEditor, // the owner's dirty flag and the editor's hook (when there is an owner)
    EditorOnly, // only the editor's hook (showOnOverlay)
    Nothing, // only the signal (Zoom's derived x and y)
};

// The base of every control. Controls are created without a QObject parent and owned by the
// scheme that lists them.
class KmmControl : public KmmControlBase
{
    Q_OBJECT
    Q_PROPERTY(bool showOnOverlay MEMBER ShowOnOverlay WRITE setShowOnOverlay NOTIFY showOnOverlayChanged)

public:
    KmmControl(int type, QString typeName, const std::shared_ptr<KmmCfg>& owner);
    ~KmmControl() override = default;

    // A new control of the same class with every field copied and `owner` replaced (may be null).
    // The copy has no parent, object name or connections; the caller owns it.
    virtual KmmControl* clone(const std::shared_ptr<KmmCfg>& owner) const = 0;

    void setShowOnOverlay(const bool& value);

    int type;
    QString typeName;
    bool Exclusive = false;
    int ExclusiveDelay = 200;
    QString XExpr;
    QString YExpr;
    QString XOverlayOffset;
    QString YOverlayOffset;
    QString StartCondition;
    QString EnableCondition;
    bool ShowOnOverlay = true;
    QString GuidanceCategory;
    KmmTexts Guidance;
    // The configuration whose edits this control reports. Not an owning reference: the
    // configuration owns the control through its scheme.
    std::weak_ptr<KmmCfg> owner;
    // The record this control was read from; empty for a control made by the editor.
    QJsonObject fileObject;

signals:
    void showOnOverlayChanged();

protected:
    // A copy of every field (owner included) as a new QObject without parent.
    KmmControl(const KmmControl& other);

    // The write rule: an unchanged value does nothing; otherwise store, mark as `marks` says,
    // then emit the property's NOTIFY signal. Doubles compare with == (NaN always changes).
    template <typename T, typename C>
    void writeProperty(
        T& field, const T& value, void (C::*notify)(), KmmWriteMarks marks = KmmWriteMarks::OwnerAndEditor)
    {
        if (field == value)
            return;
        field = value;
        markEdited(marks);
        (static_cast<C*>(this)->*notify)();
    }

    // clone for a class: its copy constructor, then the new owner.
    template <typename C> static KmmControl* cloneAs(const C& source, const std::shared_ptr<KmmCfg>& newOwner)
    {
        C* copy = new C(source);
        copy->owner = newOwner;
        return copy;
    }

private:
    void markEdited(KmmWriteMarks marks);
};

// One control scheme. A scheme owns the controls it lists and deletes them, last first, when
// it is destroyed. Copied only through kmmCloneScheme.
struct KmmScheme {
    KmmScheme() = default;
    ~KmmScheme();
    KmmScheme(const KmmScheme&) = delete;
    KmmScheme& operator=(const KmmScheme&) = delete;

    QString Name = QStringLiteral("Default");
    bool BuiltIn = false;
    bool Selected = false;
    bool IsBookMarked = false;
    bool IsCategoryVisible = false;
    QString KeyboardLayout;
    std::list<KmmImage> Images;
    std::list<KmmControl*> GameControls;
    // Some control has a gamepad binding; raised (never lowered) by reading and writing.
    bool hasGamepadBindings = false;
    QJsonObject fileObject;
};

// One package's configuration; always made with std::make_shared.
struct KmmCfg {
    QString ParserVersion;
    QString CloudUpdateTimeUTC;
    std::vector<std::shared_ptr<KmmScheme>> schemes;
    std::unordered_map<std::string, KmmTexts> Strings;
    // The package it belongs to (not stored in the file).
    std::string package;
    // One of `schemes`, or null.
    std::shared_ptr<KmmScheme> selected;
    bool dirty = false;
    QJsonObject fileObject;
    // The activation this configuration is, or was copied from (see kmmGetActiveGeneration).
    uint64_t generation = 0;
    // What the package's files held when this configuration was read from them or stored in them
    // (kmmPackageFilesStamp); empty for one that came from elsewhere.
    std::string fileStamp;

    // A deep copy: schemes and controls cloned for the copy, `selected` pointing at the clone of
    // the selected scheme. A failure to allocate leaves nothing behind and the source unchanged.
    std::shared_ptr<KmmCfg> clone() const;
};

// A member-wise copy of the scheme whose controls are clones owned by `owner`.
std::shared_ptr<KmmScheme> kmmCloneScheme(const KmmScheme& source, const std::shared_ptr<KmmCfg>& owner);
