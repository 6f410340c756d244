#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the interface: the first of the user's languages, in the desktop's order
// (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), that Velmora speaks. English, the language the
// program is written in, needs no translation: met first, it is the answer.
namespace InterfaceLanguage {

// The user's languages in order of preference, as BCP 47 names ("he-IL", "ar").
QStringList preferred();

// The first of `preferred` that one of `available` (file suffixes such as "he" or "pt_BR")
// serves, as that suffix; empty for English or when none does.
QString chosen(const QStringList &preferred, const QStringList &available);

// Installs into `app` the translations of the chosen language: Velmora's own, carried in the
// program, and Qt's for its own dialogs, standard buttons and the text fields' menus, where
// Qt's translations are installed. Returns the language installed, empty for none.
QString install(QCoreApplication &app);

// The direction the installed translations are written in: right to left for Hebrew and Arabic.
Qt::LayoutDirection direction();

} // namespace InterfaceLanguage
