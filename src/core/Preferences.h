#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Every key the application keeps in its preferences; no other key is read or written.
enum class PreferenceKey {
    Notes,
    NoteText,
    WindowWidth,
    WindowHeight,
    DefaultWindowSize,
    AppTheme
};

// The stored name of a key, as it appears in the preferences file.
QString preferenceKeyName(PreferenceKey key);

// The user's preferences: a file in PreferencesFormat, read and written through QSettings. Safe to
// use from any thread: every call works on its own QSettings instance, and instances of one file
// share what they hold, so a value written on one thread is seen at once on every other. Writes
// reach the disk before they return, and the file is kept private (0600, in a 0700 folder).
class Preferences {
public:
    explicit Preferences(QString filePath);

    // $XDG_CONFIG_HOME/Velmora/Velmora.conf, or ~/.config/Velmora/Velmora.conf.
    static Preferences standard();

    // The bytes last stored, or none when the key is missing or holds another kind.
    std::optional<QByteArray> data(PreferenceKey key) const;
    // The text last stored, or none when the key is missing or holds another kind.
    std::optional<QString> string(PreferenceKey key) const;
    // The number last stored, or 0 when the key is missing or is not a number.
    double number(PreferenceKey key) const;

    // Each returns whether the value reached the disk.
    bool setData(PreferenceKey key, const QByteArray &value);
    bool setString(PreferenceKey key, const QString &value);
    bool setNumber(PreferenceKey key, double value);
    bool remove(PreferenceKey key);

private:
    bool store(PreferenceKey key, const QVariant *value);

    QString m_filePath;
};
