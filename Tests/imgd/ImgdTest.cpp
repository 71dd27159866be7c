// Image detection played through its hooks by scripted scenes: texture checksums, triangle
// searches on atlases and strips, positions through the shader emulation, reports per frame,
// and reads bounded by the buffers the render library reports.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <zlib.h>

#include <mutex>
#include <thread>

#include "RenderScene.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "gr/Gr.h"
#include "imgd/Imgd.h"
#include "imgd/ImgdDraw.h"
#include "imgd/ImgdGl.h"
#include "imgd/ImgdImage.h"
#include "imgd/ImgdState.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"

namespace
{

// A data directory for the picked-image folder.
class DataDirEnvironment : public ::testing::Environment
{
public:
    // Runs once before the first test, so the folder and the registry file exist by the time a
    // test asks for the log directory. The folder is a member and therefore lasts as long as the
    // environment.
    void SetUp() override
    {
        QDir().mkpath(QString::fromStdString(dir_.path() + "/Data/Logs"));
        zqtest::installProductRegistry(dir_.file("registry.json"), dir_.path() + "/Data", zqtest::binDir());
    }

private:
    zqtest::TempDir dir_;
};
// GoogleTest takes ownership of the environment. The variable exists only so that the registration
// runs during static initialization, before main.
[[maybe_unused]] ::testing::Environment* const kEnvironment
    = ::testing::AddGlobalTestEnvironment(new DataDirEnvironment());

// OpenGL's type codes, given as plain numbers in the scene text and to the classes under test.
constexpr int kFloat = 0x1406;
constexpr int kUShort = 0x1403;
constexpr char kGroupA[] = "com.dts.freefireth";

// The fake clock: every frame end moves it 300 ms, so every other frame is armed.
int64_t g_now = 0;
// Microseconds, like the step of 300000 in play. Time stands still between frame ends, so the
// frames that get armed do not depend on how fast the machine is.
int64_t fakeNow()
{
    return g_now;
}

// Guards g_reports, which recordReport fills and play copies out.
std::mutex g_reportsMutex;
std::vector<std::vector<std::string>> g_reports;

// Copies the tags into strings, so a report stays valid after the caller's array is gone. A count
// of 0 is stored as an empty vector, which keeps "reported nothing found" apart from "no report".
void recordReport(void*, const char* const* tags, int count)
{
    std::lock_guard lock(g_reportsMutex);
    g_reports.emplace_back(tags, tags + count);
}

// A tracked image record as the engine keeps it.
struct Image {
    // The inner record points into this object's own name and coord, so an Image must not be
    // copied or moved once built. Tests hold it as a local or behind a unique_ptr.
    explicit Image(const std::string& id, uint32_t crc, float u, float v)
    {
        name = id;
        coord[0] = u;
        coord[1] = v;
        image.imageId = name.data();
        image.textureCrc = crc;
        // Matches the attribute index under which SceneBuilder supplies the texture coordinates.
        image.textureIndex = 2;
        image.textureCoord = coord;
        image.textureCoordCount = 2;
        image.vertexIndex = 0;
    }
    // Left, top, right and bottom in percent of the screen. Without this call the record has no
    // rectangle of its own and is matched by texture and coordinates alone.
    void withRect(float l, float t, float r, float b)
    {
        rect[0] = l, rect[1] = t, rect[2] = r, rect[3] = b;
        image.vertexRect = rect;
        image.vertexRectCount = 4;
    }
    std::string name;
    float coord[2];
    float rect[4];
    ImgdImage image;
};

QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray array;
    for (double v : values)
        array.append(v);
    return array;
}

// A scene of one textured quad: positions (attribute 0) and texture coordinates (attribute 2)
// interleaved as x, y, u, v floats in buffer 1; indices in buffer 2.
struct SceneBuilder {
    QJsonObject root;
    QJsonObject draw;

