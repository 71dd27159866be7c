// The macro records: timed input events, a macro's settings, merge configurations, their JSON
// form and the readers that validate it.
//
// No state and no locks: a record is used by one thread at a time (its owner's).
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QStringListModel;

// Limits a macro file may not pass: every number read is checked against them, so a file from
// elsewhere cannot make playback wait for ever or overflow a time line.
constexpr int64_t kMnsMaxTimestampMs = 864000LL * 1000; // the longest wait playback makes
// Events per macro, also after flattening (a steady limit; tests lower it to reach it fast).
size_t mnsMaxEvents();
void mnsSetMaxEventsForTest(size_t limit); // 0 restores the limit
// Bytes a macro file or the index may hold, read or written (a steady limit; tests lower it).
// Every writer of the store refuses a text past it, so what the store writes it reads back; it
// holds the written form of about 390,000 gamepad events (half an hour of stick motion).
int64_t mnsMaxFileBytes();
void mnsSetMaxFileBytesForTest(int64_t limit); // 0 restores the limit
// Speed factors a macro or a merge step may carry (the settings window offers 0.5 to 5).
constexpr double kMnsMinAcceleration = 0.01;
constexpr double kMnsMaxAcceleration = 100.0;
bool mnsIsUsableAcceleration(double value);

enum MnsLoopType : int32_t { TillLoopNumber = 0, TillTime = 1, UntilStopped = 2 };

struct MnsInputEvent {
    int64_t Timestamp = 0; // ms from the recording's start, pauses left out

    virtual ~MnsInputEvent() = default;
    virtual QJsonObject toJson() const { return {}; }
    // Applies the event to this instance's input (playback); fromSync: it came from a sync source.
    virtual void play(bool fromSync) { }
    virtual std::unique_ptr<MnsInputEvent> clone() const { return std::make_unique<MnsInputEvent>(*this); }
    // The most bytes the event takes in an events file: its object in the file's indented
    // layout and the separator after it. Cheap (no JSON is made): the recorder keeps a recording
    // within what the file may hold by it.
    virtual size_t writtenBytesBound() const;
};
using MnsEventList = std::vector<std::unique_ptr<MnsInputEvent>>;

struct MnsKeyEvent : MnsInputEvent {
    int32_t key = 0;
    bool down = false;
    QJsonObject toJson() const override;
    size_t writtenBytesBound() const override;
    void play(bool fromSync) override;
    std::unique_ptr<MnsInputEvent> clone() const override { return std::make_unique<MnsKeyEvent>(*this); }
};

struct MnsMouseEvent : MnsInputEvent {
    int32_t message = 0;
    double X = 0;
    double Y = 0;
    int32_t Delta = 0;
    QJsonObject toJson() const override;
    size_t writtenBytesBound() const override;
    void play(bool fromSync) override;
    std::unique_ptr<MnsInputEvent> clone() const override { return std::make_unique<MnsMouseEvent>(*this); }
};

struct MnsImeEvent : MnsInputEvent {
    std::string Msg;
    QJsonObject toJson() const override;
    size_t writtenBytesBound() const override;
    void play(bool fromSync) override;
    std::unique_ptr<MnsInputEvent> clone() const override { return std::make_unique<MnsImeEvent>(*this); }
};

struct MnsUiEvent : MnsInputEvent {
    std::string name;
    QJsonObject toJson() const override;
    size_t writtenBytesBound() const override;
    void play(bool fromSync) override;
    std::unique_ptr<MnsInputEvent> clone() const override { return std::make_unique<MnsUiEvent>(*this); }
};

struct MnsUiVolumeSetEvent : MnsUiEvent {
    bool Mute = false;
    int32_t Level = -1;
    int32_t MaxLevel = -1;
    QJsonObject toJson() const override;
    size_t writtenBytesBound() const override;
    void play(bool fromSync) override;
    std::unique_ptr<MnsInputEvent> clone() const override
    {
        return std::make_unique<MnsUiVolumeSetEvent>(*this);
    }
};

