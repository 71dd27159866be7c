// The player backend as native code calls it by slot name.
#include "plr/backend/PlrBackendCall.h"

#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"

namespace
{

QObject* g_replacement = nullptr;

} // namespace

QObject* plrBackendObject()
{
    return g_replacement ? g_replacement : plrCtx().objects.plrBackend;
}

void plrSetBackendObject(QObject* object)
{
    g_replacement = object;
}