    // Builds a complete scene that can be played as it is. A test then changes only the part it is
    // about, through root, draw or the setters, before it calls json().
    explicit SceneBuilder(const std::string& package = kGroupA)
    {
        root["package"] = QString::fromStdString(package);
        root["program"] = 3;
        root["frames"] = 4;
        QJsonObject uniforms;
        // clang-format off
        const char* names[] = { "hlslcc_mtx4x4unity_ObjectToWorld", "hlslcc_mtx4x4unity_MatrixVP" };
        // Each matrix is passed as four column vectors named "name[0]" to "name[3]". Column c has
        // its 1 at place c, which makes both matrices the identity, so vertex positions are clip
        // space positions unchanged.
        for (const char* name : names) {
            for (int c = 0; c < 4; ++c) {
                QJsonArray column = numbers({ 0, 0, 0, 0 });
                column[c] = 1;
                uniforms[QString("%1[%2]").arg(name).arg(c)] = column;
            }
        }
        // clang-format on
        root["uniforms"] = uniforms;
        root["intUniforms"] = QJsonObject { { "_AlphaTex", 0 } };
        // Texture 7 is the one the draw binds and the one crc() asks about; the three have to
        // agree.
        root["textures"] = QJsonArray { QJsonObject { { "name", 7 }, { "width", 64 }, { "height", 64 },
            { "format", 0x1908 }, { "type", 0x1401 }, { "seed", 3 } } };
        // The quad covers clip space x -0.5..0.5, y 0..0.5 with texture u 0..0.5, v 0..0.5.
        setVertices({ -0.5, 0, 0, 0, 0.5, 0, 0.5, 0, 0.5, 0.5, 0.5, 0.5, -0.5, 0.5, 0, 0.5 });
        // Both triangles share the diagonal u = v. A point with v below u, such as (0.4, 0.1),
        // lies in (0, 1, 2), and one with v above u lies in (0, 2, 3).
        setIndices({ 0, 1, 2, 0, 2, 3 });
        draw = QJsonObject { { "call", "elements" }, { "mode", 4 }, { "count", 6 }, { "indexType", kUShort },
            { "indices", 0 }, { "elementBuffer", 2 }, { "texture", 7 } };
        setAttributes(kFloat, false);
    }
    void setVertices(std::initializer_list<double> xyuv)
    {
        buffer(1, "floats", QJsonArray::fromVariantList(toList(xyuv)));
    }
    void setIndices(std::initializer_list<double> indices)
    {
        buffer(2, "u16", QJsonArray::fromVariantList(toList(indices)));
    }
    // Replaces the buffer of that name or adds it, so a name stays unique in the scene. The kind
    // is the JSON key that tells how the values are stored: "floats", "u16" or "u8".
    void buffer(int name, const char* kind, const QJsonArray& values)
    {
        // toArray() returns a copy, so the changed array has to be written back to root at the
        // end.
        QJsonArray buffers = root["buffers"].toArray();
        for (int i = 0; i < buffers.size(); ++i) {
            if (buffers[i].toObject()["name"].toInt() == name)
                buffers.removeAt(i--);
        }
        buffers.append(QJsonObject { { "name", name }, { kind, values } });
        root["buffers"] = buffers;
    }
    // The defaults describe a vertex of four floats: x, y at byte 0 and u, v at byte 8 of 16.
    // Stride applies to both attributes, while the type, offset and buffer arguments change the
    // texture coordinates only. Buffer 0 makes them a client array.
    void setAttributes(int texType, bool normalized, int texOffset = 8, int stride = 16, int texBuffer = 1)
    {
        draw["attributes"] = QJsonArray {
            QJsonObject { { "index", 0 }, { "buffer", 1 }, { "size", 2 }, { "type", kFloat },
                { "stride", stride }, { "offset", 0 } },
            QJsonObject { { "index", 2 }, { "buffer", texBuffer }, { "size", 2 }, { "type", texType },
                { "stride", stride }, { "offset", texOffset }, { "normalized", normalized } },
        };
    }
    // The draw is put into root only here, so changes to it count up to this call. The list is
    // replaced rather than extended, which lets a test call json() several times.
    std::string json()
    {
        root["draws"] = QJsonArray { draw };
        return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
    }
    static QVariantList toList(std::initializer_list<double> values)
    {
        QVariantList list;
        for (double v : values)
            list.append(v);
        return list;
    }
};

class ImgdScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from the same time, set before the hooks are registered.
        g_now = 1000000000;
        imgdSetClockForTest(fakeNow);
        std::lock_guard lock(g_reportsMutex);
        g_reports.clear();
        // The API and hook tables are shared by the whole program. Each is emptied before it is
        // filled, so that nothing set by an earlier test stays in it.
        GrApi* api = grGetApi();
        *api = GrApi {};
        renderSceneInstallQueries(api);
        *grGetHooks() = GrHooks {};
        imgdRegisterRendererHooks(recordReport, grGetHooks());
    }
    // The engine keeps the pointers it was given, and the images are locals of the test body, gone
    // by now. Dropping the list keeps the next test from reaching them.
    void TearDown() override { imgdUpdateTrackedImageInfo(nullptr, 0, nullptr); }

    // Plays the scene with the images tracked; the reports in order.
    std::vector<std::vector<std::string>> play(const std::string& scene, std::vector<ImgdImage*> images,
        const std::function<void(int)>& onFrame = {})
    {
        std::string error;
        EXPECT_TRUE(renderSceneLoad(scene, &error)) << error;
        // The callback comes with a negative frame once at the start and then with the number of
        // each frame played. The images must be handed over inside it, since handing them over
        // earlier would be undone.
        renderScenePlay(grGetHooks(), [&](int frame) {
            if (frame < 0) {
                // The renderer's start cleared the tracked images.
                imgdUpdateTrackedImageInfo(images.data(), static_cast<int>(images.size()), "pkg");
                return;
            }
            // The clock moves before onFrame runs, so a change made there takes effect from the
            // next frame on.
            g_now += 300000;
            if (onFrame)
                onFrame(frame);
        });
        std::lock_guard lock(g_reportsMutex);
        // A copy of everything since the last clear, not only of this play. A test that plays
        // twice and compares both results has to clear g_reports in between.
        return g_reports;
    }
    // Asks the scene that is loaded at the moment, which is why the tests load the scene once
    // before they build their images, although play loads it again.
    uint32_t crc() { return renderSceneTextureCrc(7); }
    zqtest::LogCapture log;
};

using Reports = std::vector<std::vector<std::string>>;

TEST_F(ImgdScene, AnImageOfTheBoundTextureIsFoundAndPlacedOnScreen)
{
    SceneBuilder scene;
    renderSceneLoad(scene.json(), nullptr);
    Image inside("inside", crc(), 0.4f, 0.1f);
    Image outside("outside", crc(), 0.9f, 0.9f);
    // Has the coordinates of the image that is found but another checksum, so only the checksum
    // can keep it out of the reports.
    Image otherTexture("other", crc() ^ 1, 0.4f, 0.1f);
    inside.image.positionWanted = true;
    // Frame 1 ends arming frame 2, which is tested and reported; its end arms frame 3.
    Reports reports = play(scene.json(), { &outside.image, &inside.image, &otherTexture.image });
    EXPECT_EQ(reports, (Reports { { "inside" }, { "inside" } }));
    // The triangle (0, 1, 2): mean position (0.1667, 0.1667) -> (58.33 %, 41.67 %).
    EXPECT_NEAR(inside.image.foundX, 58.333, 0.01);
    // x counts from the left and y from the top: (1 + 0.1667) / 2 = 58.33 % and (1 - 0.1667) / 2 =
    // 41.67 %.
    EXPECT_NEAR(inside.image.foundY, 41.667, 0.01);
    EXPECT_EQ(outside.image.foundX, 50); // untouched: no position was wanted
}

TEST_F(ImgdScene, TwoImagesOfOneAtlasAreFoundInOneDraw)
{
    SceneBuilder scene;
    renderSceneLoad(scene.json(), nullptr);
    Image first("first", crc(), 0.4f, 0.1f); // triangle (0, 1, 2)
    Image second("second", crc(), 0.1f, 0.4f); // triangle (0, 2, 3)
    Reports reports = play(scene.json(), { &first.image, &second.image });
    ASSERT_FALSE(reports.empty());
    // One report carries both tags, in the order in which the images were tracked.
    EXPECT_EQ(reports.front(), (std::vector<std::string> { "first", "second" }));
}

