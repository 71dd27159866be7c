// Copies of macro records and of the macro list that share nothing with the originals.
#include "mns/list/MnsListSnapshot.h"

#include "mns/list/MnsMacroViewModel.h"

std::unique_ptr<MnsMacroInfo> mnsDetachedInfo(const MnsMacroInfo& info)
{
    auto copy = std::make_unique<MnsMacroInfo>(info);
    for (MnsMergeConfigrationRef& step : copy->MergeConfigurations)
        step = std::make_shared<MnsMergeConfigration>(step->names(), step->LoopIterations, step->LoopInterval,
            step->DelayNextScript, step->Acceleration);
    return copy;
}

std::unique_ptr<MnsMacroViewModel> mnsListSnapshot(const MnsMacroViewModel& list)
{
    auto copy = std::make_unique<MnsMacroViewModel>();
    // In row order, each after the one before: the copy keeps the list's order.
    for (int row = 0; row < list.count(); ++row)
        copy->addMacro(mnsDetachedInfo(list.at(row)));
    return copy;
}
