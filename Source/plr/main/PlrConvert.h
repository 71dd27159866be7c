// The data-disk conversion a Hyper-V start needs while the instance still has a "Data.vdi".
#pragma once

#include <QString>

#include <functional>
#include <string>

// On Hyper-V with the instance's "Data.vdi" present: asks the user ("Changes required to
// launch") and waits for the answer; "Continue" converts the data disk of every instance of
// the instance's image on a thread of its own, under a loading window. Returns true when the
// start may go on (nothing to convert, or converted), false when the user closed the prompt
// (the application is quitting). Throws std::runtime_error when the instance's own disk could
// not be converted, the file system's error when the disk's status cannot be read.
// Core-service thread; holds no lock while it waits. openHelpArticle shows a help article.
bool plrConvertDataDiskIfNeeded(
    const std::string& hypervisor, const std::function<void(const QString& article)>& openHelpArticle);
