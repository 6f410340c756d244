/*
 * Holds at most one pending run of typed characters. start() opens it, extend() grows or trims it
 * at its end, and foldInto() or discard() closes it. Meanwhile, applied() and length() let readers
 * of that note see the run before it is folded.
 */
#include "TypingRun.h"

bool TypingRun::extend(const QUuid &id, qsizetype position, qsizetype removed, QStringView inserted)
{
    if (!m_run || m_run->id != id)
        return false;
    // end is where the next typed character lands: a run at 10 holding "ab" ends at 12.
    const qsizetype end = m_run->position + m_run->inserted.size();
    if (removed == 0 && position == end) {
        m_run->inserted.append(inserted);
        return true;
    }
    // Backspace may cut back only within the run: on that run, position 11 with removed 1 meets
    // end 12 and chops the "b".
    if (inserted.isEmpty() && removed > 0 && position >= m_run->position &&
        position + removed == end) {
        m_run->inserted.chop(removed);
        return true;
    }
    return false;
}

bool TypingRun::start(const QUuid &id, qsizetype position, qsizetype removed, QStringView inserted)
{
    if (m_run || removed != 0 || inserted.size() > longestKeystroke)
        return false;
    m_run = Run{id, position, inserted.toString()};
    return true;
}

std::optional<QUuid> TypingRun::noteID() const
{
    return m_run ? std::optional(m_run->id) : std::nullopt;
}

qsizetype TypingRun::length(const QUuid &id) const
{
    return m_run && m_run->id == id ? m_run->inserted.size() : 0;
}

QString TypingRun::applied(const QUuid &id, QString text) const
{
    if (m_run && m_run->id == id)
        text.insert(m_run->position, m_run->inserted);
    return text;
}

void TypingRun::foldInto(QString &text)
{
    if (m_run)
        text.insert(m_run->position, m_run->inserted);
    m_run.reset();
}

void TypingRun::discard()
{
    m_run.reset();
}
