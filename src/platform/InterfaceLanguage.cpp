#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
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
    // Picked out by hand: a name filter would compile a regular expression, which costs the
    // resident program half a megabyte of the expression library's pages.
    QStringList available;
    const QString suffix = QStringLiteral(".qm");
    for (const QString &file : QDir(ownFolder).entryList(QDir::Files)) {
        if (file.startsWith(ownPrefix) && file.endsWith(suffix))
            available.append(file.sliced(ownPrefix.size()).chopped(suffix.size()));
    }
    const QString language = chosen(preferred(), available);
    if (language.isEmpty())
        return {};
    // Qt's own first, so that Velmora's words win where both translate the same context. Each
    // is installed on its own: a language still being translated has Qt's words already.
    const auto add = [&app](const QString &file, const QString &folder) {
        auto *translator = new QTranslator(&app);
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    add(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    add(ownPrefix + language, ownFolder);
    return language;
}

Qt::LayoutDirection InterfaceLanguage::direction()
{
    // Qt's own translations say it too, under the same words.
    //: "RTL" in languages written right to left, "LTR" in the others.
    return QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == u"RTL"
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}
