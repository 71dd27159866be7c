// The host's sound devices through Qt Multimedia, against a private sound server with a null
// sink (skipped where no sound server program is installed).
#include <gtest/gtest.h>

#include <QProcess>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "aud/AudInternal.h"
#include "aud/AudWave.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"

using namespace std::chrono_literals;

namespace
{

// A sound server of the test's own, reached through $PULSE_SERVER; ended with the object.
class PrivateSoundServer
{
public:
    // Returns true only once the server's socket exists. PULSE_SERVER is set on the way, so the
    // sound system under test has to be created after this call to reach the private server.
    bool start()
    {
        if (!std::filesystem::exists("/usr/bin/pulseaudio"))
            return false;
        const QString socket = QString::fromStdString(dir_.file("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Home and runtime directory both lie in the temporary directory, which keeps the server
        // away from the files of the user running the tests.
        env.insert("HOME", QString::fromStdString(dir_.path()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir_.path()));
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start("/usr/bin/pulseaudio",
            { "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                "--load=module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
                "--load=module-null-sink sink_name=zqtest" });
        if (!server_.waitForStarted(zqtest::hangBoundMs()))
            return false;
        // The sound server is another process: its socket is looked for again.
        for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
             !std::filesystem::exists(socket.toStdString()) && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(50ms);
        // Set even when the wait ran out; the return value below reports that case, and the
        // destructor removes the variable either way.
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        return std::filesystem::exists(socket.toStdString());
    }
    // Asks the server to end, and kills it if it has not done so within 5 seconds. The last wait
    // collects the killed process, so the server is gone before its directory is removed.
    ~PrivateSoundServer()
    {
        qunsetenv("PULSE_SERVER");
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000))
                server_.kill();
            server_.waitForFinished(5000);
        }
    }

private:
    // Declared before the process and so destroyed after it: the socket's directory outlasts the
    // server using it.
    zqtest::TempDir dir_;
    QProcess server_;
};

// Collects the headers of finished buffers, for playback and capture alike, in the order the
// callback delivers them. The object's address travels as the instance value, so it must live
// until the handle is closed.
struct Done {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<AudWaveHeader*> headers;

    static void callback(AudWaveHandle, uint32_t message, uintptr_t instance, uintptr_t header, uintptr_t)
    {
        // Other messages carry no finished buffer, and counting them would end waitFor() too
        // early.
        if (message != AUD_WOM_DONE && message != AUD_WIM_DATA)
            return;
        auto* self = reinterpret_cast<Done*>(instance);
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->headers.push_back(reinterpret_cast<AudWaveHeader*>(header));
        }
        self->cv.notify_all();
    }
    bool waitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, zqtest::hangBound(), [&] { return headers.size() >= n; });
    }
};

TEST(AudWaveQt, PlaysAndRecordsThroughARealSoundServer)
{
    // Declared ahead of the sound system, so it is destroyed last and the server still runs while
    // the devices are taken down.
    PrivateSoundServer server;
    if (!server.start())
        GTEST_SKIP() << "no sound server program here";
    auto wave = audWaveNewQt();
    ASSERT_GT(wave->outGetNumDevs(), 0u);
    std::string name;
    ASSERT_EQ(wave->outGetDevCaps(0, &name), 0u);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 31u);
    // Indexes run from 0, so the device count itself is the first one that must be refused.
    EXPECT_EQ(wave->outGetDevCaps(int(wave->outGetNumDevs()), &name), uint32_t(AUD_MMSYSERR_BADDEVICEID));

    Done played;
    AudWaveHandle out = nullptr;
    ASSERT_EQ(
        wave->outOpen(&out, AUD_WAVE_MAPPER, audPcmFormat(48000, 16, 2), Done::callback, uintptr_t(&played)),
        0u);
    EXPECT_EQ(wave->outSetVolume(out, 0xFFFFFFFF), 0u);
    std::vector<std::vector<uint8_t>> buffers(4, std::vector<uint8_t>(4096));
    // Sized once and never grown: the device holds pointers to these elements until it reports
    // them done, and the check on the first header compares addresses.
    std::vector<AudWaveHeader> headers(4);
    for (size_t i = 0; i < headers.size(); ++i) {
        headers[i].data = buffers[i].data();
        headers[i].bufferLength = 4096;
        ASSERT_EQ(wave->outPrepareHeader(out, &headers[i]), 0u);
        ASSERT_EQ(wave->outWrite(out, &headers[i]), 0u);
    }
    // Four buffers of 4096 bytes are 4 * 1024 frames, about 85 ms of sound at 48000 frames a
    // second; the wait itself may last up to the hang bound.
    ASSERT_TRUE(played.waitFor(4));
    EXPECT_EQ(played.headers.front(), &headers[0]);
    EXPECT_EQ(wave->outClose(out), 0u);

    // 12-bit samples are refused at open, so no callback is expected and the instance can be 0.
    AudWaveHandle bad = nullptr;
    EXPECT_EQ(wave->outOpen(&bad, AUD_WAVE_MAPPER, audPcmFormat(48000, 12, 2), Done::callback, 0),
        uint32_t(AUD_WAVERR_BADFORMAT));

    // The playback half has been checked by now; skipping here leaves out the capture half only,
    // though the whole test is then reported as skipped.
    if (wave->inGetNumDevs() == 0)
        GTEST_SKIP() << "the sound server offers no capture device";
    Done recorded;
    AudWaveHandle in = nullptr;
    ASSERT_EQ(
        wave->inOpen(&in, AUD_WAVE_MAPPER, audPcmFormat(48000, 16, 2), Done::callback, uintptr_t(&recorded)),
        0u);
    for (size_t i = 0; i < 2; ++i) {
        // The first two headers were used for playback and still carry its flags, so they start
        // again from a blank header. This is possible because the output handle has been closed.
        headers[i] = AudWaveHeader {};
        headers[i].data = buffers[i].data();
        headers[i].bufferLength = 4096;
        ASSERT_EQ(wave->inPrepareHeader(in, &headers[i]), 0u);
        ASSERT_EQ(wave->inAddBuffer(in, &headers[i]), 0u);
    }
    // Both buffers are queued before the start, so the first recorded sound already has a place to
    // go.
    ASSERT_EQ(wave->inStart(in), 0u);
    ASSERT_TRUE(recorded.waitFor(2));
    EXPECT_EQ(headers[0].bytesRecorded, 4096u);
    // Takes back whatever the device still holds, so that the close does not meet queued buffers.
    EXPECT_EQ(wave->inReset(in), 0u);
    EXPECT_EQ(wave->inClose(in), 0u);
}

} // namespace
