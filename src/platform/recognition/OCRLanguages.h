#pragma once

#include <QStringList>

// The recognition languages, as Tesseract names them.
namespace OCRLanguages {

// The languages recognition uses, in the order they are tried: the preferred languages that are
// among `installed` (Tesseract names such as "eng"), Arabic first; when none of them is, every
// installed model that reads text, in the order given. Empty when there is no such model.
QStringList select(const QStringList &installed);

// The languages whose models lie in the Tesseract data folder `tessdataPath`.
QStringList installed(const QString &tessdataPath);

} // namespace OCRLanguages
