// The speaker and microphone lists of the Audio settings page ("plrOutputDevicesModel",
// "plrInputDevicesModel"): the default entry and the host's sound devices, the choice kept by
// device name, and the device id the audio device is handed.
//
// Rows change only on the GUI thread, with a model reset: the device lists are asked of the
// host on a refresh thread (asking can take seconds) and the result is swapped in by a task
// posted to the GUI thread. Rows, selectedIndex and selectedName are read and written under
// the models' recursive lock (plrAudioModelsLock), which is taken after the player-state lock.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

struct AudDevice;

class PlrDevicesViewModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    explicit PlrDevicesViewModel(QObject* parent = nullptr);

    // Rows for an invalid parent; role 0 ("modelData") is the row's name.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Role 0 renames the row; every role emits dataChanged for the index and answers true.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    int selectedIndex() const;
    // Stores the index and always emits selectedIndexChanged.
    void setSelectedIndex(int index);
    // The name last selected by name; empty means the default entry.
    QString selectedName() const;
    bool isOutput() const;
    // The name shown in a row; empty outside the rows.
    QString rowName(int row) const;

    // Remembers name and selects the first row showing it (row 0 when none does or name is
    // empty); always emits selectedIndexChanged.
    void selectByName(const std::string& name);
    // The audio device's id for a row: -1 (the system's default) for row 0, 0 for row 1,
    // else the id of the first host device whose product name (cut to 31 characters) begins
    // the row's name; -1 when none does or a device cannot be asked.
    int getDeviceLineId(int row) const;
    // Replaces the rows by the default entry and devices (full names, in the host's order)
    // with a model reset. GUI thread.
    void fill(bool output, const std::vector<std::string>& devices);
    // fill, then the selection kept by name (the name last selected), handed on to the audio
    // device; the open settings window is told to re-read the list. GUI thread.
    void refresh(const std::vector<std::string>& devices);
    // Row 0 shows the current translation of its text again.
    void retranslateDefaultRow();

signals:
    void selectedIndexChanged();

private:
    int indexOfName(const QString& name) const;

    QStringList rows_;
    int selectedIndex_ = 0;
    QString selectedName_;
    bool isOutput_ = true;
};

// The models' lock.
std::recursive_mutex& plrAudioModelsLock();
// The speaker (output) or microphone list; null before plrAudioModelsInit.
PlrDevicesViewModel* plrAudioModel(bool output);

// The host's devices of a direction by their full names, in the audio device's id order,
// through the process's sound devices (audWave). Any thread; may take seconds.
std::vector<std::string> plrAudioDeviceNames(bool output);

// Rebuilds the lists that changed: the microphone list first, then the speaker list. Unless
// force is set, a list whose length still matches the host's devices is left alone. The
// swap runs on the GUI thread (posted). Any thread.
void plrRefreshAudioDevices(bool force);
// Creates the speaker and microphone lists and hands the chosen devices to soundDevice, as every
// later choice; the device outlives the lists' use of it.
void plrAudioModelsInit(AudDevice& soundDevice);
// While watching (the settings window is open) the lists are filled from the host's devices
// and kept current by polling; otherwise the host's sound system is left alone. GUI thread.
void plrAudioDevicesWatch(bool watch);
// plrRefreshAudioDevices on a thread of its own; nothing once the lists are closed.
void plrStartAudioDeviceRefresh(bool force);
// Both lists' default rows show the current translation (the translation loader, GUI thread).
void plrAudioModelsRetranslate();

// The host tells nothing when sound devices come and go or its default device changes, so a
// poller compares what it sees with what it saw last. One comparison: true when something
// changed and a forced refresh was made (the first call only remembers). Any thread.
bool plrAudioDevicePollOnce();
// Runs plrAudioDevicePollOnce every interval on a thread of its own until stopped. Stopping
// does not wait for a look in progress, and forgets what the last look saw.
void plrAudioDevicePollStart(std::chrono::milliseconds interval);
void plrAudioDevicePollStop();
// The application is quitting: no new look or refresh starts, the poller stops, and the
// caller waits (bounded) for the looks in progress, which must not reach the sound system
// once the process tears it down.
void plrAudioDevicesClose();
