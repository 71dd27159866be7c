// Callback: a named position that may follow tracked images; no behaviour of its own.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"

class ImapCallbackPrimitive : public ImapPrimitive
{
public:
    ImapCallbackPrimitive()
        : ImapPrimitive(IMAP_PRIM_CALLBACK)
    {
    }

    std::string id;
    double x = 50;
    double y = 50;
    ImapCoordExpr xExpr, yExpr;
    std::string xOverlayOffset, yOverlayOffset;

    void coordPairs(std::vector<ImapCoordPair>& pairs) override
    {
        pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
    }
};

int imapCallbackLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
