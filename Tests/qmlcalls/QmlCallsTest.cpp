// Every function native code calls by name (QML functions and the backends' slots), found
// where the call lands: a renamed or removed function fails here, not silently at run time.
// The calls are read from the sources, so a new call is checked without a change here; a call
// on a target or through a helper this file does not know fails until it is added below.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace
{

const QString kSourceDir = QStringLiteral(ZQ_SOURCE_DIR "/Source/");

// Where a call lands.
struct Target {
    enum Kind {
        QmlFile, // a QML file's root object (its functions, its base types' too)
        QmlObjectName, // the QML file whose root object has this objectName
        CppHeader, // a native object whose slots this header declares
        QtClass, // a Qt class's own slots (show, close, ...)
        Unchecked, // checked by the caller at run time
    } kind;
    QString where;
};

// A helper that calls by name: its name argument, and the target it calls on (fixed, an
// object name in an argument, or an object expression resolved per file in kExpressionTargets).
struct CallForm {
    const char* callee;
    const char* onlyIn; // a file-local wrapper: only this file; null: every file
    int nameArg;
    int objectNameArg; // -1: none
    int expressionArg; // -1: none
    Target fixed;
};

const Target kMainWindow { Target::QmlFile, "plr.qml" };
const Target kBackend { Target::CppHeader, "plr/backend/PlrBackend.h" };

// clang-format off
const std::vector<CallForm> kForms = {
    { "QMetaObject::invokeMethod", nullptr, 1, -1, 0, {} },
    { "mnsInvokeQml", nullptr, 0, -1, -1, kMainWindow },
    { "plrCallMainWindow", nullptr, 0, -1, -1, kMainWindow },
    { "plrCallMainWindowChild", nullptr, 1, 0, -1, {} },
    { "plrCallSettingsWindow", nullptr, 0, -1, -1, { Target::QmlFile, "UiSettingsWindow.qml" } },
    { "plrCallSettingsPage", nullptr, 1, 0, -1, {} },
    { "plrInvokeQml", nullptr, 1, -1, 0, {} },
    { "plrCallBackend", nullptr, 0, -1, -1, kBackend },
    { "kmmEditorCall", nullptr, 1, -1, 0, {} },
    { "sidebar", "plr/window/PlrShortcuts.cpp", 0, -1, -1, { Target::QmlObjectName, "sidebar" } },
    { "mainWindow", "plr/window/PlrShortcuts.cpp", 0, -1, -1, kMainWindow },
    { "backend", "plr/window/PlrShortcuts.cpp", 0, -1, -1, kBackend },
    { "invokeUiBackend", "plr/main/PlrCoreSvc.cpp", 0, -1, -1, { Target::CppHeader, "ui/UiBackend.h" } },
};

// The objects the calls with an object argument name, per file.
const std::map<std::pair<QString, QString>, Target> kExpressionTargets = {
    { { "kmm/KmmEditor.cpp", "editor.window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/KmmEditor.cpp", "window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/KmmEditorItems.cpp", "item" }, { Target::QmlFile, "KmmEditorItemBase.qml" } },
    // The focused control item, else the focused control's settings window.
    { { "kmm/KmmEditorItems.cpp", "target" }, { Target::QmlFile, "KmmEditorItemBase.qml" } },
    { { "kmm/KmmEditorPointer.cpp", "editor.window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/KmmEditorPointer.cpp", "editor.scriptEditorWindow" }, { Target::QmlFile, "KmmScriptEditorWindow.qml" } },
    { { "kmm/KmmEditorTransfer.cpp", "editor.window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/KmmEditorTransfer.cpp", "kmmEditor().scriptEditorWindow" },
        { Target::QmlFile, "KmmScriptEditorWindow.qml" } },
    { { "kmm/KmmKeyCapture.cpp", "sidebar" }, { Target::QmlObjectName, "sidebar" } },
    { { "plr/main/PlrConvert.cpp", "window" }, { Target::QtClass, "QWindow" } },
    { { "plr/main/PlrMain.cpp", "reinterpret_cast<QObject*>(ctx.objects.mainWindow)" }, kMainWindow },
    { { "plr/core/PlrStop.cpp", "reinterpret_cast<QObject*>(ctx.objects.mainWindow)" }, kMainWindow },
    { { "plr/core/PlrStop.cpp", "ctx.gui.settingsWindow" }, { Target::QtClass, "QWindow" } },
    { { "plr/main/PlrGuestFrontEnd.cpp", "window" }, kMainWindow },
    { { "plr/guest/PlrHcall.cpp", "page" }, { Target::QmlObjectName, "deviceProfile" } },
    { { "plr/window/PlrCursor.cpp", "plrBackendObject()" }, kBackend },
    { { "plr/window/PlrShortcuts.cpp", "object" }, kBackend },
    { { "plr/window/PlrTranslations.cpp", "page" }, { Target::QmlObjectName, "shortcutSettings" } },
    { { "plr/main/PlrBringUp.cpp", "ctx.objects.rootObject" }, kMainWindow },
    // Any item of a layout; the call is made only where the item's meta-object has it.
    { { "ui/UiLayout.cpp", "item" }, { Target::Unchecked, "" } },
};

// Calls whose name is a variable: the bodies of the helpers above, which the forms cover.
const QSet<QString> kForwarders = {
    "kmm/KmmEditor.cpp:function",
    "mns/MnsInit.cpp:function",
    "plr/window/PlrBackendCall.h:slot",
    "plr/main/PlrCoreSvc.cpp:method",
    "plr/guest/PlrSettingsCalls.cpp:function",
    "plr/core/PlrMainWindowCall.cpp:function",
    "plr/window/PlrShortcuts.cpp:function",
    "plr/window/PlrShortcuts.cpp:slot",
};
// clang-format on

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The text with its comments blanked (line breaks kept, so positions keep their lines); string
// literals stay as they are.
QString withoutComments(const QString& text)
{
    QString copy = text;
    QChar* out = copy.data();
    int i = 0;
    const int n = copy.size();
    while (i < n) {
        const QChar c = out[i];
        if (c == '"' || c == '\'') {
            for (++i; i < n && out[i] != c; ++i)
                if (out[i] == '\\')
                    ++i;
            ++i;
        } else if (c == '/' && i + 1 < n && out[i + 1] == '/') {
            for (; i < n && out[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (c == '/' && i + 1 < n && out[i + 1] == '*') {
            for (; i < n && !(out[i] == '*' && i + 1 < n && out[i + 1] == '/'); ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
            if (i < n)
                out[i] = out[i + 1] = ' ';
            i += 2;
        } else {
            ++i;
        }
    }
    return copy;
}

// The arguments of the call whose opening parenthesis is at open, split at their top-level
// commas; empty when the call does not close.
QStringList callArguments(const QString& text, int open)
{
    QStringList args;
    QString current;
    int depth = 0;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '"') {
            const int start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            current += text.mid(start, i - start + 1);
            continue;
        }
        if (depth == 0 && (c == ',' || c == ')')) {
            args << current.simplified();
            current.clear();
            if (c == ')')
                return args;
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        current += c;
    }
    return {};
}

QStringList stringLiterals(const QString& argument)
{
    static const QRegularExpression literal(QStringLiteral("\"(\\w+)\""));
    QStringList names;
    for (auto it = literal.globalMatch(argument); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

struct Call {
    QString file;
    int line = 0;
    const CallForm* form = nullptr;
    QString function;
    QString object; // the object argument of a form with one
    Target target;
    QString problem; // why the target cannot be known; empty when it is
};

int lineOf(const QString& text, int position)
{
    return int(text.leftRef(position).count('\n')) + 1;
}

// A name argument that is a plain identifier passes a name on when the file declares it a
// const char*; otherwise it is a functor (a lambda's name, a task).
bool isNameVariable(const QString& text, const QString& identifier)
{
    return text.contains(QRegularExpression(
        QStringLiteral("const\\s+char\\s*\\*\\s*%1\\b").arg(QRegularExpression::escape(identifier))));
}

void scanCall(const QString& file, const QString& text, int open, int line, const CallForm& form,
    std::vector<Call>& calls, QStringList& forwarders)
{
    const QStringList args = callArguments(text, open);
    if (args.size() <= form.nameArg)
        return;
    const QString nameArg = args[form.nameArg];
    if (nameArg.startsWith('[') || nameArg.contains('{'))
        return; // a lambda
    const QStringList names = stringLiterals(nameArg);
    if (names.isEmpty()) {
        static const QRegularExpression identifier(QStringLiteral("^\\w+$"));
        if (identifier.match(nameArg).hasMatch() && isNameVariable(text, nameArg))
            forwarders << QStringLiteral("%1:%2").arg(file, nameArg);
        return; // a declaration, or a call of a functor
    }
    Call call;
    call.file = file;
    call.line = line;
    call.form = &form;
    call.target = form.fixed;
    if (form.objectNameArg >= 0) {
        const QStringList objectNames = stringLiterals(args.value(form.objectNameArg));
        if (objectNames.size() == 1)
            call.target = { Target::QmlObjectName, objectNames.front() };
        else
            call.problem = QStringLiteral("the object name is no literal: ") + args.value(form.objectNameArg);
    } else if (form.expressionArg >= 0) {
        call.object = args.value(form.expressionArg);
        const auto found = kExpressionTargets.find({ file, call.object });
        if (found != kExpressionTargets.end())
            call.target = found->second;
        else
            call.problem = QStringLiteral("unknown object \"%1\": add it to kExpressionTargets")
                               .arg(args.value(form.expressionArg));
    }
    for (const QString& name : names) {
        call.function = name;
        calls.push_back(call);
    }
}

struct Scan {
    std::vector<Call> calls;
    QStringList forwarders; // "file:variable"
};

const Scan& nativeCalls()
{
    static const Scan scan = [] {
        Scan s;
        std::vector<QRegularExpression> patterns;
        for (const CallForm& form : kForms)
            patterns.emplace_back(
                QStringLiteral("(?<![\\w:.>])%1\\s*\\(").arg(QRegularExpression::escape(form.callee)));
        QDirIterator it(kSourceDir, { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = path.mid(kSourceDir.size());
            const QString text = withoutComments(readFile(path));
            for (size_t f = 0; f < kForms.size(); ++f) {
                const CallForm& form = kForms[f];
                if (form.onlyIn && file != form.onlyIn)
                    continue;
                for (auto m = patterns[f].globalMatch(text); m.hasNext();) {
                    const auto match = m.next();
                    scanCall(file, text, match.capturedEnd() - 1, lineOf(text, match.capturedStart()), form,
                        s.calls, s.forwarders);
                }
            }
        }
        return s;
    }();
    return scan;
}

// One QML file as far as calls on its root object need it: the root's type, the functions and
// signals declared on the root object itself, its objectName.
struct QmlFile {
    QString path;
    QString rootType;
    QSet<QString> members;
    QString objectName;
};

QmlFile parseQml(const QString& path)
{
    QmlFile qml;
    qml.path = path;
    const QString text = withoutComments(readFile(path));
    static const QRegularExpression root(
        QStringLiteral("^\\s*([A-Z][\\w.]*)\\s*\\{"), QRegularExpression::MultilineOption);
    const auto rootMatch = root.match(text);
    if (!rootMatch.hasMatch())
        return qml;
    qml.rootType = rootMatch.captured(1);
    // The root object's own declarations sit at brace depth one.
    static const QRegularExpression member(QStringLiteral("^\\s*(?:function|signal)\\s+(\\w+)"));
    static const QRegularExpression objectName(QStringLiteral("^\\s*objectName\\s*:\\s*\"(\\w+)\""));
    int depth = 0;
    for (int i = rootMatch.capturedEnd() - 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\')
                    ++i;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (depth == 1 && (c == '\n' || c == ';' || c == '{')) {
            const QStringRef rest = text.midRef(i + 1, 200);
            if (const auto m = member.match(rest); m.hasMatch())
                qml.members.insert(m.captured(1));
            if (const auto m = objectName.match(rest); m.hasMatch())
                qml.objectName = m.captured(1);
        }
    }
    return qml;
}

// Every QML file of the tree by its file name.
const QHash<QString, QmlFile>& qmlFiles()
{
    static const QHash<QString, QmlFile> files = [] {
        QHash<QString, QmlFile> all;
        QDirIterator it(kSourceDir, { "*.qml" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            all.insert(QFileInfo(path).fileName(), parseQml(path));
        }
        return all;
    }();
    return files;
}

// The QML file a target names; null with the reason in why.
const QmlFile* qmlFileOf(const Target& target, QString& why)
{
    if (target.kind == Target::QmlFile) {
        auto found = qmlFiles().find(target.where);
        if (found == qmlFiles().end()) {
            why = QStringLiteral("no QML file %1").arg(target.where);
            return nullptr;
        }
        return &found.value();
    }
    const QmlFile* match = nullptr;
    for (const QmlFile& file : qmlFiles()) {
        if (file.objectName != target.where)
            continue;
        if (match) {
            why = QStringLiteral("objectName \"%1\" on the roots of both %2 and %3")
                      .arg(target.where, match->path, file.path);
            return nullptr;
        }
        match = &file;
    }
    if (!match)
        why = QStringLiteral("no QML file's root has objectName \"%1\"").arg(target.where);
    return match;
}

// Whether the file's root object, or a base type of it from the tree, declares the function.
bool qmlDeclares(const QmlFile& file, const QString& function)
{
    const QmlFile* type = &file;
    for (int depth = 0; type && depth < 16; ++depth) {
        if (type->members.contains(function))
            return true;
        auto base = qmlFiles().find(type->rootType + QStringLiteral(".qml"));
        type = base == qmlFiles().end() ? nullptr : &base.value();
    }
    return false;
}

bool headerDeclares(const QString& header, const QString& function)
{
    const QString text = withoutComments(readFile(kSourceDir + header));
    return text.contains(QRegularExpression(QStringLiteral("\\b%1\\s*\\(").arg(function)));
}

bool qtClassHas(const QString& className, const QString& function)
{
    // The Qt classes that native code calls slots of by name.
    const QMetaObject* meta = className == QLatin1String("QWindow") ? &QWindow::staticMetaObject : nullptr;
    if (!meta)
        return false;
    for (int i = 0; i < meta->methodCount(); ++i)
        if (QString::fromLatin1(meta->method(i).name()) == function)
            return true;
    return false;
}

// Where the call lands, as the listing shows it; empty when its function is not there.
QString landing(const Call& call, QString& why)
{
    switch (call.target.kind) {
    case Target::QmlFile:
    case Target::QmlObjectName: {
        const QmlFile* file = qmlFileOf(call.target, why);
        if (!file)
            return QString();
        if (!qmlDeclares(*file, call.function)) {
            why = QStringLiteral("%1 declares no function %2 on its root object (nor its base types)")
                      .arg(file->path.mid(kSourceDir.size()), call.function);
            return QString();
        }
        return file->path.mid(kSourceDir.size());
    }
    case Target::CppHeader:
        if (headerDeclares(call.target.where, call.function))
            return call.target.where;
        why = QStringLiteral("%1 declares no %2").arg(call.target.where, call.function);
        return QString();
    case Target::QtClass:
        if (qtClassHas(call.target.where, call.function))
            return call.target.where;
        why = QStringLiteral("%1 has no method %2").arg(call.target.where, call.function);
        return QString();
    case Target::Unchecked:
        return QStringLiteral("(checked by the caller)");
    }
    return QString();
}

std::string at(const Call& call)
{
    return QStringLiteral("%1:%2 %3(\"%4\")")
        .arg(call.file)
        .arg(call.line)
        .arg(call.form->callee, call.function)
        .toStdString();
}

TEST(QmlCalls, EveryNameNativeCodeCallsIsDeclaredWhereTheCallLands)
{
    const std::vector<Call>& calls = nativeCalls().calls;
    ASSERT_FALSE(calls.empty()) << "no call found under " << kSourceDir.toStdString();
    for (const Call& call : calls) {
        if (!call.problem.isEmpty()) {
            ADD_FAILURE() << at(call) << ": " << call.problem.toStdString();
            continue;
        }
        QString why;
        const QString where = landing(call, why);
        EXPECT_FALSE(where.isEmpty()) << at(call) << ": " << why.toStdString();
        std::cout << "  " << call.function.toStdString() << " -> " << where.toStdString() << "  (" << at(call)
                  << ")\n";
    }
}

// Every table entry is still used: a stale one would hide that the scan no longer sees calls.
TEST(QmlCalls, EveryFormAndObjectOfTheTablesIsStillCalled)
{
    QSet<const CallForm*> forms;
    std::set<std::pair<QString, QString>> objects;
    for (const Call& call : nativeCalls().calls) {
        forms.insert(call.form);
        objects.insert({ call.file, call.object });
    }
    for (const CallForm& form : kForms)
        EXPECT_TRUE(forms.contains(&form)) << "no call through " << form.callee;
    for (const auto& entry : kExpressionTargets)
        EXPECT_TRUE(objects.count(entry.first))
            << "no call on " << entry.first.second.toStdString() << " in " << entry.first.first.toStdString();
}

// A call whose name is a variable is checked only through the helper's callers: every such
// helper must be one of the forms.
TEST(QmlCalls, EveryCallByAVariableNameIsAKnownHelper)
{
    for (const QString& forwarder : nativeCalls().forwarders)
        EXPECT_TRUE(kForwarders.contains(forwarder))
            << forwarder.toStdString()
            << " passes a function name on: add its callers' form to kForms and it to kForwarders";
    for (const QString& forwarder : kForwarders)
        EXPECT_TRUE(nativeCalls().forwarders.contains(forwarder)) << forwarder.toStdString() << " is gone";
}

} // namespace
