// The attached tooltip: UiToolTip.text, .uiFilePath, .shortcutMap and .visible on any item open
// one small frameless window under the item. One tooltip window exists in the process at most.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <QtQml>

class QWindow;

class UiToolTipAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString uiFilePath READ uiFilePath WRITE setUiFilePath)
    Q_PROPERTY(QVariantList shortcutMap READ shortcutMap WRITE setShortcutMap)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibileChanged)

public:
    explicit UiToolTipAttached(QObject* owner);

    QString text() const { return text_; }
    QString uiFilePath() const { return uiFilePath_; }
    QVariantList shortcutMap() const { return shortcutMap_; }
    bool visible() const { return visible_; }

    // A tooltip already shown keeps its content until it is shown again.
    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE void setUiFilePath(const QString& path);
    Q_INVOKABLE void setShortcutMap(const QVariantList& map);
    // Closes whichever tooltip is shown, then shows this one when asked and there is something
    // to show.
    Q_INVOKABLE void setVisible(bool visible);

signals:
    void visibileChanged();

private:
    QString text_;
    QString uiFilePath_ = "qrc:/UiToolTip.qml";
    QVariantList shortcutMap_;
    bool visible_ = false;
};

// The QML type whose attached object the tooltip is.
class UiToolTip : public QObject
{
    Q_OBJECT

public:
    static UiToolTipAttached* qmlAttachedProperties(QObject* owner);
};

QML_DECLARE_TYPEINFO(UiToolTip, QML_HAS_ATTACHED_PROPERTIES)

// The tooltip window shown now, or null (for tests and for closing it from native code).
QWindow* uiToolTipWindow();

// Where a tooltip of tipSize goes for an item at itemCorner (global) of itemSize: under the
// item, centred on its left edge, kept inside the item's window where it fits there and always
// on the screen, above the item when there is no room under it.
QPoint uiToolTipPosition(QPoint itemCorner, QSize itemSize, QSize tipSize, QRect itemWindow, QRect screen);
