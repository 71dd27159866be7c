// The device lists of the sound devices where an implementation knows only product names.
#include "aud/AudWave.h"

namespace
{

AudDeviceList listFromCaps(uint32_t count, uint32_t (AudWave::*caps)(int, std::string*), AudWave& wave)
{
    AudDeviceList list;
    for (uint32_t id = 0; id < count; ++id) {
        // A device that cannot be asked keeps its place (ids stay in order) without a name.
        std::string name;
        if ((wave.*caps)(int(id), &name) != AUD_MMSYSERR_NOERROR)
            name.clear();
        list.names.push_back(name);
    }
    std::string fallback;
    if (count > 0 && (wave.*caps)(AUD_WAVE_MAPPER, &fallback) == AUD_MMSYSERR_NOERROR)
        list.defaultName = fallback;
    return list;
}

} // namespace

AudDeviceList AudWave::outDeviceList()
{
    return listFromCaps(outGetNumDevs(), &AudWave::outGetDevCaps, *this);
}

AudDeviceList AudWave::inDeviceList()
{
    return listFromCaps(inGetNumDevs(), &AudWave::inGetDevCaps, *this);
}
