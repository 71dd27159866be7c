// The key overlay's items per control type and their placement in pixels.
#include "kmm/overlay/KmmOverlayLayout.h"

#include <algorithm>
#include <cmath>

#include "kmm/model/KmmControls.h"

namespace
{

// A pair of coordinates the engine computed (-1 marks one it did not).
bool computed(double x, double y)
{
    // One -1 is enough to make the pair count as not computed, so (-1, 30) gives false. (0, 0)
    // counts as computed, though pill() later drops an item at that point.
    return x != -1 && y != -1;
}

// Gathers the items of a single control. kmmOverlayCollect() makes a new one for each control,
// lets collectControl() call the method for its type, then empties it with take().
class Collector
{
public:
    Collector(const ImapControlPlacement& placement, bool gamepadMode)
        : placement_(placement)
        , gamepad_(gamepadMode)
    {
    }

    const QString& binding(const KmmKeyPair& pair) const
    {
        // Static, because the method returns a reference that must outlive the call. A pair with
        // no entry for the current mode (0 keyboard, 1 gamepad) reads as unbound instead of being
        // indexed past its end.
        static const QString none;
        const size_t index = gamepad_ ? 1 : 0;
        return index < pair.size() ? pair[index] : none;
    }

    // The main item at the control's point, or the engine's when it computed one.
    void main(const KmmControl& control, double x, double y, KmmOverlayKind kind, QVariantMap properties,
        bool cornerAnchored)
    {
        // The engine's point is taken whole or not at all: with a placement of (-1, 40) and a
        // control at (25, 60), the item stays at (25, 60).
        if (placement_.x >= 0 && placement_.y >= 0) {
            x = placement_.x;
            y = placement_.y;
        }
        // A point at 0 is still shown here, unlike in pill(), which needs both coordinates above
        // 0.
        if (x < 0 || y < 0)
            return;
        items_.push_back({ kind, std::move(properties), x, y, kmmOverlayOffset(control.XOverlayOffset),
            kmmOverlayOffset(control.YOverlayOffset), cornerAnchored, false });
    }

    void pill(const QString& keyText, double x, double y, double offsetX, double offsetY)
    {
        // Written as !(x > 0) so that a NaN coordinate is dropped too; x <= 0 would let it
        // through.
        if (keyText.isEmpty() || !(x > 0) || !(y > 0))
            return;
        items_.push_back({ KMM_OVERLAY_PILL, { { QStringLiteral("pKeyText"), keyText } }, x, y, offsetX,
            offsetY, true, true });
    }

    void tapLike(const KmmControl& control, double x, double y, const KmmKeyPair& key)
    {
        if (!binding(key).isEmpty())
            main(control, x, y, KMM_OVERLAY_PILL, { { QStringLiteral("pKeyText"), binding(key) } }, true);
    }

    void dpad(const KmmControlDpad& c)
    {
        // The stick text counts in both modes, so a control with only a stick set still gets the
        // four-way item in keyboard mode, with empty key texts.
        const bool any = !binding(c.keyUp).isEmpty() || !binding(c.keyDown).isEmpty()
            || !binding(c.keyLeft).isEmpty() || !binding(c.keyRight).isEmpty() || !c.gamepadStick.isEmpty();
        if (!any)
            return;
        // With a stick bound, gamepad mode shows one centred pill in place of the four-way item,
        // and the direction bindings are not looked at.
        if (gamepad_ && !c.gamepadStick.isEmpty()) {
            main(c, c.x, c.y, KMM_OVERLAY_PILL, { { QStringLiteral("pKeyText"), c.gamepadStick } }, false);
            return;
        }
        main(c, c.x, c.y, KMM_OVERLAY_DPAD, directions(c.keyUp, c.keyDown, c.keyLeft, c.keyRight, c.radius),
            false);
    }

