// The speaker and microphone lists, their refresh and the backend's device selection slots.
#include "plr/backend/PlrAudioModels.h"

#include <QCoreApplication>

#include "aud/Aud.h"
#include "aud/AudWave.h"
#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/guest/PlrSettingsCalls.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr int kNameRole = 0;
constexpr auto kPollInterval = std::chrono::seconds(2);

QString defaultRowName()
{
    return QObject::tr("Windows default");
}

// The configuration key holding a list's choice.
const char* deviceKey(bool output)
{
    return output ? "wyr.speaker_device" : "wyr.microphone_device";
}

// The two lists, made once on the GUI thread; guarded by plrAudioModelsLock().
PlrDevicesViewModel* gSpeakerModel = nullptr;
PlrDevicesViewModel* gMicModel = nullptr;

PlrDevicesViewModel*& modelSlot(bool output)
{
    return output ? gSpeakerModel : gMicModel;
}

// The sound device the lists' choices go to, handed in by plrAudioModelsInit; guarded by
// plrAudioModelsLock().
AudDevice* gSoundDevice = nullptr;

// Hands a list's choice (a device id) to the sound device; under the models' lock.
void applyChoice(int deviceId, bool output)
{
    if (!gSoundDevice)
        return;
    if (output)
        audPlaybackSetDeviceId(*gSoundDevice, deviceId);
    else
        audCaptureSetDeviceId(*gSoundDevice, deviceId);
}

// Creates and publishes one list with its default row; the devices follow with the first refresh.
void createModel(bool output, const char* property)
{
    auto* model = new PlrDevicesViewModel();
    model->fill(output, {});
    uiSetContextProperty(QString::fromLatin1(property), model);
    std::lock_guard lock(plrAudioModelsLock());
    model->selectByName(confGetString(deviceKey(output)));
    applyChoice(model->getDeviceLineId(model->selectedIndex()), output);
    modelSlot(output) = model;
}

// Under the player-state lock and the models' lock: the staged choice, handed to the audio device.
void selectDevice(bool output, int row)
{
    std::lock_guard state(plrCtx().locked.stateLock);
    std::lock_guard models(plrAudioModelsLock());
    PlrDevicesViewModel* model = modelSlot(output);
    if (!model)
        return;
    model->selectByName(confGetString(deviceKey(output)));
    applyChoice(model->getDeviceLineId(row), output);
}

} // namespace

// ---- The model ---------------------------------------------------------------------------

