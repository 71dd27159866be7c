// The key overlay's internals that tests and the benchmark look at (GUI thread).
#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

class QQuickItem;

// Runs the rebuild a refresh request queues, at once.
void kmmOverlayRebuildNow();
// Nanoseconds the last rebuild held the engine lock.
int64_t kmmOverlayLockHeldNs();
// The items shown now, with the top-left corner each was placed at.
struct KmmOverlayShownItem {
    QQuickItem* item;
    QPointF position;
};
std::vector<KmmOverlayShownItem> kmmOverlayShownItems();
// Whether the overlay window is shown.
bool kmmOverlayIsVisible();
// Back to the state at process start: the window closed and forgotten (tests).
void kmmOverlayReset();
