// Plays a second player of the test's data folder (the registry its environment names): the package
// given is made active, then for every "<verb> <scheme>" line read from stdin one store runs, and
// what it came to is written back on one line. "hold -": the files' lock the players share taken
// and held ("held"). "copy S": the editor's Save of a copy of S ("stored", or "refused" when the
// files changed since this player read them), then a hold let go. "pick S": S chosen in the
// game-controls popup ("picked"). "show -": the active schemes after a look at the files, the
// selected one marked "!". Its log is the file given first.
#include <QCoreApplication>

#include <iostream>
#include <optional>
#include <string>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "kmm/Kmm.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/store/KmmFilesLock.h"
#include "xpl/Xpl.h"

namespace
{

void landStores()
{
    kmmStoreNow([] {});
    QCoreApplication::sendPostedEvents();
}

std::string pick(const std::string& scheme)
{
    kmmPopupStart();
    kmmSetActiveScheme(QString::fromStdString(scheme));
    kmmPopupCommit();
    landStores();
    return "picked";
}

std::string saveACopy(const std::string& scheme)
{
    std::shared_ptr<KmmCfg> edited = kmmCloneActiveCfg();
    for (const std::shared_ptr<KmmScheme>& source : edited->schemes) {
        if (source->Name.toStdString() != scheme)
            continue;
        std::shared_ptr<KmmScheme> copy = kmmCloneScheme(*source, edited);
        copy->Name = source->Name + QStringLiteral(" (1)");
        copy->Selected = false;
        edited->schemes.push_back(copy);
        break;
    }
    KmmEditorStoreResult result;
    kmmStoreNow([&] { result = kmmEditorStore(edited); });
    return result.what == KmmEditorStored::Stored ? "stored" : "refused";
}

std::string show()
{
    landStores();
    std::string names;
    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    for (const std::shared_ptr<KmmScheme>& s : active->schemes)
        names += (names.empty() ? "" : ",") + s->Name.toStdString() + (s == active->selected ? "!" : "");
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    if (xplLibInit(nullptr, argv[1]) != 0)
        return 5;
    QCoreApplication app(argc, argv);
    if (confInit("", false) != 0)
        return 3;
    imapSetTimerThreadEnabled(false);
    if (imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720) != 0)
        return 4;
    imapLock();
    kmmSetActivePackage(argv[2]);
    imapUnlock();
    std::cout << "ready" << std::endl;
    // The stores run on this thread (kmmStoreNow), which may take the lock again while it holds it.
    std::optional<KmmFilesLock> hold;
    for (std::string verb, scheme; std::cin >> verb >> scheme;) {
        std::string result;
        if (verb == "hold") {
            hold.emplace();
            result = "held";
        } else if (verb == "copy") {
            result = saveACopy(scheme);
            hold.reset();
        } else {
            result = verb == "pick" ? pick(scheme) : show();
        }
        std::cout << result << std::endl;
    }
    imapLibFini();
    return 0;
}
