#include "OCRLanguages.h"

#include <QDir>

namespace OCRLanguages {

const QStringList &preferred()
{
    // The preferred locales as Tesseract models: en-US, ar-SA and ars-SA (both Arabic), Hebrew
    // (which our users write beside Arabic), fr-FR, de-DE, es-ES, it-IT, pt-BR, ru-RU, zh-Hans,
    // zh-Hant, ja-JP, ko-KR, tr-TR, nl-NL. The first model reads every word, the others only
    // retry the words it reads badly, and the Arabic one reads Latin digits badly but surely
    // ("123" as "3", "5678" as "8"): English goes first, so that digits keep their value.
    static const QStringList languages = {"eng",     "ara", "heb", "fra", "deu",
                                          "spa",     "ita", "por", "rus", "chi_sim",
                                          "chi_tra", "jpn", "kor", "tur", "nld"};
    return languages;
}

QString forLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic:
        return QStringLiteral("ara");
    case QLocale::Hebrew:
        return QStringLiteral("heb");
    case QLocale::English:
        return QStringLiteral("eng");
    case QLocale::French:
        return QStringLiteral("fra");
    case QLocale::German:
        return QStringLiteral("deu");
    case QLocale::Spanish:
        return QStringLiteral("spa");
    case QLocale::Italian:
        return QStringLiteral("ita");
    case QLocale::Portuguese:
        return QStringLiteral("por");
    case QLocale::Russian:
        return QStringLiteral("rus");
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("chi_tra")
                                                                    : QStringLiteral("chi_sim");
    case QLocale::Japanese:
        return QStringLiteral("jpn");
    case QLocale::Korean:
        return QStringLiteral("kor");
    case QLocale::Turkish:
        return QStringLiteral("tur");
    case QLocale::Dutch:
        return QStringLiteral("nld");
    default:
        return {};
    }
}

QString packageName(const QString &language)
{
    return QStringLiteral("tesseract-ocr-") + QString(language).replace(u'_', u'-');
}

QString dataPath()
{
    const QString configured = qEnvironmentVariable("TESSDATA_PREFIX");
    return configured.isEmpty() ? QStringLiteral("/usr/share/tesseract-ocr/5/tessdata")
                                : configured;
}

QStringList select(const QStringList &installed)
{
    // Models that sit beside the languages but read no text with the LSTM engine: orientation and
    // script detection, and the legacy engine's equations.
    static const QStringList notText = {"osd", "equ"};
    QStringList selected;
    for (const QString &language : preferred()) {
        if (installed.contains(language))
            selected.append(language);
    }
    // A system without the usual models (a package installed without its recommended English
    // model, say) still reads with the ones it has.
    if (selected.isEmpty()) {
        for (const QString &language : installed) {
            if (!notText.contains(language))
                selected.append(language);
        }
    }
    return selected;
}

QString rightToLeftModel(QStringView word)
{
    for (const QChar c : word) {
        const ushort u = c.unicode();
        if (u >= 0x05D0 && u <= 0x05EA)
            return QStringLiteral("heb");
        if ((u >= 0x0620 && u <= 0x064A) || (u >= 0x066E && u <= 0x06D3) ||
            (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFC))
            return QStringLiteral("ara");
    }
    return {};
}

QStringList installed(const QString &tessdataPath)
{
    QStringList languages;
    const QStringList models =
        QDir(tessdataPath).entryList({QStringLiteral("*.traineddata")}, QDir::Files, QDir::Name);
    for (const QString &model : models)
        languages.append(model.chopped(int(sizeof(".traineddata") - 1)));
    return languages;
}

} // namespace OCRLanguages