TEST_F(ImgdScene, NothingIsReportedBeforeAFindAndAnEmptySetAfterTheImageIsGone)
{
    SceneBuilder scene;
    renderSceneLoad(scene.json(), nullptr);
    Image image("img", crc(), 0.4f, 0.1f);
    Image never("never", crc() + 1, 0.4f, 0.1f);
    // An image that was never found causes no report at all, not even an empty one. This also
    // leaves g_reports empty for the second play.
    EXPECT_TRUE(play(scene.json(), { &never.image }).empty());
    // The image goes away after the first report: the next armed frame reports an empty set.
    Reports reports = play(scene.json(), { &image.image }, [&](int frame) {
        // The engine reads the record through its pointer, so a checksum changed between frames is
        // enough to make the image disappear.
        if (frame == 2)
            image.image.textureCrc = 1;
    });
    EXPECT_EQ(reports, (Reports { { "img" }, {} }));
}

TEST_F(ImgdScene, OnlyTwoHundredImagesAreTracked)
{
    SceneBuilder scene;
    renderSceneLoad(scene.json(), nullptr);
    std::vector<std::unique_ptr<Image>> images;
    std::vector<ImgdImage*> pointers;
    // Index 200 is the 201st image, just beyond the limit, and the only one that could match. Any
    // report would mean that it was tracked.
    for (int i = 0; i < 201; ++i) {
        // Only the last one matches the texture.
        images.push_back(std::make_unique<Image>("i" + std::to_string(i), i == 200 ? crc() : 1, 0.4f, 0.1f));
        // The pointer goes to the object behind the unique_ptr, so it stays valid when the vector
        // grows.
        pointers.push_back(&images.back()->image);
    }
    EXPECT_TRUE(play(scene.json(), pointers).empty());
}

TEST_F(ImgdScene, ARectangleKeepsOnlyImagesDrawnStrictlyInsideIt)
{
    SceneBuilder scene;
    renderSceneLoad(scene.json(), nullptr);
    Image inRect("in", crc(), 0.4f, 0.1f);
    // All three images match the triangle whose mean position is (58.33, 41.67), so the rectangle
    // alone decides. Here 50 < 58.33 < 70 and 30 < 41.67 < 50 both hold.
    inRect.withRect(50, 30, 70, 50);
    Image onEdge("edge", crc(), 0.4f, 0.1f);
    onEdge.withRect(50, 30, 58.3333f, 50); // left < x fails for x beyond the right edge
    Image elsewhere("elsewhere", crc(), 0.4f, 0.1f);
    elsewhere.withRect(0, 0, 10, 10);
    Reports reports = play(scene.json(), { &inRect.image, &onEdge.image, &elsewhere.image });
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), std::vector<std::string> { "in" });
    EXPECT_EQ(elsewhere.image.foundX, 0); // reset for the search, never set
}

TEST_F(ImgdScene, BadImageConfigurationsAreNeverDetected)
{
    SceneBuilder scene;
    renderSceneLoad(scene.json(), nullptr);
    Image bad("bad", crc(), 0.4f, 0.1f);
    // Coordinates come as one u, v pair, so a count other than 2 is refused. Everything else about
    // the image matches, which leaves the count as the only reason for not finding it.
    bad.image.textureCoordCount = 3;
    EXPECT_TRUE(play(scene.json(), { &bad.image }).empty());
    EXPECT_TRUE(log.contains("Error: Bad cfg. TextureCoordLen = 3. Image 'bad' won't be detected"));
}

struct ReadCase {
    const char* name;
    // Changes the default scene before it is loaded. In "indices past the vertices", for example,
    // vertex 60000 would start at byte 960000 of a 64-byte buffer, so the triangle holding the
    // image cannot be read.
    std::function<void(SceneBuilder&)> change;
    bool found;
};

