// The seam through which call 25 reaches the desktop's URL handler.
#pragma once

#include <functional>

class QUrl;

// Opens an already checked web URL; true when it was handed on. Called on the guest-call worker.
using HcallUrlOpener = std::function<bool(const QUrl& url)>;

// Replaces how URLs are opened (tests install a recorder); an empty opener restores the
// desktop's default handler. Returns the previous opener.
HcallUrlOpener hcallSetUrlOpener(HcallUrlOpener opener);
