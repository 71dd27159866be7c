// UI module bring-up: the process's QML engine, the dialog and theme components, the theme.
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QUrl>

#include <thread>

#include "ui/UiLayout.h"
#include "ui/UiLibState.h"
#include "ui/host/UiHost.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_UI);

// Outside any namespace, as the resource initialiser requires.
static void initResources()
{
    Q_INIT_RESOURCE(UiQml);
    Q_INIT_RESOURCE(UiFonts);
}

namespace
{

// GUI thread only.
QObject* g_theme = nullptr;

QQmlComponent* loadComponent(QQmlEngine* engine, const char* url)
{
    auto* component = new QQmlComponent(engine, QUrl(url, QUrl::TolerantMode), engine);
    if (component->isError())
        XLOGE("%s: %s", url, component->errorString().toUtf8().constData());
    return component;
}

// The engine and its objects go before the application does, while the window system is
// still there; every QML object of the process is gone with them. The theme goes last: the
// windows read it in their bindings until they are gone.
void destroyEngine()
{
    UiLibState& s = uiLibState();
    delete s.messageDialogComponent;
    delete s.themeComponent;
    for (QQmlComponent* component : s.preloads)
        delete component;
    s.messageDialogComponent = nullptr;
    s.themeComponent = nullptr;
    s.preloads.clear();
    delete s.engine;
    s.engine = nullptr;
    delete g_theme;
    g_theme = nullptr;
}

} // namespace

UiLibState& uiLibState()
{
    static UiLibState state;
    return state;
}

bool uiCheckSvgImages()
{
    // Asked of the SVG plugin alone: the list of supported formats would load every image
    // plugin of the host, milliseconds of the start-up for formats the windows never show.
    static const QByteArray kTinySvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)";
    QBuffer tiny;
    tiny.setData(kTinySvg);
    tiny.open(QIODevice::ReadOnly);
    if (QImageReader(&tiny, "svg").canRead())
        return true;
    XLOGE(
        "%s: Qt's SVG image plugin is not installed (libqt5svg5): the windows' images stay empty", __func__);
    return false;
}

int uiLibInit()
{
    UiLibState& s = uiLibState();
    initResources();
    uiInstallMessageHandler();
    // Early popups are Qt Quick windows too.
    uiChooseDefaultSceneGraph();
    // Chinese and Japanese text of the theme's family takes the host's CJK fallback font before
    // the order the font configuration gives: that order puts the Korean font first for kana
    // (it holds kana too), and a Japanese line would mix two designs. Set before any font is
    // looked up; a host without that font goes on with the configuration's order.
    QFont::insertSubstitution("Rubik", "Droid Sans Fallback");
    // Adding the fonts first reads the host's font configuration: a worker does it while the
    // engine starts (the font database locks itself); it is done before any QML item exists.
    std::thread fonts = xthrStart("ui-fonts", [] {
        // The application's default font is the first thing read from the host's font
        // configuration: asked here first, the configuration is loaded once, by this thread, and
        // the GUI thread's first default font (the theme's) waits for it. Asked by both at once,
        // each thread loaded the whole configuration and one copy was thrown away.
        QGuiApplication::font();
        const int family = QFontDatabase::addApplicationFont(":/fonts/Rubik-Regular.ttf");
        QFontDatabase::addApplicationFont(":/fonts/Rubik-Medium.ttf");
        // The first text in a family asks the host's font configuration for the family's
        // fallbacks, which the font database keeps for the process: asked here, the window's
        // first texts find them.
        const QStringList names = QFontDatabase::applicationFontFamilies(family);
        if (!names.isEmpty())
            QFontMetrics(QFont(names.first())).height();
    });
    uiRegisterQmlTypes();
    // The windows' icons are SVG: their plugin is loaded (and checked) beside the engine's start.
    std::thread svg = xthrStart("ui-svg", [] { uiCheckSvgImages(); });
    s.engine = new QQmlApplicationEngine();
    // The engine comes with a file selector that looks for "+selector" variants of every URL it
    // resolves (an image source, a component); no file of ours has one.
    s.engine->setUrlInterceptor(nullptr);
    // Before the theme, whose windows' ground depends on it.
    s.engine->rootContext()->setContextProperty("uiTranslucentWindows", uiHostTranslucentWindows());
    s.themeComponent = loadComponent(s.engine, "qrc:/UiThemeObject.qml");
    s.engine->rootContext()->setContextProperty("UiTheme", uiGetTheme());
    // Lays windows out as they show; QML asks it itself as "uiLayout".
    auto* layout = new UiLayout(s.engine);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(layout);
    s.engine->rootContext()->setContextProperty("uiLayout", layout);
    uiBuildKeyTables();
    uiInstallMsgTranslator();
    uiInstallPopupCloser();
    fonts.join();
    svg.join();
    qAddPostRoutine(destroyEngine);
    return 0;
}

QQmlComponent* uiMessageDialogComponent()
{
    UiLibState& s = uiLibState();
    if (!s.messageDialogComponent && s.engine)
        s.messageDialogComponent = loadComponent(s.engine, "qrc:/UiMessageDialog.qml");
    return s.messageDialogComponent;
}

void uiPreloadQml(const char* url)
{
    UiLibState& s = uiLibState();
    if (s.engine)
        s.preloads.push_back(
            new QQmlComponent(s.engine, QUrl(QString::fromLatin1(url)), QQmlComponent::Asynchronous));
}

QQmlApplicationEngine* uiGetQmlEngine()
{
    return uiLibState().engine;
}

void uiSetContextProperty(const QString& name, QObject* object)
{
    uiLibState().engine->rootContext()->setContextProperty(name, object);
}

QObject* uiGetTheme()
{
    UiLibState& s = uiLibState();
    if (!g_theme && s.themeComponent)
        g_theme = s.themeComponent->create();
    return g_theme;
}
