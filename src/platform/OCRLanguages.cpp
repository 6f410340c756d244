#include "OCRLanguages.h"

#include <QDir>

namespace OCRLanguages {

QStringList select(const QStringList &installed)
{
    // The preferred locales, in order, as Tesseract models: ar-SA and ars-SA (both Arabic),
    // Hebrew (which our users write beside Arabic), en-US, fr-FR, de-DE, es-ES, it-IT, pt-BR,
    // ru-RU, zh-Hans, zh-Hant, ja-JP, ko-KR, tr-TR, nl-NL.
    static const QStringList preferred = {"ara",     "heb", "eng", "fra", "deu",
                                          "spa",     "ita", "por", "rus", "chi_sim",
                                          "chi_tra", "jpn", "kor", "tur", "nld"};
    QStringList selected;
    for (const QString &language : preferred) {
        if (installed.contains(language))
            selected.append(language);
    }
    return selected;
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