PlrDevicesViewModel::PlrDevicesViewModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int PlrDevicesViewModel::rowCount(const QModelIndex& parent) const
{
    std::lock_guard lock(plrAudioModelsLock());
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant PlrDevicesViewModel::data(const QModelIndex& index, int role) const
{
    std::lock_guard lock(plrAudioModelsLock());
    if (!index.isValid() || role != kNameRole || index.row() < 0 || index.row() >= rows_.size())
        return QVariant();
    return rows_[index.row()];
}

bool PlrDevicesViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    {
        std::lock_guard lock(plrAudioModelsLock());
        if (role == kNameRole && index.isValid() && index.row() >= 0 && index.row() < rows_.size())
            rows_[index.row()] = value.toString();
    }
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> PlrDevicesViewModel::roleNames() const
{
    return { { kNameRole, "modelData" } };
}

int PlrDevicesViewModel::selectedIndex() const
{
    std::lock_guard lock(plrAudioModelsLock());
    return selectedIndex_;
}

void PlrDevicesViewModel::setSelectedIndex(int index)
{
    {
        std::lock_guard lock(plrAudioModelsLock());
        selectedIndex_ = index;
    }
    emit selectedIndexChanged();
}

QString PlrDevicesViewModel::selectedName() const
{
    std::lock_guard lock(plrAudioModelsLock());
    return selectedName_;
}

bool PlrDevicesViewModel::isOutput() const
{
    std::lock_guard lock(plrAudioModelsLock());
    return isOutput_;
}

QString PlrDevicesViewModel::rowName(int row) const
{
    std::lock_guard lock(plrAudioModelsLock());
    return row >= 0 && row < rows_.size() ? rows_[row] : QString();
}

int PlrDevicesViewModel::indexOfName(const QString& name) const
{
    return name.isEmpty() ? -1 : int(rows_.indexOf(name));
}

void PlrDevicesViewModel::selectByName(const std::string& name)
{
    {
        std::lock_guard lock(plrAudioModelsLock());
        selectedName_ = QString::fromStdString(name);
        selectedIndex_ = std::max(0, indexOfName(selectedName_));
    }
    emit selectedIndexChanged();
}

int PlrDevicesViewModel::getDeviceLineId(int row) const
{
    if (row < 0)
        return AUD_WAVE_MAPPER;
    if (row <= 1)
        return row - 1;
    const QString name = rowName(row);
    AudWave& wave = audWave();
    const bool output = isOutput();
    const uint32_t count = output ? wave.outGetNumDevs() : wave.inGetNumDevs();
    for (uint32_t id = 0; id < count; ++id) {
        std::string product;
        const uint32_t mmr
            = output ? wave.outGetDevCaps(int(id), &product) : wave.inGetDevCaps(int(id), &product);
        if (mmr != AUD_MMSYSERR_NOERROR) {
            XLOGE("%s failed: mmr = %d", output ? "waveOutGetDevCaps" : "waveInGetDevCaps", int(mmr));
            return AUD_WAVE_MAPPER;
        }
        // Product names are cut to 31 characters; the list shows full names.
        if (!product.empty() && !name.isEmpty() && name.startsWith(QString::fromStdString(product)))
            return int(id);
    }
    return AUD_WAVE_MAPPER;
}

void PlrDevicesViewModel::fill(bool output, const std::vector<std::string>& devices)
{
    std::lock_guard lock(plrAudioModelsLock());
    beginResetModel();
    rows_.clear();
    isOutput_ = output;
    rows_.push_back(defaultRowName());
    for (const std::string& device : devices) {
        if (!device.empty())
            rows_.push_back(QString::fromStdString(device));
    }
    endResetModel();
}

void PlrDevicesViewModel::refresh(const std::vector<std::string>& devices)
{
    std::lock_guard lock(plrAudioModelsLock());
    fill(isOutput_, devices);
    plrCallSettingsWindow("fRefreshAudioSettingModels", { isOutput_ });
    // The configured device is looked for again (it may just have come back); a choice the
    // settings page holds unsaved is the page's to show.
    setSelectedIndex(std::max(0, indexOfName(selectedName_)));
    applyChoice(getDeviceLineId(selectedIndex_), isOutput_);
}

void PlrDevicesViewModel::retranslateDefaultRow()
{
    setData(index(0, 0), defaultRowName(), kNameRole);
}

// ---- The lists and their refresh -------------------------------------------------------

// Never destroyed: a refresh thread may still take it while the process ends.
std::recursive_mutex& plrAudioModelsLock()
{
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

PlrDevicesViewModel* plrAudioModel(bool output)
{
    std::lock_guard lock(plrAudioModelsLock());
    return modelSlot(output);
}

std::vector<std::string> plrAudioDeviceNames(bool output)
{
    AudWave& wave = audWave();
    return (output ? wave.outDeviceList() : wave.inDeviceList()).names;
}

void plrAudioModelsInit(AudDevice& soundDevice)
{
    {
        std::lock_guard lock(plrAudioModelsLock());
        gSoundDevice = &soundDevice;
    }
    createModel(true, "plrOutputDevicesModel");
    createModel(false, "plrInputDevicesModel");
    // The host's sound system is asked only while somebody looks at the lists (the settings
    // window): until then they hold the default row.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, [] { plrAudioDevicesClose(); });
}

void plrAudioDevicesWatch(bool watch)
{
    if (!watch) {
        plrAudioDevicePollStop();
        return;
    }
    // Asking the host for its devices can take seconds: the lists are filled off this thread.
    plrStartAudioDeviceRefresh(true);
    plrAudioDevicePollStart(kPollInterval);
}

void plrRefreshAudioDevices(bool force)
{
    for (bool output : { false, true }) {
        PlrDevicesViewModel* model = plrAudioModel(output);
        if (!model)
            continue;
        std::vector<std::string> devices = plrAudioDeviceNames(output);
        std::erase(devices, std::string());
        if (!force && model->rowCount() == int(devices.size()) + 1)
            continue;
        plrPostToGui([model, devices] { model->refresh(devices); });
    }
}

void plrAudioModelsRetranslate()
{
    for (bool output : { true, false }) {
        if (PlrDevicesViewModel* model = plrAudioModel(output))
            model->retranslateDefaultRow();
    }
}

// ---- Backend slots ---------------------------------------------------------------------

void PlrBackend::setAudioModelIndices()
{
    std::lock_guard lock(plrAudioModelsLock());
    for (bool output : { true, false }) {
        if (PlrDevicesViewModel* model = plrAudioModel(output))
            model->selectByName(confGetString(deviceKey(output)));
    }
}

void PlrBackend::setSpeakerDevice(int deviceId)
{
    selectDevice(true, deviceId);
}

void PlrBackend::setMicrophoneDevice(int deviceID)
{
    selectDevice(false, deviceID);
}