// Reads of guest data that lie outside the buffers the library reports find nothing and
// never read past them (the sanitizers watch the reads).
TEST_F(ImgdScene, DrawDataIsReadWithinTheReportedBuffers)
{
    // clang-format off
    const ReadCase cases[] = {
        { "as built", [](SceneBuilder&) {}, true },
        { "index offset past the buffer", [](SceneBuilder& s) { s.draw["indices"] = 1 << 20; }, false },
        { "count past the indices", [](SceneBuilder& s) { s.draw["count"] = 600000; s.setIndices({ 0, 1, 5000 }); }, false },
        { "indices past the vertices", [](SceneBuilder& s) { s.setIndices({ 0, 1, 60000, 0, 2, 3 }); }, false },
        { "attribute offset past the buffer", [](SceneBuilder& s) { s.setAttributes(kFloat, false, 1 << 24); }, false },
        { "huge stride", [](SceneBuilder& s) { s.setAttributes(kFloat, false, 8, 1 << 30); }, false },
        { "client array", [](SceneBuilder& s) { s.setAttributes(kFloat, false, 8, 16, 0); }, false },
        { "no element buffer", [](SceneBuilder& s) { s.draw["elementBuffer"] = 0; }, true }, // positions stand for indices
        { "lines", [](SceneBuilder& s) { s.draw["mode"] = 1; }, false },
        { "byte indices", [](SceneBuilder& s) { s.draw["indexType"] = 0x1401; s.buffer(2, "u8", QJsonArray { 0, 1, 2, 0, 2, 3 }); }, true },
    };
    // clang-format on
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not per case, and play returns all reports gathered
        // so far. Without this, the first case's find would count for the later ones.
        g_reports.clear();
        SceneBuilder scene;
        c.change(scene);
        renderSceneLoad(scene.json(), nullptr);
        Image image("img", crc(), 0.4f, 0.1f);
        EXPECT_EQ(!play(scene.json(), { &image.image }).empty(), c.found);
    }
}

// ---- The triangle search on its own ---------------------------------------------------------

struct SearchCase {
    const char* name;
    std::vector<double> uv; // u, v per vertex
    // The OpenGL primitive: 4 for separate triangles, 5 for a strip, 6 for a fan. A fan is not
    // searched, even if its first triangle holds the point.
    int mode;
    int texType;
    // With this set, a u16 value of 65535 stands for 1.0, so the points are given in 0..1 for both
    // types.
    bool normalized;
    // Selects a draw without indices. Float coordinates are expected to be found only in indexed
    // draws, u16 ones in both kinds.
    bool arrays;
    float point[2];
    bool found;
};

