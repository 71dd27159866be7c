// The control classes: type names and constructors, both read from the type table.
#include "kmm/model/KmmControls.h"

#include "imap/ImapLoadPrim.h"
#include "kmm/model/KmmFields.h"

// Goes through two tables: the id finds the format row, whose engine type finds the engine's row,
// which holds the name. A miss in either gives null, so a caller must check before using the text.
const char* kmmControlTypeName(int type)
{
    const KmmTypeFormat* format = kmmTypeFormat(type);
    const ImapTypeRow* row = format ? imapTypeRowOf(format->engineType) : nullptr;
    return row ? row->typeName : nullptr;
}

// The table's create function picks the class, so this function needs no switch that grows with
// the types.
KmmControl* kmmNewControl(int type, const std::shared_ptr<KmmCfg>& owner)
{
    const KmmTypeFormat* format = kmmTypeFormat(type);
    return format ? format->create(owner) : nullptr;
}

// Class is pasted onto KmmControl and must match a declared class exactly. Should an id have no
// name in the tables, QString::fromLatin1 turns the null into an empty type name.
#define KMM_CONSTRUCTOR(Class, Id)                                                                           \
    KmmControl##Class::KmmControl##Class(const std::shared_ptr<KmmCfg>& owner)                               \
        : KmmControl(Id, QString::fromLatin1(kmmControlTypeName(Id)), owner)                                 \
    {                                                                                                        \
    }

// Each line pairs a class with its id; the line for Tap defines KmmControlTap::KmmControlTap.
// KmmControlEngineOnly stays out of this list because its type name comes from the caller.
KMM_CONSTRUCTOR(Alias, KMM_CONTROL_ALIAS)
KMM_CONSTRUCTOR(Tap, KMM_CONTROL_TAP)
KMM_CONSTRUCTOR(TapRepeat, KMM_CONTROL_TAP_REPEAT)
KMM_CONSTRUCTOR(Dpad, KMM_CONTROL_DPAD)
KMM_CONSTRUCTOR(Swipe, KMM_CONTROL_SWIPE)
KMM_CONSTRUCTOR(Scroll, KMM_CONTROL_SCROLL)
KMM_CONSTRUCTOR(Pan, KMM_CONTROL_PAN)
KMM_CONSTRUCTOR(Rotate, KMM_CONTROL_ROTATE)
KMM_CONSTRUCTOR(Zoom, KMM_CONTROL_ZOOM)
KMM_CONSTRUCTOR(MouseZoom, KMM_CONTROL_MOUSE_ZOOM)
KMM_CONSTRUCTOR(Tilt, KMM_CONTROL_TILT)
KMM_CONSTRUCTOR(MOBADpad, KMM_CONTROL_MOBA_DPAD)
KMM_CONSTRUCTOR(MOBASkill, KMM_CONTROL_MOBA_SKILL)
KMM_CONSTRUCTOR(SendOriginalKeys, KMM_CONTROL_SEND_ORIGINAL_KEYS)
KMM_CONSTRUCTOR(DontForwardKeys, KMM_CONTROL_DONT_FORWARD_KEYS)
KMM_CONSTRUCTOR(FreeLook, KMM_CONTROL_FREE_LOOK)
KMM_CONSTRUCTOR(State, KMM_CONTROL_STATE)
KMM_CONSTRUCTOR(Script, KMM_CONTROL_SCRIPT)
KMM_CONSTRUCTOR(EdgeScroll, KMM_CONTROL_EDGE_SCROLL)
KMM_CONSTRUCTOR(Callback, KMM_CONTROL_CALLBACK)

KmmControlEngineOnly::KmmControlEngineOnly(const QString& typeName, const std::shared_ptr<KmmCfg>& owner)
    : KmmControl(KMM_CONTROL_ENGINE_ONLY, typeName, owner)
{
}
