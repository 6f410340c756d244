#pragma once

#include <QLocale>
#include <QStringList>

// The recognition languages, as Tesseract names them.
namespace OCRLanguages {

// The languages recognition uses, in the order they are tried: the preferred languages that are
// among `installed` (Tesseract names such as "eng"), English first; when none of them is, every
// installed model that reads text, in the order given. Empty when there is no such model.
QStringList select(const QStringList &installed);

// The model of the right-to-left script `word` is written in, by its first letter of one: "heb"
// for Hebrew, "ara" for Arabic; empty for any other word.
QString rightToLeftModel(QStringView word);

// The languages whose models lie in the Tesseract data folder `tessdataPath`.
QStringList installed(const QString &tessdataPath);

// The Tesseract data folder: $TESSDATA_PREFIX, else where Debian's packages put the models.
QString dataPath();

// The languages recognition prefers when they are installed, in order.
const QStringList &preferred();

// The preferred language that writes `locale`'s language, or empty when none does.
QString forLocale(const QLocale &locale);

// The Debian package that installs the model of `language` ("chi_sim": tesseract-ocr-chi-sim).
QString packageName(const QString &language);

} // namespace OCRLanguages
