// The stand-in's picture of the guest, drawn in software into the native window it is given:
// colour bars, the instance name, the guest's touch points and last key, the open pipes and
// the settings the player pushed. Runs on the GUI thread.
#include <QBackingStore>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <mutex>
#include <utility>

#include "RenderState.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PGA);

namespace
{

// At most one picture every 50 ms; none while nothing changes, so an idle guest wakes nobody.
constexpr int kRepaintMs = 50;
constexpr int32_t kTouchMax = 0x7FFF;

QString joined(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& n : names)
        list << QString::fromStdString(n);
    return list.isEmpty() ? QStringLiteral("none") : list.join(", ");
}

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void drawBars(QPainter& p, const QRect& area)
{
    // clang-format off
    static const QColor kBars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    const int n = int(std::size(kBars));
    for (int i = 0; i < n; ++i) {
        const int x0 = area.left() + area.width() * i / n;
        const int x1 = area.left() + area.width() * (i + 1) / n;
        p.fillRect(QRect(x0, area.top(), x1 - x0, area.height()), kBars[i]);
    }
    // clang-format on
}

void drawTouches(QPainter& p, const RenderState& s, const QSize& size)
{
    const int radius = std::max(10, std::min(size.width(), size.height()) / 24);
    p.setFont(font(radius));
    for (int slot = 0; slot < 16; ++slot) {
        const int32_t x = s.touches[2 * slot];
        const int32_t y = s.touches[2 * slot + 1];
        if (x < 0 || x > kTouchMax || y < 0 || y > kTouchMax)
            continue; // lifted
        const QPoint at(int(int64_t(x) * (size.width() - 1) / kTouchMax),
            int(int64_t(y) * (size.height() - 1) / kTouchMax));
        p.setPen(QPen(QColor(255, 200, 0), 3));
        p.setBrush(QColor(255, 200, 0, 170));
        p.drawEllipse(at, radius, radius);
        p.setPen(Qt::white);
        p.drawText(at + QPoint(radius + 4, radius / 2), QString::number(slot));
    }
}

void drawText(QPainter& p, const RenderState& s, const QSize& size)
{
    const int line = std::max(12, size.height() / 28);
    int y = size.height() / 5 + line * 2;
    const int x = line;
    p.setPen(Qt::white);
    p.setFont(font(line * 2, true));
    p.drawText(
        x, y, QString::fromStdString(s.instance.empty() ? std::string("(instance not named)") : s.instance));
    p.setFont(font(line));
    // clang-format off
    const QStringList lines = {
        QStringLiteral("Render library stand-in: %1x%2, renderer %3, mode %4")
            .arg(s.width).arg(s.height).arg(s.renderer).arg(QString::fromStdString(s.mode)),
        QStringLiteral("Guest: %1 input records, last key %2")
            .arg(s.guestInputRecords)
            .arg(s.guestKey ? QStringLiteral("0x%1").arg(s.guestKey, 2, 16, QChar('0')) : QStringLiteral("none")),
        QStringLiteral("Shortcut scan code: %1")
            .arg(s.shortcutScanCode ? QStringLiteral("0x%1").arg(s.shortcutScanCode, 2, 16, QChar('0'))
                                    : QStringLiteral("none")),
        QStringLiteral("Pipes: %1 (%2 messages echoed)").arg(joined(s.pipes)).arg(s.echoedMessages),
        QStringLiteral("FPS display %1, vsync %2, ASTC %3, orientation %4")
            .arg(s.fpsDisplay ? "on" : "off").arg(s.vsync ? "on" : "off")
            .arg(QString::fromStdString(s.astcMode)).arg(s.orientation),
    };
    // clang-format on
    for (const QString& text : lines) {
        y += line * 3 / 2;
        p.drawText(x, y, text);
    }
}

class RenderScreen;

// The screen, for the threads that change the state.
std::mutex g_screenMutex;
RenderScreen* g_screen = nullptr;

