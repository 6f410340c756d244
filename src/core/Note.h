#pragma once

#include <QAnyStringView>
#include <QString>
#include <QUuid>

#include <optional>

// How a note's body chooses its writing direction.
enum class NoteDirection { Auto, Ltr, Rtl };

// The text each direction is stored as: "auto", "ltr" or "rtl".
QLatin1StringView storedText(NoteDirection direction);

// Exact, case-sensitive match against the stored texts; anything else has no direction.
std::optional<NoteDirection> noteDirectionFromStoredText(QAnyStringView text);

// The single unit of content. Identified by `id` alone; equal when all four fields are.
struct Note {
    QUuid id;
    QString title;
    QString text;
    NoteDirection direction = NoteDirection::Auto;

    // A fresh note as the store and the legacy migration create it.
    static Note untitled(const QString &text = {});

    friend bool operator==(const Note &, const Note &) = default;
};

// A title as the user sees it: without white space and line breaks at either end, or "Untitled"
// when nothing is left.
QString displayTitle(const QString &title);

// Which editable field of a note changed.
enum class NoteField { Title, Text, Direction };
