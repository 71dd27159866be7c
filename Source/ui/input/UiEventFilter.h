// The application-wide native event filter of the UI module.
#pragma once

#include <QAbstractNativeEventFilter>

// Every Windows-shaped message of the GUI thread passes through it before Qt dispatches the
// event it came from; it turns key, mouse, device-change and activation messages into the
// callbacks of uiSetEventCallbacks. It holds no data of its own.
class UiEventFilter : public QAbstractNativeEventFilter
{
public:
    ~UiEventFilter() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;
};
