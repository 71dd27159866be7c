// Copies of macro records and of the macro list that share nothing with the originals, for work
// on another thread while the GUI thread goes on changing the list (and for records another
// thread made, before the list takes them).
#pragma once

#include <memory>

#include "mns/store/MnsModel.h"

class MnsMacroViewModel;

// The record with merge steps of its own, made on the calling thread.
std::unique_ptr<MnsMacroInfo> mnsDetachedInfo(const MnsMacroInfo& info);
// Every row of the list so copied, in its order (GUI thread). The copy is read on one other
// thread at a time and given back to the GUI thread to be destroyed.
std::unique_ptr<MnsMacroViewModel> mnsListSnapshot(const MnsMacroViewModel& list);
