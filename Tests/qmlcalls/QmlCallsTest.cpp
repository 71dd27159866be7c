// Every function native code calls by name (QML functions and the backends' slots, with the
// arguments it hands them), every objectName it looks up and every QML property it reads or
// writes, found where they land: a renamed or removed one fails here, not silently at run time.
// The calls are read from the sources, so a new call is checked without a change here; a call
// on a target or through a helper this file does not know fails until it is added below.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <algorithm>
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
    { "sidebar", "plr/window/input/PlrShortcuts.cpp", 0, -1, -1, { Target::QmlObjectName, "sidebar" } },
    { "mainWindow", "plr/window/input/PlrShortcuts.cpp", 0, -1, -1, kMainWindow },
    { "backend", "plr/window/input/PlrShortcuts.cpp", 0, -1, -1, kBackend },
    { "invokeUiBackend", "plr/main/PlrCoreSvc.cpp", 0, -1, -1, { Target::CppHeader, "ui/UiBackend.h" } },
};

// The objects the calls with an object argument name, per file.
const std::map<std::pair<QString, QString>, Target> kExpressionTargets = {
    { { "kmm/editor/KmmEditor.cpp", "editor.window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/editor/KmmEditor.cpp", "window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/editor/KmmEditorImport.cpp", "editor.window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/editor/KmmEditorItems.cpp", "item" }, { Target::QmlFile, "KmmEditorItemBase.qml" } },
    // The focused control item, else the focused control's settings window.
    { { "kmm/editor/KmmEditorItems.cpp", "target" }, { Target::QmlFile, "KmmEditorItemBase.qml" } },
    { { "kmm/editor/KmmEditorPointer.cpp", "editor.window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/editor/KmmEditorPointer.cpp", "editor.scriptEditorWindow" }, { Target::QmlFile, "KmmScriptEditorWindow.qml" } },
    { { "kmm/editor/KmmEditorTransfer.cpp", "editor.window" }, { Target::QmlFile, "KmmEditorWindow.qml" } },
    { { "kmm/editor/KmmEditorTransfer.cpp", "kmmEditor().scriptEditorWindow" },
        { Target::QmlFile, "KmmScriptEditorWindow.qml" } },
    { { "kmm/editor/KmmKeyCapture.cpp", "sidebar" }, { Target::QmlObjectName, "sidebar" } },
    { { "plr/main/PlrConvert.cpp", "window" }, { Target::QtClass, "QWindow" } },
    { { "plr/main/PlrMain.cpp", "reinterpret_cast<QObject*>(ctx.objects.mainWindow)" }, kMainWindow },
    { { "plr/core/PlrStop.cpp", "reinterpret_cast<QObject*>(ctx.objects.mainWindow)" }, kMainWindow },
    { { "plr/core/PlrStop.cpp", "ctx.gui.settingsWindow" }, { Target::QtClass, "QWindow" } },
    { { "plr/main/PlrGuestFrontEnd.cpp", "window" }, kMainWindow },
    { { "plr/guest/PlrGameRules.cpp", "settingsWindow" }, { Target::QmlFile, "UiSettingsWindow.qml" } },
    { { "plr/guest/PlrHcallDevice.cpp", "page" }, { Target::QmlObjectName, "deviceProfile" } },
    { { "plr/window/input/PlrCursor.cpp", "plrBackendObject()" }, kBackend },
    { { "plr/window/input/PlrShortcuts.cpp", "object" }, kBackend },
    { { "plr/window/PlrTranslations.cpp", "page" }, { Target::QmlObjectName, "shortcutSettings" } },
    { { "plr/main/PlrBringUp.cpp", "ctx.objects.rootObject" }, kMainWindow },
    // Any item of a layout; the call is made only where the item's meta-object has it.
    { { "ui/UiLayout.cpp", "item" }, { Target::Unchecked, "" } },
};

