// Key mapping until it is built: no overlay and no editor to close.
#include "kmm/Kmm.h"

void kmmOverlayShow(bool show) {}

void kmmEditorClose() {}
