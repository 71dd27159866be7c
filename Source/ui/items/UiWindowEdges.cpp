// The window edges' item: two render nodes, one for the right edge and one for the bottom edge.
#include "ui/items/UiWindowEdges.h"

#include <QPaintDevice>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <cmath>

namespace
{

// The band round an edge that a node claims, in logical pixels either side of it: enough inside
// the drawn area that the renderer marks the node dirty when that area is redrawn (the backing
// store made anew after a resize), enough outside that the flushed band, rounded to device
// pixels, reaches the last one.
constexpr double kBand = 2;

// The first device pixel the software scene graph leaves out along a side of size device pixels:
// it draws the whole logical pixels that fit (size / dpr, rounded down).
int firstLeftOut(int size, double dpr)
{
    return int(std::floor(std::floor(size / dpr) * dpr));
}

// Paints the device pixels of one edge beyond what the scene graph draws, with the painter the
// software scene graph renders with. Its rect() is the band round the edge.
class EdgeNode : public QSGRenderNode
{
public:
    explicit EdgeNode(bool rightEdge)
        : rightEdge_(rightEdge)
    {
    }

    void set(QQuickWindow* window, const QRectF& band, const QColor& color)
    {
        window_ = window;
        band_ = band;
        color_ = color;
        markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    }

    StateFlags changedStates() const override { return {}; }
    // The flushed area is the band, which holds the pixels painted.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return band_; }

    void render(const RenderState*) override
    {
        QSGRendererInterface* renderer = window_ ? window_->rendererInterface() : nullptr;
        auto* painter = renderer
            ? static_cast<QPainter*>(renderer->getResource(window_, QSGRendererInterface::PainterResource))
            : nullptr;
        if (!painter || !painter->device())
            return;
        const QPaintDevice* device = painter->device();
        const double dpr = device->devicePixelRatioF();
        const int width = device->width(), height = device->height();
        const QRect leftOut = rightEdge_
            ? QRect(QPoint(firstLeftOut(width, dpr), 0), QPoint(width - 1, height - 1))
            : QRect(QPoint(0, firstLeftOut(height, dpr)), QPoint(width - 1, height - 1));
        if (leftOut.isEmpty())
            return;
        // Device pixels, whole ones: the renderer's clip stops at the drawn area.
        painter->setClipping(false);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
        painter->fillRect(leftOut, color_);
    }

private:
    const bool rightEdge_;
    QQuickWindow* window_ = nullptr;
    QRectF band_;
    QColor color_;
};

} // namespace

UiWindowEdges::UiWindowEdges(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void UiWindowEdges::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
    emit colorChanged();
}

void UiWindowEdges::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    update();
}

QSGNode* UiWindowEdges::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The other scene graphs draw the edges themselves.
    QQuickWindow* win = window();
    if (!win || win->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old;
    if (!root) {
        root = new QSGNode;
        for (bool rightEdge : { true, false }) {
            root->appendChildNode(new EdgeNode(rightEdge));
        }
    }
    const double w = width(), h = height();
    static_cast<EdgeNode*>(root->firstChild())->set(win, QRectF(w - kBand, 0, 2 * kBand, h + kBand), color_);
    static_cast<EdgeNode*>(root->lastChild())->set(win, QRectF(0, h - kBand, w + kBand, 2 * kBand), color_);
    return root;
}
