#pragma once

#include <QString>

namespace wendle {

// Start at Login through an XDG autostart entry: $XDG_CONFIG_HOME/autostart/<desktop id>.desktop
// launching this executable by its absolute path.
class LoginItem {
public:
    // The entry for desktopId that starts executable (an absolute path).
    LoginItem(QString desktopId, QString executable);

    // Where the entry lives, from XDG_CONFIG_HOME (else ~/.config).
    QString path() const;
    // The entry exists and neither hides nor disables itself.
    bool isEnabled() const;
    // Writes or removes the entry; false when that failed, with the errno in error when given.
    bool setEnabled(bool enabled, int* error = nullptr) const;

    // The desktop entry's text.
    QString entryText() const;

private:
    QString m_desktopId;
    QString m_executable;
};

} // namespace wendle
