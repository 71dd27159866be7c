// What the settings-slot and audio-list tests share: the simulated guest and what reached it,
// a settings window with QML pages that record their calls, and the configuration file.
#pragma once

#include <QObject>
#include <QStringList>

#include <ostream>
#include <string>

#include "plr/guest/PlrHcallFrontEnd.h"

namespace plrsettings
{

// The messages the guest received since the last call, oldest first, as "name(arg,...)" with
// texts quoted: every guest call queued before this call has arrived (a marker message is sent
// after them and waited for).
QStringList sentToGuest();

// A settings window (published as the context's settingsWindow for its life, its pages found
// through the player's front end) holding one loaded page per object name; the window and each
// page record every QML function called on them as "name(arguments)".
class SettingsWindow
{
public:
    explicit SettingsWindow(const QStringList& pageNames);
    ~SettingsWindow();
    // Calls recorded on the window ("window") or on the page with that object name.
    QStringList calls(const QString& object) const;

private:
    QObject* window_ = nullptr;
    PlrHcallFrontEnd previousFrontEnd_;
};

// The stored configuration file's text.
std::string storedConfiguration();
// Whether the stored file holds key=value.
bool stored(const std::string& key, const std::string& value);

} // namespace plrsettings

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << "{ ";
    for (const QString& text : list) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}
