#pragma once

#include "Note.h"

#include <QAbstractListModel>

// The quick switcher's result list as a model for a list view, which builds only the rows in
// view. It holds the matching notes of the last search and which of them is highlighted.
class QuickSwitcherResults : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        TitleRole = Qt::UserRole,
        PreviewRole,
        ActiveRole,
        TitleDirectionRole,  // Qt::LayoutDirection
        PreviewDirectionRole // Qt::LayoutDirection
    };

    using QAbstractListModel::QAbstractListModel;

    void setNotes(QList<Note> notes, int activeRow);
    void setActiveRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The title a row shows: without space and line breaks at either end, "Untitled" when blank.
    static QString rowTitle(const Note &note);
    // The one-line preview: the text without space and line breaks at either end, each line feed
    // a space; empty when there is no text.
    static QString rowPreview(const Note &note);
    // The title runs the way its first letter of a fixed direction does; a title without one (a
    // date, "Untitled") runs as the note's body does.
    static Qt::LayoutDirection rowTitleDirection(const Note &note);
    // The preview runs as the note's body does in the editor.
    static Qt::LayoutDirection rowPreviewDirection(const Note &note);

private:
    QList<Note> m_notes;
    int m_activeRow = 0;
};