// Calls whose name is a variable: the bodies of the helpers above, which the forms cover.
const QSet<QString> kForwarders = {
    "kmm/editor/KmmEditor.cpp:function",
    "mns/MnsInit.cpp:function",
    "plr/window/PlrBackendCall.h:slot",
    "plr/main/PlrCoreSvc.cpp:method",
    "plr/guest/PlrSettingsCalls.cpp:function",
    "plr/core/PlrMainWindowCall.cpp:function",
    "plr/window/input/PlrShortcuts.cpp:function",
    "plr/window/input/PlrShortcuts.cpp:slot",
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
    QStringList arguments; // as written, the name among them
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
    call.arguments = args;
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

// The arguments a call hands the function it names: those after the name, less the connection
// type and the return value's place.
int handedArguments(const Call& call)
{
    int count = 0;
    for (int i = call.form->nameArg + 1; i < call.arguments.size(); ++i)
        if (!call.arguments[i].startsWith(QLatin1String("Qt::"))
            && !call.arguments[i].startsWith(QLatin1String("Q_RETURN_ARG")))
            ++count;
    return count;
}

// Whether the header declares the function as a slot or an invokable method that takes
// arguments arguments (its defaults counted); why says what is wrong when it does not.
bool headerDeclares(const QString& header, const QString& function, int arguments, QString& why)
{
    const QString text = withoutComments(readFile(kSourceDir + header));
    static const QRegularExpression section(QStringLiteral("\\b(public|protected|private|signals|Q_SIGNALS)"
                                                           "\\s*(slots|Q_SLOTS)?\\s*:"));
    const QRegularExpression declaration(QStringLiteral("\\b%1\\s*\\(").arg(function));
    why = QStringLiteral("%1 declares no %2").arg(header, function);
    for (auto m = declaration.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const int lineStart = text.lastIndexOf('\n', match.capturedStart()) + 1;
        bool invokable = text.midRef(lineStart, match.capturedStart() - lineStart)
                             .contains(QLatin1String("Q_INVOKABLE"));
        QRegularExpressionMatch access;
        for (auto a = section.globalMatch(text.left(match.capturedStart())); a.hasNext();)
            access = a.next();
        invokable = invokable || (access.hasMatch() && !access.captured(2).isEmpty());
        QStringList parameters = callArguments(text, match.capturedEnd() - 1);
        if (parameters == QStringList { QString() } || parameters == QStringList { QStringLiteral("void") })
            parameters.clear();
        const int optional = int(std::count_if(
            parameters.begin(), parameters.end(), [](const QString& p) { return p.contains('='); }));
        if (!invokable) {
            why = QStringLiteral("%1 declares %2 neither as a slot nor Q_INVOKABLE").arg(header, function);
            continue;
        }
        if (arguments < parameters.size() - optional || arguments > parameters.size()) {
            why = QStringLiteral("%1 declares %2 with %3 parameters; the call hands it %4")
                      .arg(header, function)
                      .arg(parameters.size())
                      .arg(arguments);
            continue;
        }
        return true;
    }
    return false;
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
        return headerDeclares(call.target.where, call.function, handedArguments(call), why)
            ? call.target.where
            : QString();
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

// ---- Object names and properties native code reaches by name ---------------------------

// The helpers that look an object up by its objectName (their first argument), and the files
// whose name argument is a parameter handed on (its callers are scanned).
const std::vector<QString> kLookups = { "findChild", "plrFindMainWindowChild", "plrFindSettingsPage" };
const QSet<QString> kLookupForwarders = {
    "plr/core/PlrMainWindowCall.cpp:objectName",
    "plr/core/PlrMainWindowCall.cpp:child",
};
// Properties of Qt Quick's own types that native code reads from QML items (what QQuickItem,
// QQuickWindow and QObject declare is looked up in their meta-objects).
const QSet<QString> kQtQuickProperties = {
    "source", "status", // Image, Loader
    "color", "radius", "border", // Rectangle
    "paintedWidth", "paintedHeight", // Text, Image
};

struct NameUse {
    QString file;
    int line = 0;
    QString name;
};

// Every name the file's text hands to one of the helpers as a literal, or with constants through
// a constant of the file; any other name (a parameter handed on) is reported in forwarders as
// "file:name".
void scanNames(const QString& file, const QString& text, const QRegularExpression& pattern, bool constants,
    std::vector<NameUse>& uses, QStringList& forwarders)
{
    for (auto m = pattern.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        const QString argument = callArguments(text, match.capturedEnd() - 1).value(0);
        QStringList names = stringLiterals(argument);
        if (names.isEmpty() && argument.contains(' '))
            continue; // a declaration: "const char* objectName"
        if (names.isEmpty()) {
            static const QRegularExpression identifier(QStringLiteral("(\\w+)\\)*$"));
            const QString name = identifier.match(argument).captured(1);
            const auto constant
                = QRegularExpression(QStringLiteral("\\b%1\\s*=\\s*\"(\\w+)\"").arg(name)).match(text);
            if (name.isEmpty() || !constants || !constant.hasMatch()) {
                forwarders << QStringLiteral("%1:%2").arg(file, name);
                continue;
            }
            names << constant.captured(1);
        }
        for (const QString& name : names)
            uses.push_back({ file, lineOf(text, match.capturedStart()), name });
    }
}

struct NameScan {
    std::vector<NameUse> lookups, properties;
    QStringList forwarders;
};

const NameScan& nativeNames()
{
    static const NameScan scan = [] {
        NameScan s;
        QStringList escaped;
        for (const QString& lookup : kLookups)
            escaped << QRegularExpression::escape(lookup);
        const QRegularExpression lookup(
            QStringLiteral("(?<![\\w:])(?:%1)\\s*(?:<[^<>()]*>)?\\s*\\(").arg(escaped.join('|')));
        const QRegularExpression property(QStringLiteral("(?:->|\\.)\\s*(?:property|setProperty)\\s*\\("));
        QDirIterator it(kSourceDir, { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = path.mid(kSourceDir.size());
            const QString text = withoutComments(readFile(path));
            scanNames(file, text, lookup, true, s.lookups, s.forwarders);
            // Properties named by constants are native objects' own (a network reply's marks).
            QStringList byConstant;
            scanNames(file, text, property, false, s.properties, byConstant);
        }
        return s;
    }();
    return scan;
}

// Every objectName and every declared property of the tree's QML files, at any depth.
struct QmlNames {
    QSet<QString> objectNames, properties;
};

const QmlNames& qmlNames()
{
    static const QmlNames names = [] {
        QmlNames n;
        static const QRegularExpression objectName(QStringLiteral("\\bobjectName\\s*:\\s*\"(\\w+)\""));
        static const QRegularExpression property(QStringLiteral("\\bproperty\\s+[\\w<>.]+\\s+(\\w+)"));
        for (const QmlFile& file : qmlFiles()) {
            const QString text = withoutComments(readFile(file.path));
            for (auto m = objectName.globalMatch(text); m.hasNext();)
                n.objectNames.insert(m.next().captured(1));
            for (auto m = property.globalMatch(text); m.hasNext();)
                n.properties.insert(m.next().captured(1));
        }
        return n;
    }();
    return names;
}

bool qtDeclaresProperty(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    for (const QMetaObject* meta : { &QQuickItem::staticMetaObject, &QQuickWindow::staticMetaObject })
        if (meta->indexOfProperty(latin.constData()) >= 0)
            return true;
    return kQtQuickProperties.contains(name);
}

std::string at(const NameUse& use)
{
    return QStringLiteral("%1:%2 \"%3\"").arg(use.file).arg(use.line).arg(use.name).toStdString();
}

TEST(QmlCalls, EveryObjectNameNativeCodeLooksUpIsAnObjectInTheQml)
{
    ASSERT_FALSE(nativeNames().lookups.empty());
    for (const NameUse& use : nativeNames().lookups)
        EXPECT_TRUE(qmlNames().objectNames.contains(use.name))
            << at(use) << ": no QML object has this objectName";
    for (const QString& forwarder : nativeNames().forwarders)
        EXPECT_TRUE(kLookupForwarders.contains(forwarder))
            << forwarder.toStdString()
            << " looks up a name that is neither a literal nor a constant of the file";
    for (const QString& forwarder : kLookupForwarders)
        EXPECT_TRUE(nativeNames().forwarders.contains(forwarder)) << forwarder.toStdString() << " is gone";
}

// A property native code reads or writes by name is declared in the QML (a write to an
// undeclared one would make a new property nobody reads) or is one of Qt's own.
TEST(QmlCalls, EveryPropertyNativeCodeReadsOrWritesIsDeclared)
{
    ASSERT_FALSE(nativeNames().properties.empty());
    for (const NameUse& use : nativeNames().properties)
        EXPECT_TRUE(qmlNames().properties.contains(use.name) || qtDeclaresProperty(use.name))
            << at(use) << ": no QML file declares this property, nor is it Qt's own";
    for (const QString& name : kQtQuickProperties)
        EXPECT_TRUE(std::any_of(nativeNames().properties.begin(), nativeNames().properties.end(),
            [&](const NameUse& use) { return use.name == name; }))
            << "kQtQuickProperties lists " << name.toStdString() << ", which no native code reads any more";
}

} // namespace