// A point on an edge counts as inside, but a triangle whose u values are all equal never matches,
// nor does one with u above 1. In the strip case the first triangle reaches only v = 0.01 at u =
// 0.9, so (0.9, 0.5) must come from vertices 1, 2 and 3.
TEST_F(ImgdScene, TriangleSearchCases)
{
    // clang-format off
    const SearchCase cases[] = {
        { "inside", { 0, 0, 1, 0, 0, 1 }, 4, kFloat, false, false, { 0.2f, 0.2f }, true },
        { "on an edge", { 0, 0, 1, 0, 0, 1 }, 4, kFloat, false, false, { 0.5f, 0.5f }, true },
        { "outside", { 0, 0, 1, 0, 0, 1 }, 4, kFloat, false, false, { 0.8f, 0.8f }, false },
        { "equal u (strip joint)", { 0.5, 0, 0.5, 1, 0.5, 0.5 }, 4, kFloat, false, false, { 0.5f, 0.5f }, false },
        { "u past 1", { 0, 0, 1.0000001, 0, 0, 1 }, 4, kFloat, false, false, { 0.2f, 0.2f }, false },
        { "float in draw arrays", { 0, 0, 1, 0, 0, 1 }, 4, kFloat, false, true, { 0.2f, 0.2f }, false },
        { "normalized u16", { 0, 0, 65535, 0, 0, 65535 }, 4, kUShort, true, false, { 0.2f, 0.2f }, true },
        { "u16 in draw arrays", { 0, 0, 65535, 0, 0, 65535 }, 4, kUShort, true, true, { 0.2f, 0.2f }, true },
        { "strip second triangle", { 0, 0, 1, 0, 0, 0.1, 1, 1 }, 5, kFloat, false, false, { 0.9f, 0.5f }, true },
        { "fan mode", { 0, 0, 1, 0, 0, 1 }, 6, kFloat, false, false, { 0.2f, 0.2f }, false },
    };
    // clang-format on
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneBuilder scene;
        QJsonArray values, indices;
        for (double v : c.uv)
            values.append(v);
        // The indices are 0, 1, 2 and so on, so the indexed and the plain draw go through the same
        // vertices in the same order.
        for (int i = 0; i < int(c.uv.size() / 2); ++i)
            indices.append(i);
        scene.buffer(4, c.texType == kFloat ? "floats" : "u16", values);
        scene.buffer(2, "u16", indices);
        // Only texture coordinates are supplied, alone in buffer 4 with no stride or offset. The
        // search needs no positions.
        scene.draw["attributes"] = QJsonArray { QJsonObject { { "index", 2 }, { "buffer", 4 }, { "size", 2 },
            { "type", c.texType }, { "normalized", c.normalized } } };
        scene.draw["call"] = c.arrays ? "arrays" : "elements";
        scene.draw["count"] = indices.size();
        // One frame is enough, because the probe below searches at every draw and does not wait
        // for an armed frame.
        scene.root["frames"] = 1;
        ASSERT_TRUE(renderSceneLoad(scene.json(), nullptr));
        // The draw's GL state as the render library reports it while the draw is issued.
        ImgdIndexReader indexReader(renderSceneContext(), c.arrays, kUShort, nullptr);
        // The null pointer is the offset 0 into the bound index buffer, and the draw covers all
        // the vertices from the first one on.
        ImgdDrawCall draw(renderSceneContext(), c.arrays, kUShort, nullptr, 0, indices.size());
        draw.addTarget(2, c.point);
        int64_t triangle[3];
        // Issue the draw so the scene's current state is this draw's.
        bool found = false;
        GrHooks probe {};
        static ImgdDrawCall* s_draw;
        static const float* s_point;
        static bool* s_found;
        static int s_mode;
        // The hooks are lambdas without captures, so the case reaches them through statics. These
        // are set again in every round, because they point to locals of that round.
        s_draw = &draw, s_point = c.point, s_found = &found, s_mode = c.mode;
        // The search has to run inside the hook: only while the draw is issued are its buffers and
        // attributes the current state.
        probe.onDrawElements = [](void*, unsigned, int, unsigned, const void*) {
            int64_t t[3];
            *s_found = s_draw->findTriangle(static_cast<unsigned>(s_mode), t);
        };
        probe.onDrawArrays = [](void*, unsigned, int, int) {
            int64_t t[3];
            *s_found = s_draw->findTriangle(static_cast<unsigned>(s_mode), t);
        };
        // The probe takes the place of the engine's hooks, so no tracking runs and nothing is
        // reported.
        renderScenePlay(&probe, {});
        (void)triangle;
        (void)indexReader;
        EXPECT_EQ(found, c.found);
    }
}

// The flag is set from the picker's thread, so it is read under the engine's lock.
bool pickPending()
{
    std::lock_guard lock(imgdState().lock);
    return imgdState().pickRequested;
}

// The picker answers with the mean texture coordinates of the drawn triangle under the point
// and dumps the texture; a request without frames times out, and one request waits at a time.
TEST_F(ImgdScene, ThePickerFindsTheTextureCoordinatesUnderAScreenPoint)
{
    SceneBuilder scene;
    renderSceneLoad(scene.json(), nullptr);
    Image image("img", crc(), 0.4f, 0.1f);
    // (60 %, 45 %) of the screen is clip (0.2, 0.1): inside the triangle (0, 1, 2).
    float x = 60, y = 45;
    // Neither 0 nor -1, so a result that was never written cannot pass for an answer.
    int result = -2;
    std::thread picker;
    // The renderer's start clears the picker: the request comes after the first frame.
    play(scene.json(), { &image.image }, [&](int frame) {
        if (frame != 0)
            return;
        // The call blocks until a drawn frame answers it, so it needs a thread of its own while
        // this one goes on playing frames. It writes into x and y, which are read again only after
        // the join.
        picker = std::thread([&] { result = imgdUpdateScreenPoint(&x, &y); });
        // The picker thread tells nothing when its request is pending: looked at again.
        for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
             !pickPending() && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The first request is still waiting, since no frame can be drawn before this callback
        // returns.
        float other = 1;
        EXPECT_EQ(imgdUpdateScreenPoint(&other, &other), -1) << "a second request while one is pending";
    });
    // Joining a thread that was never started would throw, so the test stops here if the first
    // frame did not come.
    ASSERT_TRUE(picker.joinable());
    picker.join();
    EXPECT_EQ(result, 0);
    // The point is replaced by the mean of the triangle's corners and not by the exact spot: u is
    // (0 + 0.5 + 0.5) / 3 and v is (0 + 0 + 0.5) / 3.
    EXPECT_NEAR(x, 1.0 / 3, 1e-4);
    EXPECT_NEAR(y, 1.0 / 6, 1e-4);
    char name[64];
    std::snprintf(name, sizeof name, "image/CRC_0x%x_64X64.png", crc());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(utlGetLogsDir() + name))) << name;
    // On the 64 pixel texture, 0.3333 * 64 = 21.3 gives column 21. The row counts from the
    // opposite end of v: (1 - 0.1667) * 64 = 53.3 gives 53.
    EXPECT_TRUE(log.contains("Picked Image x = 0.333333, y = 0.166667, pixelX = 21 pixelY = 53"))
        << log.text();

    // No frames are played from here on, so the request can only time out. The short limit keeps
    // the test quick.
    imgdSetPickTimeoutMsForTest(50);
    EXPECT_EQ(imgdUpdateScreenPoint(&x, &y), XERR_TIMEDOUT);
    EXPECT_EQ(imgdUpdateScreenPoint(nullptr, &y), -1);
    // The timeout outlasts this test, so a long one is set again for whatever runs next.
    imgdSetPickTimeoutMsForTest(10000);
}

