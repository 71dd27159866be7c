// A path or file name inside a translated sentence.
#include "ui/UiPathText.h"

namespace
{

// LEFT-TO-RIGHT ISOLATE and POP DIRECTIONAL ISOLATE: the path is laid out by itself, left to
// right, and counts as one neutral character for the sentence around it.
constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kPopIsolate = 0x2069;

} // namespace

QString uiPathInText(const QString& path)
{
    return QChar(kLeftToRightIsolate) + path + QChar(kPopIsolate);
}
