#include "TabButton.h"

#include "Alert.h"
#include "NotesStore.h"
#include "SymbolButton.h"
#include "SystemFont.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal titlePoints = 12;
constexpr qreal closePoints = 9;
constexpr int closeFrame = 14;
constexpr qreal horizontalPadding = 10;
constexpr int verticalPadding = 4;
constexpr qreal titleToClose = 6;
constexpr qreal cornerRadius = 6;

QFont titleFont(bool isActive)
{
    return systemFont(titlePoints, isActive ? QFont::DemiBold : QFont::Normal);
}
} // namespace

TabButton::TabButton(NotesStore &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_close(new SymbolButton(SymbolButton::Symbol::XMark, closePoints, true,
                               QSize(closeFrame, closeFrame), this))
{
    setObjectName(QStringLiteral("tab"));
    m_close->setObjectName(QStringLiteral("closeTab"));
    m_close->setSymbolOpacity(0.35);
    connect(m_close, &QAbstractButton::clicked, this, &TabButton::confirmDelete);
}

int TabButton::preferredHeight()
{
    const int line =
        std::max(QFontMetrics(titleFont(false)).height(), QFontMetrics(titleFont(true)).height());
    return std::max(line, closeFrame) + 2 * verticalPadding;
}

void TabButton::bind(const QUuid &id, const QString &title, bool isActive, bool closable)
{
    m_id = id;
    m_title = displayTitle(title);
    // The tab seldom has room for the whole title: its tooltip tells the rest.
    setToolTip(m_title);
    m_isActive = isActive;
    m_close->setSymbolOpacity(isActive ? 0.7 : 0.35);
    m_close->setHidden(!closable);
    arrange();
}

void TabButton::setTitle(const QString &title)
{
    const QString shown = displayTitle(title);
    if (shown == m_title)
        return;
    m_title = shown;
    setToolTip(m_title);
    arrange();
}

void TabButton::setActive(bool isActive)
{
    if (isActive == m_isActive)
        return;
    m_isActive = isActive;
    m_close->setSymbolOpacity(isActive ? 0.7 : 0.35);
    arrange();
}

void TabButton::setClosable(bool closable)
{
    if (closable == !m_close->isHidden())
        return;
    m_close->setHidden(!closable);
    arrange();
}

void TabButton::confirmDelete()
{
    const std::optional<Note> note = m_store.note(m_id);
    if (!note)
        return;
    const QString title = note->title.trimmed();
    const bool blank =
        note->text.trimmed().isEmpty() &&
        (title.isEmpty() || title == QStringLiteral("Untitled") || title == displayTitle({}));
    if (!blank) {
        const Alert::Answer answer = Alert::show(
            window(), {Alert::Style::Warning, tr("Delete this note?"),
                       tr("\"%1\" will be permanently removed.").arg(displayTitle(note->title)),
                       tr("Delete"), tr("Cancel")});
        if (answer != Alert::Answer::Confirmed)
            return;
    }
    m_store.deleteNote(note->id);
}

void TabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor plate = palette().color(QPalette::WindowText);
    plate.setAlphaF(plate.alphaF() * (m_isActive ? 0.12 : 0.04));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(outline, plate);

    painter.setFont(titleFont(m_isActive));
    painter.setPen(palette().color(QPalette::WindowText));
    // The title was elided to fit its rectangle; clipping could only shave its last pixel.
    painter.drawText(m_titleRect,
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     m_elidedTitle);
}

// The press is taken so that the release, which selects, comes to the tab as well.
void TabButton::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void TabButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (m_store.note(m_id))
        m_store.setSelectedID(m_id);
}

void TabButton::resizeEvent(QResizeEvent *)
{
    arrange();
}

// Title and close control form one row, padded and centred in the tab; the title gives way to the
// close control and is elided when the tab is too narrow for it.
void TabButton::arrange()
{
    const QFontMetricsF metrics(titleFont(m_isActive));
    const bool closable = !m_close->isHidden();
    const qreal closeWidth = closable ? titleToClose + closeFrame : 0;
    const qreal room = std::max(0.0, width() - 2 * horizontalPadding - closeWidth);
    m_elidedTitle = metrics.elidedText(m_title, Qt::ElideRight, room);
    const qreal titleWidth = std::min(room, metrics.horizontalAdvance(m_elidedTitle));
    const qreal left = (width() - titleWidth - closeWidth) / 2;
    // In a right-to-left interface the row reads from the right: the close control ends it at
    // the left.
    const bool mirrored = isRightToLeft();
    m_titleRect = QRectF(mirrored ? left + closeWidth : left, 0, titleWidth, height());
    if (closable)
        m_close->move(qRound(mirrored ? left : left + titleWidth + titleToClose),
                      (height() - closeFrame) / 2);
    update();
}