TEST(ImgdTables, SizesAndEmulations)
{
    EXPECT_EQ(imgdComputePixelSize(0x1908, 0x1401), 4);
    // Normally the size is the number of components times their size, here 3 * 4 bytes. A packed
    // type, as in the next check, holds the whole pixel in 2 bytes, and an unknown format gives 0.
    EXPECT_EQ(imgdComputePixelSize(0x1907, 0x1406), 12);
    EXPECT_EQ(imgdComputePixelSize(0x1908, 0x8033), 2);
    EXPECT_EQ(imgdComputePixelSize(0x1234, 0x1401), 0);
    EXPECT_EQ(imgdSizeof(0x8B5C), 64);
    EXPECT_EQ(imgdSizeof(0x1403), 2);
    // The package name is matched without regard to case. An unknown package gives a null pointer,
    // which a caller has to check before the call.
    EXPECT_EQ(imgdGetShaderEmulation("COM.TENCENT.IG"), imgdNormalizedScreenPositionGroupB);
    EXPECT_EQ(imgdGetShaderEmulation("com.supercell.brawlstars"), imgdNormalizedScreenPositionBrawlStars);
    EXPECT_EQ(imgdGetShaderEmulation("com.vng.codmvn"), imgdNormalizedScreenPositionGroupA);
    EXPECT_EQ(imgdGetShaderEmulation("com.example"), nullptr);
    EXPECT_TRUE(imgdPointInRect(0, 0, 10, 10, 5, 5));
    // The arguments are left, top, right, bottom, then x and y. The borders do not belong to the
    // rectangle: x = 10 lies on the right one, and y = 0 below lies on the top one.
    EXPECT_FALSE(imgdPointInRect(0, 0, 10, 10, 10, 5));
    EXPECT_FALSE(imgdPointInRect(0, 0, 10, 10, 5, 0));
}

TEST(ImgdTables, TextureChecksumsAreZlibCrc32)
{
    std::vector<uint8_t> pixels(64 * 64 * 4);
    // The values wrap at 256 and differ from byte to byte, so a wrong order or length would change
    // the checksum.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 13);
    EXPECT_EQ(imgdTextureCrc(64, 64, 0x1908, 0x1401, pixels.data()), crc32(0, pixels.data(), pixels.size()));
    // Input that cannot be summed gives 0: no pixels, an empty side, or a size that overflows. The
    // last case would be 2^42 bytes, far more than 32 bits can count and more than the 16384 bytes
    // that pixels holds.
    EXPECT_EQ(imgdTextureCrc(64, 64, 0x1908, 0x1401, nullptr), 0u);
    EXPECT_EQ(imgdTextureCrc(0, 64, 0x1908, 0x1401, pixels.data()), 0u);
    EXPECT_EQ(imgdTextureCrc(1 << 20, 1 << 20, 0x1908, 0x1401, pixels.data()), 0u);
}

} // namespace
