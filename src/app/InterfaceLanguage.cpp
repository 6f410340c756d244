#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Where the build puts Velmora's compiled translations among the program's resources.
const QString ownFolder = QStringLiteral(":/i18n");
const QString ownPrefix = QStringLiteral("velmora_");
} // namespace

// Qt reads the desktop's variables in their usual order itself: LANGUAGE's list when it is set,
// else the one of LC_ALL, LC_MESSAGES and LANG that is set first.
QStringList InterfaceLanguage::preferred()
{
    return QLocale::system().uiLanguages();
}

QString InterfaceLanguage::chosen(const QStringList &preferred, const QStringList &available)
{
    for (const QString &name : preferred) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        // "pt-BR" is served by pt_BR, else by pt.
        QString suffix = name;
        suffix.replace(u'-', u'_');
        while (!suffix.isEmpty()) {
            if (available.contains(suffix))
                return suffix;
            const qsizetype cut = suffix.lastIndexOf(u'_');
            suffix.truncate(cut < 0 ? 0 : cut);
        }
    }
    return {};
}

QString InterfaceLanguage::install(QCoreApplication &app)
{
    QStringList available;
    const QStringList files =
        QDir(ownFolder).entryList({ownPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        available.append(file.mid(ownPrefix.size()).chopped(3));
    const QString language = chosen(preferred(), available);
    if (language.isEmpty())
        return {};
    auto *own = new QTranslator(&app);
    if (!own->load(ownPrefix + language, ownFolder)) {
        delete own;
        return {};
    }
    // Qt's own first, so that Velmora's words win where both translate the same context.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    // Qt would mirror its widgets only once the event loop has delivered the change of language,
    // after the first windows were made; Velmora's own translation says it too, so that the
    // mirroring does not hang on Qt's translations being installed.
    if (qobject_cast<QGuiApplication *>(&app)) {
        //: "RTL" in languages written right to left, "LTR" in the others.
        const QString direction =
            QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
        QGuiApplication::setLayoutDirection(direction == u"RTL" ? Qt::RightToLeft
                                                                : Qt::LeftToRight);
    }
    return language;
}
