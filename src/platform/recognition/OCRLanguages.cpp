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
    // Models that sit beside the languages but read no text with the LSTM engine: orientation and
    // script detection, and the legacy engine's equations.
    static const QStringList notText = {"osd", "equ"};
    QStringList selected;
    for (const QString &language : preferred) {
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
