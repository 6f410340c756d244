#include "Preferences.h"

#include "PreferencesFormat.h"
#include "PrivateFiles.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString preferenceKeyName(PreferenceKey key)
{
    switch (key) {
    case PreferenceKey::Notes:
        return QStringLiteral("notes");
    case PreferenceKey::NoteText:
        return QStringLiteral("noteText");
    case PreferenceKey::WindowWidth:
        return QStringLiteral("windowWidth");
    case PreferenceKey::WindowHeight:
        return QStringLiteral("windowHeight");
    case PreferenceKey::DefaultWindowSize:
        return QStringLiteral("defaultWindowSize");
    case PreferenceKey::AppTheme:
        return QStringLiteral("appTheme");
    }
    Q_UNREACHABLE();
}

Preferences::Preferences(QString filePath)
    : m_filePath(std::move(filePath))
{}

Preferences Preferences::standard()
{
    return Preferences(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/Velmora/Velmora.conf"));
}

std::optional<QByteArray> Preferences::data(PreferenceKey key) const
{
    const QVariant value =
        QSettings(m_filePath, PreferencesFormat::format()).value(preferenceKeyName(key));
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QString> Preferences::string(PreferenceKey key) const
{
    const QVariant value =
        QSettings(m_filePath, PreferencesFormat::format()).value(preferenceKeyName(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

double Preferences::number(PreferenceKey key) const
{
    // The file keeps numbers as text, so a stored number reads back as a string.
    bool ok = false;
    const double value = QSettings(m_filePath, PreferencesFormat::format())
                             .value(preferenceKeyName(key))
                             .toDouble(&ok);
    return ok ? value : 0;
}

bool Preferences::setData(PreferenceKey key, const QByteArray &value)
{
    const QVariant variant(value);
    return store(key, &variant);
}

bool Preferences::setString(PreferenceKey key, const QString &value)
{
    const QVariant variant(value);
    return store(key, &variant);
}

bool Preferences::setNumber(PreferenceKey key, double value)
{
    const QVariant variant(value);
    return store(key, &variant);
}

bool Preferences::remove(PreferenceKey key)
{
    return store(key, nullptr);
}

bool Preferences::store(PreferenceKey key, const QVariant *value)
{
    // The folder is made private before QSettings first creates its file there (0644).
    if (!PrivateFiles::ensureDirectory(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSettings settings(m_filePath, PreferencesFormat::format());
    if (value)
        settings.setValue(preferenceKeyName(key), *value);
    else
        settings.remove(preferenceKeyName(key));
    settings.sync();
    return settings.status() == QSettings::NoError &&
           PrivateFiles::makePrivateAndDurable(m_filePath);
}
