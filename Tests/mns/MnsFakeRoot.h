// A stand-in for the player window's QML root: records the functions the engine calls; its
// "fStopMacro" stops the macro as the top bar does.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <mutex>

#include "mns/Mns.h"

// Turns each recorded call into one line of text, the function's name with its arguments, so a
// test can compare what was told with a plain string list. The recording functions all go through
// add, which appends under the mutex that calls and clear also take. Entries keep their order of
// arrival until clear empties the list.
class MnsFakeRoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* pMacroManagerWindow MEMBER managerWindow)

public:
    QObject* managerWindow = nullptr;

    QStringList calls() const
    {
        // The copy is made under the lock, so a later call can't change what a test holds.
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

    Q_INVOKABLE void fTopbarMacroControlVisibility(QVariant a, QVariant b, QVariant c)
    {
        add(__func__, { a, b, c });
    }
    Q_INVOKABLE void fTopbarMacroControlNameUpdate(QVariant a, QVariant b) { add(__func__, { a, b }); }
    Q_INVOKABLE void fTopbarMacroControlIterationUpdate(QVariant a) { add(__func__, { a }); }
    Q_INVOKABLE void fOpenMacroManagerWindow() { add(__func__, {}); }
    Q_INVOKABLE void fCloseMacroManagerWindow() { add(__func__, {}); }
    Q_INVOKABLE void fShowMacroMessageToast(QVariant a) { add(__func__, { a }); }
    Q_INVOKABLE void fShowMacroImportSuccessToast(QVariant a, QVariant b) { add(__func__, { a, b }); }
    Q_INVOKABLE void fShowMacroImportFailureToast(QVariant a, QVariant b) { add(__func__, { a, b }); }
    Q_INVOKABLE void fShowMacroImportWithoutShortcutsToast(QVariant a, QVariant b, QVariant c)
    {
        add(__func__, { a, b, c });
    }
    Q_INVOKABLE void fShowMacroNotReadToast(QVariant a) { add(__func__, { a }); }
    Q_INVOKABLE void fShowMacroNotDeletedToast(QVariant a) { add(__func__, { a }); }
    Q_INVOKABLE void fShowMacroGoneToast(QVariant a) { add(__func__, { a }); }
    Q_INVOKABLE void fShowMacroNotSavedToast(QVariant a, QVariant b) { add(__func__, { a, b }); }
    Q_INVOKABLE void fImportMacros() { add(__func__, {}); }
    // Shown only when work takes over a second: not recorded, so no test depends on the speed.
    Q_INVOKABLE void fShowMacroProgress(QVariant, QVariant) { }
    Q_INVOKABLE void fStopMacro()
    {
        // Recorded before the stop, so the entry precedes whatever the stop itself reports; add
        // has released the mutex by then, so such reports can take it.
        add(__func__, {});
        mnsStopMacro();
    }

private:
    void add(const char* name, const QVariantList& args)
    {
        QStringList texts;
        // A value with no text form gives an empty string but keeps its place between the commas.
        for (const QVariant& arg : args)
            texts.append(arg.toString());
        std::lock_guard lock(mutex_);
        // Both values are filled in one pass, so a "%1" inside an argument stays as it is. The
        // arguments -10 and false give "fShowMacroNotSavedToast(-10,false)"; none give empty
        // parentheses.
        calls_.append(QString("%1(%2)").arg(name, texts.join(",")));
    }

    mutable std::mutex mutex_;
    QStringList calls_;
};
