// The boot screen's promotion calls of the front end.
#include "plr/promotions/PlrBootScreen.h"

#include <QString>
#include <QVariant>

#include <string>

#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/promotions/PlrPromotions.h"
#include "xpl/Xlog.h"
#include "xpl/time/Xtime.h"
#include "xpl/time/Xtimer.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

QVariant text(const std::string& value)
{
    return QVariant(QString::fromStdString(value));
}

} // namespace

void plrApplyBootPromotion()
{
    if (plrGetState() > StartingAndroid)
        return;
    std::string path, buttonText, clickStatusText;
    int32_t displayTime = 0;
    if (plrPromotionsNextImage(path, buttonText, clickStatusText, displayTime) != 0)
        return;
    // The next change is due display time after this one, however long showing takes. A
    // negative time is treated like 0: the image stays.
    if (displayTime > 0)
        xtimerAdd(xtimeMsToUs(displayTime), plrApplyBootPromotion);
    XLOGI("Boot promotion image %s, button '%s'", path.c_str(), buttonText.c_str());
    plrCallMainWindow("fChangeBootPromotion", { text(path), text(buttonText), text(clickStatusText) });
}

void plrSetDefaultAppSpecificBootBanner(
    const std::string& filePath, const std::string& title, const std::string& details)
{
    XLOGI("App-specific boot banner %s, title '%s'", filePath.c_str(), title.c_str());
    plrCallMainWindow("fSetDefaultAppSpecificBootBanner", { text(filePath), text(title), text(details) });
}
