// A path or file name inside a translated sentence, kept in its own order.
#pragma once

#include <QString>

// The path as a sentence takes it: isolated left to right, so a right-to-left sentence (Arabic)
// draws it as it reads, its leading "/" first, whatever the sentence around it and whatever
// letters the path holds. Every message that puts a path or file name into a translation takes it
// through here. Any thread.
QString uiPathInText(const QString& path);
