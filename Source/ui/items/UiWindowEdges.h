// The item that paints a window's last column and row of device pixels where the software scene
// graph leaves them out.
#pragma once

#include <QColor>
#include <QQuickItem>

// At a fractional device pixel ratio the software scene graph draws only the whole logical
// pixels the window's backing store holds (its width and height in device pixels divided by the
// ratio, rounded down): a window 640 device pixels wide at 1.0427 gets 613 logical pixels, 639.2
// device pixels, and its last device column and row are never painted (they show black on X11).
// The OpenGL scene graph covers them with what lies at the window's edge. This item paints that
// column and row in color on the software scene graph, and nothing elsewhere: put it over the
// whole window (anchors.fill on the root item), with color the one the window's edge shows.
// Its color is set on the GUI thread; the scene graph makes and paints its nodes as any item's.
class UiWindowEdges : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit UiWindowEdges(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor color_ = Qt::black;
};
