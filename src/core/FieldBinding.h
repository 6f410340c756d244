#pragma once

#include "Note.h"
#include "TextBinding.h"

#include <QObject>

#include <functional>

class NotesStore;

// One field (title or text) of one note, bound both ways for the view that edits it. The view
// writes its edits through it and hears through changedElsewhere() only of changes that did not
// come through it; what the view does while it takes the stored value in (applyToView) is not an
// edit, so it is not written back.
class FieldBinding : public QObject {
    Q_OBJECT

public:
    FieldBinding(NotesStore &store, const QUuid &id, NoteField field, QObject *parent = nullptr);

    QString read() const { return m_binding.read(); }
    qsizetype length() const { return m_binding.length(); }
    void write(const QString &value);
    // As TextBinding::replace.
    bool replace(qsizetype position, qsizetype removed, QStringView inserted);

    // Runs `show` with the stored value; edits the view reports meanwhile are dropped.
    void applyToView(const std::function<void(const QString &)> &show);
    // True while applyToView runs.
    bool isApplyingToView() const { return m_applying; }

signals:
    // The field was changed, and not through this binding.
    void changedElsewhere();

private:
    TextBinding m_binding;
    QUuid m_id;
    NoteField m_field;
    bool m_writing = false;
    bool m_applying = false;
};