struct MnsGamepadAnalogEvent : MnsInputEvent {
    int32_t PacketNumber = 0;
    int32_t Buttons = 0;
    int32_t LeftTrigger = 0;
    int32_t RightTrigger = 0;
    int32_t LeftStickX = 0;
    int32_t LeftStickY = 0;
    int32_t RightStickX = 0;
    int32_t RightStickY = 0;
    QJsonObject toJson() const override;
    size_t writtenBytesBound() const override;
    void play(bool fromSync) override;
    std::unique_ptr<MnsInputEvent> clone() const override
    {
        return std::make_unique<MnsGamepadAnalogEvent>(*this);
    }
};

// One step of a merged macro. The list model is what the merge window edits; it has no parent
// and lives as long as the configuration.
struct MnsMergeConfigration {
    std::unique_ptr<QStringListModel> MacrosToRun;
    int32_t LoopIterations = 1;
    int32_t LoopInterval = 0; // s
    int32_t DelayNextScript = 0; // s
    double Acceleration = 1.0;

    MnsMergeConfigration();
    explicit MnsMergeConfigration(const QStringList& macrosToRun, int loopIterations = 1,
        int loopInterval = 0, int delayNextScript = 0, double acceleration = 1.0);
    ~MnsMergeConfigration();
    QStringList names() const;
    QJsonObject toJson() const;
};
using MnsMergeConfigrationRef = std::shared_ptr<MnsMergeConfigration>;

struct MnsMacroInfo {
    // Which macro the record is in this process, whatever its row or name: given when the record
    // joins the list (MnsMacroViewModel), kept by its copies and a rename, never stored. 0: none
    // yet. A window or a late result names the macro by it.
    int64_t id = 0;
    bool isNew = false;
    QDateTime CreationTime; // local wall-clock time, as stored
    // The "CreationTime" text the record was read with. No other record of the index holds it
    // (mnsMakeTimeFree, mnsSeparateSharedTimes): it is what names the macro there, and is written
    // back as it was read, whatever its form (an older form, a time this zone skips or no time
    // at all read as an invalid time, which does not give that text back).
    QString CreationText;
    QString Name;
    QString Shortcut;
    int32_t LoopType = TillLoopNumber;
    int32_t LoopIterations = 1;
    int32_t LoopDuration = 0; // s
    int32_t LoopInterval = 0; // s
    double Acceleration = 1.0;
    bool isPlayOnStart = false;
    bool DoNotShowWindowOnFinish = false;
    bool RestartPlayer = false;
    int32_t RestartPlayerAfterMinutes = 60;
    std::vector<MnsMergeConfigrationRef> MergeConfigurations; // shared with copies

    QJsonObject toJson() const;
    // The record's "CreationTime" text: CreationText while CreationTime is what that text reads
    // as, else CreationTime in the stored form.
    QString storedTime() const;
};

struct MnsMacro {
    std::unique_ptr<MnsMacroInfo> info = std::make_unique<MnsMacroInfo>();
    MnsEventList events;
};

// Readers: the record, or null after logging why (the shared field messages, "Invalid key name
// found %s", "Invalid mouse event found %s", or a value out of range).
std::unique_ptr<MnsInputEvent> mnsConvertJsonObjToEvent(const QJsonObject& object);
std::unique_ptr<MnsMacroInfo> mnsConvertJsonObjToMacroInfo(const QJsonObject& object);
std::unique_ptr<MnsMergeConfigration> mnsConvertJsonObjToMergeConfigration(const QJsonObject& object);

// Name tables. Unknown codes give ""; unknown names -1 (mouse) or 0 (UI action).
std::string mnsMouseEventToName(int code);
int mnsMouseEventFromName(const std::string& name);
std::string mnsUiEventToName(int code);
int mnsUiEventFromName(const std::string& name);
// "UiVolumeUp" or "UiVolumeDown": a step reaches synchronised instances as the level it set (the
// volume tap mirrors that), never as a step, which a target would take from its own level.
bool mnsIsVolumeStep(const std::string& name);

// The key name captured in shortcut-editing mode (GUI thread).
std::string mnsGetShortcutKeyPressed();

// "yyyyMMddTHHmmss", the stored form of CreationTime.
extern const char* const kMnsCreationTimeFormat;
// A creation time in the stored form, to the second ("" for none).
QString mnsStoredTime(const QDateTime& time);
// A stored creation time as the readers read it (invalid when it is not in the stored form).
QDateTime mnsReadStoredTime(const QString& text);