// Draws into the target window through a backing store of its own when the state changes or
// the window is exposed or resized; owned by the application object so it goes before the
// windowing system does.
class RenderScreen : public QObject
{
public:
    RenderScreen(QWindow* target, std::unique_ptr<QWindow> own)
        : QObject(QCoreApplication::instance())
        , own_(std::move(own))
        , target_(own_ ? own_.get() : target)
        , store_(std::make_unique<QBackingStore>(target_))
    {
        cooldown_.setSingleShot(true);
        QObject::connect(&cooldown_, &QTimer::timeout, this, [this] {
            if (std::exchange(dirty_, false))
                request();
        });
        target_->installEventFilter(this);
        {
            std::lock_guard lock(g_screenMutex);
            g_screen = this;
        }
        request();
    }
    ~RenderScreen() override
    {
        {
            std::lock_guard lock(g_screenMutex);
            g_screen = nullptr;
        }
        store_.reset(); // before the window it draws into
    }

    // GUI thread: paints now, or once the current 50 ms are over.
    void request()
    {
        if (cooldown_.isActive()) {
            dirty_ = true;
            return;
        }
        repaint();
        cooldown_.start(kRepaintMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // What another window covered is gone from the window system's copy: an uncovered part
        // is drawn again at once, whether the guest changed or not.
        if (watched == target_ && event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(
                this, [this] { repaint(true); }, Qt::QueuedConnection);
        else if (event->type() == QEvent::Resize)
            request();
        return QObject::eventFilter(watched, event);
    }

private:
    void repaint(bool uncovered = false)
    {
        if (!target_ || !target_->isExposed())
            return;
        const RenderState s = renderSnapshot();
        const QSize size = target_->size();
        dirty_ = dirty_ || s.fpsDisplay; // the frame counter shows a picture every 50 ms
        if (!uncovered && s.changes == shownChanges_ && size == shownSize_ && !s.fpsDisplay)
            return;
        shownChanges_ = s.changes;
        shownSize_ = size;
        const QRect rect(QPoint(0, 0), size);
        store_->resize(size);
        store_->beginPaint(rect);
        {
            QPainter p(store_->paintDevice());
            p.setRenderHint(QPainter::Antialiasing);
            p.fillRect(rect, QColor(30, 36, 48));
            drawBars(p, QRect(0, 0, size.width(), size.height() / 5));
            drawText(p, s, size);
            drawTouches(p, s, size);
            if (s.fpsDisplay) {
                p.setPen(Qt::green);
                p.setFont(font(std::max(12, size.height() / 28)));
                p.drawText(rect.adjusted(0, 0, -8, -8), Qt::AlignRight | Qt::AlignBottom,
                    QStringLiteral("FPS %1").arg(1000 / kRepaintMs));
            }
        }
        store_->endPaint();
        store_->flush(rect);
    }

    std::unique_ptr<QWindow> own_;
    QPointer<QWindow> target_;
    std::unique_ptr<QBackingStore> store_;
    QTimer cooldown_;
    bool dirty_ = false; // a change came during the cooldown
    uint64_t shownChanges_ = ~uint64_t(0);
    QSize shownSize_;
};

// An in-process window with that native id, without creating native windows on the way.
QWindow* findWindow(WId id)
{
    for (QWindow* w : QGuiApplication::allWindows()) {
        if (w->handle() && w->winId() == id)
            return w;
    }
    return nullptr;
}

} // namespace

void renderScreenChanged()
{
    std::lock_guard lock(g_screenMutex);
    if (g_screen)
        QMetaObject::invokeMethod(
            g_screen, [screen = g_screen] { screen->request(); }, Qt::QueuedConnection);
}

int renderScreenStart(void* window, int width, int height)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        XLOGE("initRenderer: no GUI application to draw in");
        return -1;
    }
    const WId id = WId(reinterpret_cast<uintptr_t>(window));
    QWindow* target = id ? findWindow(id) : nullptr;
    std::unique_ptr<QWindow> own;
    if (!target) {
        QWindow* parent = nullptr;
        if (id && !(parent = QWindow::fromWinId(id))) {
            XLOGE("initRenderer: window 0x%llx cannot be drawn into", (unsigned long long)id);
            return -1;
        }
        // No window given yet (or a foreign one): a window of the library's own shows the guest.
        own = std::make_unique<QWindow>(parent);
        own->setSurfaceType(QSurface::RasterSurface);
        own->setTitle(QStringLiteral("ZQ-Player guest display"));
        own->resize(parent ? parent->size() : QSize(width, height));
        own->show();
    }
    new RenderScreen(target, std::move(own));
    if (target)
        XLOGI("initRenderer: drawing into the given window 0x%llx", (unsigned long long)id);
    else
        XLOGI("initRenderer: drawing into a window of its own (given 0x%llx)", (unsigned long long)id);
    return 0;
}
