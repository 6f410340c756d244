#include "Preferences.h"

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
        QSettings(m_filePath, QSettings::IniFormat).value(preferenceKeyName(key));
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QString> Preferences::string(PreferenceKey key) const
{
    const QVariant value =
        QSettings(m_filePath, QSettings::IniFormat).value(preferenceKeyName(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

double Preferences::number(PreferenceKey key) const
{
    // INI files keep numbers as text, so a stored number reads back as a string.
    bool ok = false;
    const double value =
        QSettings(m_filePath, QSettings::IniFormat).value(preferenceKeyName(key)).toDouble(&ok);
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

namespace {

// The most a value can take in the file: escaping turns a byte into up to four characters and a
// UTF-16 unit into up to eight.
qint64 worstCaseFileBytes(const QVariant *value)
{
    if (!value)
        return 0;
    if (value->typeId() == QMetaType::QByteArray)
        return 4 * value->toByteArray().size();
    if (value->typeId() == QMetaType::QString)
        return 8 * value->toString().size();
    return 64;
}

} // namespace

bool Preferences::store(PreferenceKey key, const QVariant *value)
{
    // The folder is made private before QSettings first creates its file there (0644).
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!PrivateFiles::ensureDirectory(folder))
        return false;
    // QSettings reports success even when the disk fills while it writes, and then leaves a
    // truncated file in place of the good one: a write that might not fit is not started.
    const qint64 needed = QFileInfo(m_filePath).size() + worstCaseFileBytes(value) + 4096;
    if (!PrivateFiles::hasRoomFor(folder, needed))
        return false;
    QSettings settings(m_filePath, QSettings::IniFormat);
    if (value)
        settings.setValue(preferenceKeyName(key), *value);
    else
        settings.remove(preferenceKeyName(key));
    settings.sync();
    return settings.status() == QSettings::NoError &&
           PrivateFiles::makePrivateAndDurable(m_filePath);
}