    void pan(const KmmControlPan& c)
    {
        const bool lookAround = computed(placement_.lookAroundX, placement_.lookAroundY);
        const bool shoot = computed(placement_.shootX, placement_.shootY);
        // Without either computed point the control is shown like a tap, by its start/stop key at
        // its own point. Otherwise that key is not shown, and the secondary pills below take its
        // place.
        if (!lookAround && !shoot) {
            tapLike(c, c.x, c.y, c.keyStartStop);
            return;
        }
        // The two pills below carry a keyboard text and a mouse button, so gamepad mode shows
        // neither.
        if (gamepad_)
            return;
        // Possibly only one of the two points was computed. pill() drops the other, as -1 is not
        // above 0.
        if (placement_.lookAroundShown)
            pill(c.keyLookAround.empty() ? QString() : c.keyLookAround[0], placement_.lookAroundX,
                placement_.lookAroundY, kmmOverlayOffset(c.lookAroundXOverlayOffset),
                kmmOverlayOffset(c.lookAroundYOverlayOffset));
        if (placement_.shootShown)
            pill(QStringLiteral("MouseLButton"), placement_.shootX, placement_.shootY,
                kmmOverlayOffset(c.lButtonXOverlayOffset), kmmOverlayOffset(c.lButtonYOverlayOffset));
    }

    void rotate(const KmmControlRotate& c)
    {
        // One bound direction is enough; the other side is then passed as an empty text.
        if (binding(c.keyClock).isEmpty() && binding(c.keyAntiClock).isEmpty())
            return;
        main(c, c.x, c.y, KMM_OVERLAY_ROTATE,
            { { QStringLiteral("pKeyClockwiseText"), binding(c.keyClock) },
                { QStringLiteral("pKeyCounterClockwiseText"), binding(c.keyAntiClock) },
                { QStringLiteral("pRadius"), c.radius } },
            false);
    }

    void mobaDpad(const KmmControlMOBADpad& c)
    {
        // Needs no binding, unlike the other control types' main items.
        main(c, c.x, c.y, KMM_OVERLAY_MOBA_DPAD, {}, false);
        // Offsets of 0.001 centre the pill on the cancel point.
        if (c.isCancelSkillEnabled)
            pill(binding(c.keyCancel), c.cancelX, c.cancelY, 0.001, 0.001);
    }

    void mobaSkill(const KmmControlMOBASkill& c)
    {
        tapLike(c, c.x, c.y, c.keyActivate);
        // The cancel pill does not depend on the activate key. It sits at the engine's cancel
        // point, while mobaDpad() uses the point stored in the control.
        if (!binding(c.keyCancel).isEmpty() && c.isCancelSkillEnabled && placement_.cancelShown)
            pill(binding(c.keyCancel), placement_.cancelX, placement_.cancelY,
                kmmOverlayOffset(c.cancelXOverlayOffset), kmmOverlayOffset(c.cancelYOverlayOffset));
    }

    void freeLook(const KmmControlFreeLook& c)
    {
        const bool directionBound = !binding(c.keyUp).isEmpty() || !binding(c.keyDown).isEmpty()
            || !binding(c.keyLeft).isEmpty() || !binding(c.keyRight).isEmpty();
        // Device type 0 needs at least one bound direction, type 1 needs its key, and any other
        // type passes with nothing bound.
        if (!((!binding(c.key).isEmpty() || c.deviceType != 1) && (c.deviceType != 0 || directionBound)))
            return;
        // directions() always adds pRadius, so it is taken out again here. For device type 0,
        // pKeyText is still set, but to an empty text.
        QVariantMap properties = directions(c.keyUp, c.keyDown, c.keyLeft, c.keyRight, 0);
        properties.remove(QStringLiteral("pRadius"));
        properties.insert(QStringLiteral("pKeyText"), c.deviceType != 0 ? binding(c.key) : QString());
        main(c, c.x, c.y, KMM_OVERLAY_FREE_LOOK, properties, c.deviceType == 1);
    }

    // Moves the list out, so call it once, after the control has been collected.
    std::vector<KmmOverlayItemSpec> take() { return std::move(items_); }

private:
    QVariantMap directions(const KmmKeyPair& up, const KmmKeyPair& down, const KmmKeyPair& left,
        const KmmKeyPair& right, double radius) const
    {
        return { { QStringLiteral("pKeyUpText"), binding(up) },
            { QStringLiteral("pKeyDownText"), binding(down) },
            { QStringLiteral("pKeyLeftText"), binding(left) },
            { QStringLiteral("pKeyRightText"), binding(right) }, { QStringLiteral("pRadius"), radius } };
    }

