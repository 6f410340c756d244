/*
 * Converts writing directions to and from their stored texts, creates new notes with a fresh
 * identifier and a translated default title, and works out the title shown for a stored one.
 */
#include "Note.h"

#include <QCoreApplication>

QLatin1StringView storedText(NoteDirection direction)
{
    switch (direction) {
    case NoteDirection::Ltr:
        return QLatin1StringView("ltr");
    case NoteDirection::Rtl:
        return QLatin1StringView("rtl");
    case NoteDirection::Auto:
        break;
    }
    // Auto, and any value outside the enum, are stored as "auto".
    return QLatin1StringView("auto");
}

std::optional<NoteDirection> noteDirectionFromStoredText(QAnyStringView text)
{
    // The three texts differ, so the order of the candidates does not change the result.
    for (auto direction : {NoteDirection::Auto, NoteDirection::Ltr, NoteDirection::Rtl}) {
        if (QAnyStringView::equal(text, storedText(direction)))
            return direction;
    }
    return std::nullopt;
}

Note Note::untitled(const QString &text)
{
    // Each call gets a new random identifier, so two untitled notes never share one.
    return Note{QUuid::createUuid(), QCoreApplication::translate("Note", "Untitled"), text,
                NoteDirection::Auto};
}

QString displayTitle(const QString &title)
{
    const QString trimmed = title.trimmed();
    // Only the shown text changes: a title of spaces and line breaks shows as the translated
    // "Untitled".
    return trimmed.isEmpty() ? QCoreApplication::translate("Note", "Untitled") : trimmed;
}
