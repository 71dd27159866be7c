// The key-mapping model's shared behaviour: the control base and its write rule, scheme
// ownership, and deep copies of schemes and configurations.
#include "kmm/model/KmmModel.h"

#include <QMetaType>

#include "kmm/KmmSeams.h"

namespace
{

// Key pairs and string lists travel to QML as sequences of this type.
void registerSequenceType()
{
    // A static initialiser runs on the first call alone, so making further controls costs no
    // further registration.
    static const int id = qRegisterMetaType<std::vector<QString>>("std::vector<QString>");
    (void)id;
}

} // namespace

KmmControl::KmmControl(int type, QString typeName, const std::shared_ptr<KmmCfg>& owner)
    : type(type)
    , typeName(std::move(typeName))
    , owner(owner)
{
    registerSequenceType();
}

// Lists the fields by hand because a QObject cannot be copied; the base starts fresh. A field
// added to KmmControl must be added here too, or clones lose its value.
KmmControl::KmmControl(const KmmControl& other)
    : KmmControlBase()
    , type(other.type)
    , typeName(other.typeName)
    , Exclusive(other.Exclusive)
    , ExclusiveDelay(other.ExclusiveDelay)
    , XExpr(other.XExpr)
    , YExpr(other.YExpr)
    , XOverlayOffset(other.XOverlayOffset)
    , YOverlayOffset(other.YOverlayOffset)
    , StartCondition(other.StartCondition)
    , EnableCondition(other.EnableCondition)
    , ShowOnOverlay(other.ShowOnOverlay)
    , GuidanceCategory(other.GuidanceCategory)
    , Guidance(other.Guidance)
    , owner(other.owner)
    , fileObject(other.fileObject)
{
}

void KmmControl::setShowOnOverlay(const bool& value)
{
    writeProperty(ShowOnOverlay, value, &KmmControl::showOnOverlayChanged, KmmWriteMarks::EditorOnly);
}

// Runs after the value is stored and before the NOTIFY signal, so slots already see the raised
// dirty flag. With OwnerAndEditor, a control whose configuration is null or gone does not reach
// the editor's hook either.
void KmmControl::markEdited(KmmWriteMarks marks)
{
    if (marks == KmmWriteMarks::Nothing)
        return;
    if (marks == KmmWriteMarks::OwnerAndEditor) {
        const std::shared_ptr<KmmCfg> cfg = owner.lock();
        if (!cfg)
            return;
        cfg->dirty = true;
    }
    kmmReportEdited();
}

// The list holds raw pointers, so a control deleted elsewhere must leave the list first or it
// would be deleted twice.
KmmScheme::~KmmScheme()
{
    while (!GameControls.empty()) {
        delete GameControls.back();
        GameControls.pop_back();
    }
}

// The deleted copy constructor leaves the fields to be copied one by one, so a new KmmScheme field
// needs a line here as well.
std::shared_ptr<KmmScheme> kmmCloneScheme(const KmmScheme& source, const std::shared_ptr<KmmCfg>& owner)
{
    auto copy = std::make_shared<KmmScheme>();
    copy->Name = source.Name;
    copy->BuiltIn = source.BuiltIn;
    copy->Selected = source.Selected;
    copy->IsBookMarked = source.IsBookMarked;
    copy->IsCategoryVisible = source.IsCategoryVisible;
    copy->KeyboardLayout = source.KeyboardLayout;
    copy->hasGamepadBindings = source.hasGamepadBindings;
    copy->Images = source.Images;
    copy->fileObject = source.fileObject;
    for (const KmmControl* control : source.GameControls) {
        // The unique_ptr holds the clone until the list does: if push_back throws, the clone is
        // freed here and those already listed go with the copy.
        std::unique_ptr<KmmControl> clone(control->clone(owner));
        copy->GameControls.push_back(clone.get());
        (void)clone.release(); // the copy owns it now
    }
    return copy;
}

std::shared_ptr<KmmCfg> KmmCfg::clone() const
{
    auto copy = std::make_shared<KmmCfg>();
    copy->ParserVersion = ParserVersion;
    copy->CloudUpdateTimeUTC = CloudUpdateTimeUTC;
    copy->Strings = Strings;
    copy->package = package;
    copy->dirty = dirty;
    copy->fileObject = fileObject;
    copy->generation = generation;
    copy->fileStamp = fileStamp;
    // A selected scheme that is not one of ours stays shared, as it was.
    copy->selected = selected;
    copy->schemes.reserve(schemes.size());
    for (const std::shared_ptr<KmmScheme>& scheme : schemes) {
        // With the new configuration as owner, an edit in the copy marks the copy dirty and not
        // the source.
        copy->schemes.push_back(kmmCloneScheme(*scheme, copy));
        // Compared by pointer, not by name: if the source selects its schemes[1], the copy selects
        // its own schemes[1].
        if (selected == scheme)
            copy->selected = copy->schemes.back();
    }
    return copy;
}
