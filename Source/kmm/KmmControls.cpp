// The control classes: type names and constructors.
#include "kmm/KmmControls.h"

namespace
{

// The name must be a string literal or live as long as the program, since kmmControlTypeName hands
// the bare pointer out.
struct TypeName {
    KmmControlType type;
    const char* name;
};

// The order of rows does not matter, as the lookup compares ids. A new type needs a row here, a
// case in kmmNewControl and a constructor line below. Without the row its constructor would get a
// null name, which fromLatin1 quietly turns into a null string.
constexpr TypeName kTypeNames[] = {
    { KMM_CONTROL_ALIAS, "Alias" },
    { KMM_CONTROL_TAP, "Tap" },
    { KMM_CONTROL_TAP_REPEAT, "TapRepeat" },
    { KMM_CONTROL_DPAD, "Dpad" },
    { KMM_CONTROL_SWIPE, "Swipe" },
    { KMM_CONTROL_SCROLL, "Scroll" },
    { KMM_CONTROL_PAN, "Pan" },
    { KMM_CONTROL_ROTATE, "Rotate" },
    { KMM_CONTROL_ZOOM, "Zoom" },
    { KMM_CONTROL_MOUSE_ZOOM, "MouseZoom" },
    { KMM_CONTROL_TILT, "Tilt" },
    { KMM_CONTROL_MOBA_DPAD, "MOBADpad" },
    { KMM_CONTROL_MOBA_SKILL, "MOBASkill" },
    { KMM_CONTROL_SEND_ORIGINAL_KEYS, "SendOriginalKeys" },
    { KMM_CONTROL_DONT_FORWARD_KEYS, "DontForwardKeys" },
    { KMM_CONTROL_FREE_LOOK, "FreeLook" },
    { KMM_CONTROL_STATE, "State" },
    { KMM_CONTROL_SCRIPT, "Script" },
    { KMM_CONTROL_EDGE_SCROLL, "EdgeScroll" },
    { KMM_CONTROL_CALLBACK, "Callback" },
};

} // namespace

// Walks the table from the top and returns the literal of the first matching row, so a caller must
// not free it and may keep it. For KMM_CONTROL_TAP it passes the Alias row and returns "Tap" from
// the second.
const char* kmmControlTypeName(int type)
{
    for (const TypeName& row : kTypeNames) {
        if (row.type == type)
            return row.name;
    }
    return nullptr;
}

// Each case makes the class whose constructor passes the same id to KmmControl, so the id asked
// for is the id the new control carries. The engine-only id ends in the default case, since that
// class also needs a type name from its caller.
KmmControl* kmmNewControl(int type, const std::shared_ptr<KmmCfg>& owner)
{
    switch (type) {
    case KMM_CONTROL_ALIAS:
        return new KmmControlAlias(owner);
    case KMM_CONTROL_TAP:
        return new KmmControlTap(owner);
    case KMM_CONTROL_TAP_REPEAT:
        return new KmmControlTapRepeat(owner);
    case KMM_CONTROL_DPAD:
        return new KmmControlDpad(owner);
    case KMM_CONTROL_SWIPE:
        return new KmmControlSwipe(owner);
    case KMM_CONTROL_SCROLL:
        return new KmmControlScroll(owner);
    case KMM_CONTROL_PAN:
        return new KmmControlPan(owner);
    case KMM_CONTROL_ROTATE:
        return new KmmControlRotate(owner);
    case KMM_CONTROL_ZOOM:
        return new KmmControlZoom(owner);
    case KMM_CONTROL_MOUSE_ZOOM:
        return new KmmControlMouseZoom(owner);
    case KMM_CONTROL_TILT:
        return new KmmControlTilt(owner);
    case KMM_CONTROL_MOBA_DPAD:
        return new KmmControlMOBADpad(owner);
    case KMM_CONTROL_MOBA_SKILL:
        return new KmmControlMOBASkill(owner);
    case KMM_CONTROL_SEND_ORIGINAL_KEYS:
        return new KmmControlSendOriginalKeys(owner);
    case KMM_CONTROL_DONT_FORWARD_KEYS:
        return new KmmControlDontForwardKeys(owner);
    case KMM_CONTROL_FREE_LOOK:
        return new KmmControlFreeLook(owner);
    case KMM_CONTROL_STATE:
        return new KmmControlState(owner);
    case KMM_CONTROL_SCRIPT:
        return new KmmControlScript(owner);
    case KMM_CONTROL_EDGE_SCROLL:
        return new KmmControlEdgeScroll(owner);
    case KMM_CONTROL_CALLBACK:
        return new KmmControlCallback(owner);
    default:
        return nullptr;
    }
}

// Writes one constructor from a class suffix and its id: Tap with KMM_CONTROL_TAP becomes
// KmmControlTap's constructor, handing that id and the text "Tap" to the base. The field defaults
// come from the initialisers in the class.
#define KMM_CONSTRUCTOR(Class, Id)                                                                           \
    KmmControl##Class::KmmControl##Class(const std::shared_ptr<KmmCfg>& owner)                               \
        : KmmControl(Id, QString::fromLatin1(kmmControlTypeName(Id)), owner)                                 \
    {                                                                                                        \
    }

// The compiler does not check that the suffix and the id of a line belong together. A mismatch
// would build, and the control would carry another type's id and name.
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
