// Key names as the user sees them: gamepad labels and the keyboard layout's OEM characters.
#include <QStringList>

#include "imap/key/ImapKeys.h"
#include "kmm/Kmm.h"
#include "xpl/kbd/Xkbd.h"

namespace
{

// Gamepad names of pads 1-3 carry ".1", ".2" or ".3".
constexpr size_t kPadSuffixLength = 2;

// Null tells the caller to try the next form of the name.
const std::string* gamepadLabel(const std::string& name)
{
    const auto& labels = ImapGamepadLabelTable();
    const auto it = labels.find(name);
    return it == labels.end() ? nullptr : &it->second;
}

} // namespace

std::string kmmKeyToUnicodeKey(const std::string& name)
{
    // The full name goes first, so an exact entry wins over the shortened one.
    if (const std::string* label = gamepadLabel(name))
        return *label;
    // Cuts the last two characters whatever they are; for a shorter name the unsigned subtraction
    // would wrap.
    const std::string withoutPad
        = name.size() < kPadSuffixLength ? name : name.substr(0, name.size() - kPadSuffixLength);
    if (const std::string* label = gamepadLabel(withoutPad))
        return *label;
    if (name.rfind("Oem", 0) == 0) {
        const auto& oem = ImapOemKeyTable();
        // An Oem name without an entry falls through and is shown unchanged.
        if (const auto it = oem.find(name); it != oem.end())
            return xkbdVirtualKeyLayoutText(it->second);
    }
    return name;
}

QString kmmGetKeyList(const QString& keyText)
{
    QStringList shown;
    // "A+ B" becomes "A + B" when neither has a label: parts are trimmed, then joined with spaces.
    for (const QString& part : keyText.split(QLatin1Char('+'), Qt::SkipEmptyParts))
        shown.push_back(QString::fromStdString(kmmKeyToUnicodeKey(part.trimmed().toStdString())));
    return shown.join(QStringLiteral(" + "));
}