    // Held by reference: the placement must outlive the collector.
    const ImapControlPlacement& placement_;
    bool gamepad_;
    std::vector<KmmOverlayItemSpec> items_;
};

void collectControl(Collector& collector, const KmmControl* control)
{
    // The casts are unchecked and rely on the type value matching the object's real class. Types
    // not listed give no item.
    switch (control->type) {
    case KMM_CONTROL_TAP: {
        auto* c = static_cast<const KmmControlTap*>(control);
        collector.tapLike(*c, c->x, c->y, c->key);
        break;
    }
    case KMM_CONTROL_TAP_REPEAT: {
        auto* c = static_cast<const KmmControlTapRepeat*>(control);
        collector.tapLike(*c, c->x, c->y, c->key);
        break;
    }
    case KMM_CONTROL_SCRIPT: {
        auto* c = static_cast<const KmmControlScript*>(control);
        collector.tapLike(*c, c->x, c->y, c->key);
        break;
    }
    case KMM_CONTROL_DPAD:
        collector.dpad(*static_cast<const KmmControlDpad*>(control));
        break;
    case KMM_CONTROL_PAN:
        collector.pan(*static_cast<const KmmControlPan*>(control));
        break;
    case KMM_CONTROL_ROTATE:
        collector.rotate(*static_cast<const KmmControlRotate*>(control));
        break;
    case KMM_CONTROL_MOBA_DPAD:
        collector.mobaDpad(*static_cast<const KmmControlMOBADpad*>(control));
        break;
    case KMM_CONTROL_MOBA_SKILL:
        collector.mobaSkill(*static_cast<const KmmControlMOBASkill*>(control));
        break;
    case KMM_CONTROL_FREE_LOOK:
        collector.freeLook(*static_cast<const KmmControlFreeLook*>(control));
        break;
    default:
        break;
    }
}

double clampInto(double start, double size, double limit)
{
    // With a limit of 1920, a 60 wide item starting at 1890 moves to 1860, and one starting at -30
    // moves to 0. An item wider than the limit gets a negative start: its far edge is aligned and
    // its near edge is cut off.
    return start + size > limit ? limit - size : std::max(0.0, start);
}

} // namespace

std::vector<KmmOverlayItemSpec> kmmOverlayCollect(
    const std::vector<ImapControlPlacement>& placements, const KmmScheme& scheme, bool gamepadMode)
{
    std::vector<KmmOverlayItemSpec> items;
    size_t i = 0;
    for (const KmmControl* control : scheme.GameControls) {
        // Advanced before any skip, because placements are matched to controls by position.
        // Controls beyond the end of the placements are left out.
        const size_t index = i++;
        if (index >= placements.size() || !placements[index].selected || !control->ShowOnOverlay)
            continue;
        Collector collector(placements[index], gamepadMode);
        collectControl(collector, control);
        for (KmmOverlayItemSpec& item : collector.take())
            items.push_back(std::move(item));
    }
    return items;
}

double kmmOverlayOffset(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QPointF kmmOverlayItemPosition(
    double W, double H, const KmmOverlayItemSpec& spec, double w, double h, QPointF* corner)
{
    // The correction cancels the half-size shift below, putting the top-left corner on the point.
    // Any nonzero offset turns it off and centres the item, which is why 0.001 works in
    // mobaDpad(): it moves a pill by only 0.0192 pixels in a 1920 wide window.
    const bool unshifted = spec.offsetX == 0 && spec.offsetY == 0;
    *corner = unshifted && spec.cornerAnchored ? QPointF(w / 2, h / 2) : QPointF(0, 0);
    // For W = 1920, x = 50, w = 60 and a corner-anchored item, no offset gives 960 - 30 + 30 =
    // 960, while an offsetX of 1 gives 979.2 - 30 = 949.2.
    const double left = W * (spec.x + spec.offsetX) / 100 - w / 2 + corner->x();
    const double top = H * (spec.y + spec.offsetY) / 100 - h / 2 + corner->y();
    if (spec.secondary)
        return { left, top };
    return { clampInto(left, w, W), clampInto(top, h, H) };
}

QPointF kmmOverlayReplace(double W, double H, QPointF centre, QPointF corner, double w, double h)
{
    // The same formula as in kmmOverlayItemPosition(), so the centre must already include the
    // offsets. The corner is in pixels and is added as recorded, not scaled to the new window.
    const double left = W * centre.x() / 100 - w / 2 + corner.x();
    const double top = H * centre.y() / 100 - h / 2 + corner.y();
    return { clampInto(left, w, W), clampInto(top, h, H) };
}
