// The editor while the script editor is open: hidden, with a tooltip that shows the pointer's
// place on the game display in percent and copies it into the script on a right click.
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include <cmath>

#include "kmm/Kmm.h"
#include "kmm/editor/KmmEditorState.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

// Hiding the editor window makes the tooltip and looks up the script editor; showing it again
// drops both and ends tracking. In between, mouse events go through two phases: a press inside the
// display turns tracking on, and from then on moves place the tooltip while right presses send the
// position to the script editor. All of it rests on the shared editor state, and without a tooltip
// mouse events are ignored.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

constexpr int kMouseMove = 3;
constexpr int kLeftPress = 4;
constexpr int kRightPress = 8;
constexpr int kToolTipOffset = 10;

QWindow* createPointerToolTip()
{
    QQmlEngine* engine = uiGetQmlEngine();
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/UiToolTip.qml")));
    QObject* object = component.create();
    auto* window = qobject_cast<QWindow*>(object);
    if (!window) {
        XLOGE("%s: qrc:/UiToolTip.qml gave no window: %s", __func__, qUtf8Printable(component.errorString()));
        delete object;
    }
    return window;
}

// Percent of the display with two decimals, as text without trailing zeros ("12.5").
QString percentText(double offset, double extent)
{
    // Needs an extent above zero. 100 of 300 gives 33.33, and 160 of 1280 gives 12.5; six
    // significant digits are enough for 100 with two decimals.
    return QString::number(kmmEditorRound2(offset * 100.0 / extent), 'g', 6);
}

} // namespace

void kmmEditorSetVisibility(bool visible)
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.window)
        return;
    editor.window->setVisible(visible);
    if (visible) {
        if (editor.pointerToolTip)
            editor.pointerToolTip->deleteLater();
        // Cleared at once because deleteLater leaves the object alive until the event loop runs,
        // and a mouse event before then would still find it.
        editor.pointerToolTip = nullptr;
        editor.scriptEditorWindow = nullptr;
        editor.pointerTracking = false;
        return;
    }
    kmmEditorCall(editor.window, "fDestroyChildWindows");
    if (!editor.pointerToolTip)
        editor.pointerToolTip = createPointerToolTip();
    editor.scriptEditorWindow = editor.window->findChild<QQuickWindow*>(QStringLiteral("scriptEditor"));
}

void kmmEditorHideScriptTooltip()
{
    kmmEditor().pointerTracking = false;
}

void kmmEditorOnMouseEvent(
    int type, double x, double y, double rectX, double rectY, double rectW, double rectH)
{
    KmmEditorState& editor = kmmEditor();
    QWindow* tip = editor.pointerToolTip.data();
    if (!tip)
        return;
    const bool inside = x >= rectX && x <= rectX + rectW && y >= rectY && y <= rectY + rectH;
    // A display without an area has no percent to show.
    if (!inside || rectW <= 0 || rectH <= 0) {
        // Tracking stays on, so the tooltip returns with the next move inside.
        tip->hide();
        return;
    }
    if (!editor.pointerTracking) {
        if (type == kRightPress || type == kLeftPress) {
            editor.pointerTracking = true;
            kmmEditorCall(editor.scriptEditorWindow, "fDeactiveScripCommandArea");
        }
        // The press that starts tracking is used up here: a right press copies only when tracking
        // was already on.
        return;
    }
    const QString px = percentText(x - rectX, rectW);
    const QString py = percentText(y - rectY, rectH);
    if (type == kRightPress) {
        kmmEditorCall(editor.scriptEditorWindow, "fCopyPointerLocation", { px + QLatin1Char(' ') + py });
    } else if (type == kMouseMove && editor.window) {
        const QPoint origin = editor.window->mapToGlobal(QPoint(0, 0));
        tip->setPosition(origin.x() + int(x) + kToolTipOffset, origin.y() + int(y) + kToolTipOffset);
        tip->setProperty("toolTipText", QStringLiteral("X: %1, Y: %2").arg(px, py));
        tip->show();
    }
}

void kmmOnFocusChanged(bool focused)
{
    if (!focused)
        kmmClearPressedKeys();
}
