// Fuzzes the boot promotions' readers: any bytes as the cloud's promotions answer, its bundle
// (as the cloud sends it and as Promotions.json stores it) and the click actions inside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QJsonDocument>

#include "FuzzSupport.h"
#include "plr/promotions/PlrPromotions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::initQuietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray body(reinterpret_cast<const char*>(data), static_cast<int>(size));
    PlrPromotionsAnswer answer = plrParsePromotionsAnswer(body);
    for (bool fromFile : { false, true }) {
        std::shared_ptr<PlrBootPromotionBundle> bundle
            = plrGetPromotionBundleFromJsonObj(answer.object, fromFile);
        if (!bundle)
            continue;
        for (const auto& image : bundle->images) {
            QJsonObject written;
            image->action->toJson(written);
            std::unique_ptr<PlrAction> again = plrActionParseFromJson(written);
            if (!again || again->type() != image->action->type())
                abort();
        }
    }
    plrActionParseFromJson(QJsonDocument::fromJson(body).object());
    return 0;
}
