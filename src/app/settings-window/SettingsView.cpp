/*
 * Builds the settings content as a column of section headers and SettingsCards inside a scroll
 * area that scrolls only vertically. Each picker writes its choice to Settings when activated and
 * follows Settings' change signals, and both directions map indices through the same array. The
 * Shortcuts and This Desktop cards rebuild or resize their content in place when their sources
 * signal a change. Labels that are not Primary are kept in m_dimmedTexts. applyTextColours derives
 * their colour from the view's text colour after construction, after each Shortcuts rebuild and on
 * palette changes.
 */
#include "SettingsView.h"

#include "AppIcon.h"
#include "DesktopFacts.h"
#include "DesktopSession.h"
#include "GlobalShortcuts.h"
#include "LinkButton.h"
#include "SegmentedPicker.h"
#include "Settings.h"
#include "SettingsCard.h"
#include "SettingsWindowController.h"
#include "ShortcutRecorder.h"
#include "ShortcutsController.h"
#include "SystemFont.h"
#include "Updater.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <memory>

namespace {

// The page's host and path become the link's text, and the whole URL becomes its tooltip.
const QUrl projectPage(QStringLiteral(VELMORA_HOMEPAGE_URL));
constexpr int iconSize = 44;
constexpr qreal iconCornerRadius = 10;

// Gives the position of `value` in `values`. A value missing from the array gives `count`, one
// past the last index: for a three-value array that is 3.
template <typename Value, std::size_t count>
int indexOf(const std::array<Value, count> &values, Value value)
{
    return int(std::find(values.begin(), values.end(), value) - values.begin());
}

// The names follow the array's order, so segment i of a picker stands for values[i] in indexOf and
// in the activated handlers alike.
template <typename Value, std::size_t count>
QStringList displayNames(const std::array<Value, count> &values)
{
    QStringList names;
    for (const Value value : values)
        names.append(displayName(value));
    return names;
}

} // namespace

SettingsView::SettingsView(Settings &settings, Updater *updater, const QString &appVersion,
                           GlobalShortcuts *shortcuts, DesktopFacts *facts, QWidget *parent)
    : QScrollArea(parent)
    , m_settings(settings)
    , m_sizePicker(new SegmentedPicker(displayNames(allWindowSizePresets)))
    , m_themePicker(new SegmentedPicker(displayNames(allAppThemes)))
{
    setObjectName(QStringLiteral("settingsView"));
    setFrameShape(QFrame::NoFrame);
    // The keyboard goes to the pickers, from the first one on.
    setFocusPolicy(Qt::NoFocus);
    // The content is stretched to the viewport's width and the horizontal bar is hidden, so only
    // height can overflow and wrapped labels wrap at the window's width.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The content fills itself with the window colour, against which the cards' Base colour stands
    // out.
    auto *content = new QWidget;
    content->setBackgroundRole(QPalette::Window);
    content->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    m_sizePicker->setObjectName(QStringLiteral("sizePicker"));
    m_sizePicker->setAccessibleName(tr("Default size"));
    m_sizePicker->setCurrentIndex(indexOf(allWindowSizePresets, settings.defaultWindowSize()));
    // The picker's segments come from the same array, so `index` selects the preset whose name the
    // user picked.
    connect(m_sizePicker, &SegmentedPicker::activated, this, [this](int index) {
        m_settings.setDefaultWindowSize(allWindowSizePresets[std::size_t(index)]);
    });
    // A change made elsewhere, or made by this picker through the setter, comes back here and
    // moves the selection. The connection has the picker as its context and ends with it.
    connect(&settings, &Settings::defaultWindowSizeChanged, m_sizePicker,
            [this](WindowSizePreset preset) {
                m_sizePicker->setCurrentIndex(indexOf(allWindowSizePresets, preset));
            });

    m_themePicker->setObjectName(QStringLiteral("themePicker"));
    m_themePicker->setAccessibleName(tr("Theme"));
    m_themePicker->setCurrentIndex(indexOf(allAppThemes, settings.theme()));
    connect(m_themePicker, &SegmentedPicker::activated, this,
            [this](int index) { m_settings.setTheme(allAppThemes[std::size_t(index)]); });
    connect(&settings, &Settings::themeChanged, m_themePicker, [this](AppTheme theme) {
        m_themePicker->setCurrentIndex(indexOf(allAppThemes, theme));
    });

    // Puts an optional leading layout, then the widgets, into a vertical stack with 10-point
    // spacing. The stack goes into a new SettingsCard appended to the column, and the card takes
    // it as its layout.
    const auto card = [&column](QList<QWidget *> widgets, QLayout *first = nullptr) {
        auto *stack = new QVBoxLayout;
        stack->setSpacing(10);
        if (first)
            stack->addLayout(first);
        for (QWidget *widget : widgets)
            stack->addWidget(widget);
        column->addWidget(new SettingsCard(stack));
    };
    column->addWidget(sectionHeader(tr("Window")));
    card({rowLabel(tr("Default size")), m_sizePicker});
    column->addWidget(sectionHeader(tr("Appearance")));
    card({rowLabel(tr("Theme")), m_themePicker});
    // Without shortcuts or facts, the header and the card are both left out.
    if (shortcuts) {
        column->addWidget(sectionHeader(tr("Shortcuts")));
        card({}, shortcutsCard(settings, *shortcuts));
    }
    if (facts) {
        column->addWidget(sectionHeader(tr("This Desktop")));
        card({}, desktopCard(*facts));
    }
    column->addWidget(sectionHeader(tr("About")));
    QList<QWidget *> below;
    // The update button sits below the About row, 8 points lower, and a click goes straight to the
    // updater.
    if (updater) {
        m_updateButton =
            new LinkButton(SymbolButton::Symbol::CircularArrows, tr("Check for Updates"), 12);
        m_updateButton->setObjectName(QStringLiteral("checkForUpdatesButton"));
        connect(m_updateButton, &LinkButton::clicked, updater, &Updater::checkForUpdates);
        auto *padded = new QWidget;
        auto *padding = new QVBoxLayout(padded);
        padding->setContentsMargins(0, 8, 0, 0);
        padding->addWidget(m_updateButton);
        below.append(padded);
    }
    // The About row leads the card, followed by the padded update button when there is one.
    card(below, aboutRow(appVersion));
    // When the viewport is taller than the cards, the stretch keeps them at the top.
    column->addStretch(1);
    column->addSpacing(16);

    setWidget(content);
    // Runs only after every label has been made, so each dimmed label gets its colour.
    applyTextColours();
}

// With word-wrapped labels, the plain hint's height need not match the window's width. So when the
// content supports height-for-width, it is asked for its height at SettingsWindowController::width
// (380), counting each wrapped line.
QSize SettingsView::sizeHint() const
{
    // Wrapped lines are as many as the window's width makes them.
    const QWidget *content = widget();
    const QSize hint = content->sizeHint();
    return content->hasHeightForWidth()
               ? QSize(hint.width(), content->heightForWidth(SettingsWindowController::width))
               : hint;
}

QLabel *SettingsView::sectionHeader(const QString &title)
{
    // Headers are upper-cased, 10-point, demibold and Secondary, with 20 points above them and 6
    // below.
    QLabel *header = text(title.toUpper(), 10, Emphasis::Secondary, QFont::DemiBold);
    header->setContentsMargins(4, 20, 4, 6);
    return header;
}

QLabel *SettingsView::rowLabel(const QString &label)
{
    QLabel *row = text(label, 13, Emphasis::Primary);
    // Some languages name a command in more words than the row has room for beside its keys.
    row->setWordWrap(true);
    return row;
}

// Every label of the view is made here, using plain text so that characters in a translation or
// version string show as typed. Any label that is not Primary is recorded for applyTextColours.
QLabel *SettingsView::text(const QString &text, qreal points, Emphasis emphasis,
                           QFont::Weight weight)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(points, weight));
    if (emphasis != Emphasis::Primary)
        m_dimmedTexts.append({label, emphasis});
    return label;
}

// Draws the icon into a pixmap at the label's device pixel ratio (88×88 pixels at ratio 2) and
// clips it to a rounded rectangle. The corners stay transparent and the icon stays sharp on dense
// screens.
QLabel *SettingsView::appIcon()
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("appIcon"));
    label->setFixedSize(iconSize, iconSize);
    const qreal ratio = label->devicePixelRatioF();
    QPixmap rounded(QSize(iconSize, iconSize) * ratio);
    rounded.setDevicePixelRatio(ratio);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, iconSize, iconSize), iconCornerRadius, iconCornerRadius);
    painter.setClipPath(clip);
    painter.drawPixmap(QRect(0, 0, iconSize, iconSize),
                       loadedAppIcon().pixmap(QSize(iconSize, iconSize), ratio));
    // The painter is ended before the pixmap goes to the label, so all drawing has landed in it.
    painter.end();
    label->setPixmap(rounded);
    return label;
}

QLayout *SettingsView::aboutRow(const QString &appVersion)
{
    auto *nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    nameLine->addWidget(text(QStringLiteral("Velmora"), 14, Emphasis::Primary, QFont::DemiBold), 0,
                        Qt::AlignVCenter);
    QLabel *version = text(appVersion, 11, Emphasis::Tertiary);
    version->setObjectName(QStringLiteral("appVersion"));
    nameLine->addWidget(version, 0, Qt::AlignVCenter);
    nameLine->addStretch(1);

    // A link with no symbol, showing host and path without the scheme.
    auto *link = new LinkButton(std::nullopt, projectPage.host() + projectPage.path(), 12);
    link->setObjectName(QStringLiteral("projectLink"));
    link->setToolTip(projectPage.toString());
    // The lambda captures nothing, because projectPage has namespace scope.
    connect(link, &LinkButton::clicked, this, [] { QDesktopServices::openUrl(projectPage); });

    auto *lines = new QVBoxLayout;
    lines->setSpacing(3);
    lines->addLayout(nameLine);
    lines->addWidget(text(tr("Made by the Velmora developers"), 12, Emphasis::Secondary));
    lines->addWidget(link, 0, Qt::AlignLeft);
    lines->addWidget(text(tr("\u00A9 2026 The Velmora developers"), 11, Emphasis::Tertiary));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(14);
    row->addWidget(appIcon(), 0, Qt::AlignVCenter);
    row->addLayout(lines, 1);
    return row;
}

// The card follows the way to bind keys: a portal that starts or ends while the window is open
// brings the recorders or takes them away.
QLayout *SettingsView::shortcutsCard(Settings &settings, GlobalShortcuts &shortcuts)
{
    auto *holder = new QVBoxLayout;
    holder->setContentsMargins(0, 0, 0, 0);
    // Rebuilds only when the kind of content must change. Recorders belong exactly when the path
    // is not None, so with content present, `m_recorders.isEmpty() == none` means the card already
    // matches: for example, path None with no recorders returns here.
    const auto build = [this, holder, &settings, &shortcuts] {
        const bool none = shortcuts.path() == GlobalShortcuts::Path::None;
        if (holder->count() > 0 && m_recorders.isEmpty() == none)
            return;
        // takeAt gives null on the first build, when the holder is empty. The unique_ptr frees
        // only the layout item, and the widget is released separately.
        if (const std::unique_ptr<QLayoutItem> shown{holder->takeAt(0)}) {
            // Not at once: its recorder may be what sent the signal being handled.
            shown->widget()->hide();
            shown->widget()->deleteLater();
        }
        // Cleared before the new content is built, so recorder() and shortcutStatus() never hand
        // out the replaced widgets.
        m_recorders.clear();
        m_shortcutStatuses.clear();
        auto *content = new QWidget;
        // keyRecorders gets `content` as owner, so its controller goes with this content when a
        // later rebuild deletes it.
        QLayout *layout = none ? commandsToBind() : keyRecorders(settings, shortcuts, content);
        layout->setContentsMargins(0, 0, 0, 0);
        content->setLayout(layout);
        holder->addWidget(content);
        // Labels of the replaced content live until deleteLater runs, so they stay in
        // m_dimmedTexts until a later call finds their pointers null.
        applyTextColours();
    };
    build();
    connect(&shortcuts, &GlobalShortcuts::bindingsChanged, this, build);
    return holder;
}

QLayout *SettingsView::commandsToBind()
{
    // Nothing here could bind a key: the card says where the user can.
    QStringList commands;
    // Makes one line per action: "<title>: velmora" for Toggle, and "<title>: velmora --<word>"
    // for each other action.
    for (const LaunchAction action : allLaunchActions) {
        const QByteArray word = launchActionWord(action);
        commands.append(QStringLiteral("%1: velmora%2")
                            .arg(launchActionTitle(action),
                                 action == LaunchAction::Toggle
                                     ? QString()
                                     : QStringLiteral(" --") + QString::fromLatin1(word)));
    }
    auto *stack = new QVBoxLayout;
    stack->setSpacing(6);
    QLabel *intro = text(tr("This desktop lets no program bind keys of its own. "
                            "Bind these commands in its keyboard settings:"),
                         12, Emphasis::Primary);
    intro->setObjectName(QStringLiteral("noGlobalShortcuts"));
    intro->setWordWrap(true);
    stack->addWidget(intro);
    QLabel *list = text(commands.join(u'\n'), 12, Emphasis::Secondary);
    // Selectable so the user can copy the commands into the desktop's settings.
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stack->addWidget(list);
    // An empty place means no known location for this desktop, so the text points to the README
    // instead.
    const QString desktop = DesktopSession::desktopName();
    const QString place = DesktopSession::customShortcutsPlace(desktop);
    QLabel *where =
        text(place.isEmpty() ? tr("The README's “Command line and global shortcuts” "
                                  "tells where, desktop by desktop.")
                             : tr("In %1: %2, a command above, then its keys.").arg(desktop, place),
             11, Emphasis::Secondary);
    where->setObjectName(QStringLiteral("customShortcutsPlace"));
    where->setWordWrap(true);
    stack->addWidget(where);
    return stack;
}

QLayout *SettingsView::keyRecorders(Settings &settings, GlobalShortcuts &shortcuts, QWidget *owner)
{
    // Each action takes two rows: its label, which stretches, beside the recorder, then its status
    // across both columns. The third action's label therefore sits on row 4 and its status on row
    // 5.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    QList<ShortcutsController::Row> rows;
    int line = 0;
    for (const LaunchAction action : allLaunchActions) {
        const QString word = QString::fromLatin1(launchActionWord(action));
        auto *recorder = new ShortcutRecorder;
        recorder->setObjectName(QStringLiteral("shortcutRecorder-") + word);
        recorder->setAccessibleName(launchActionTitle(action));
        QLabel *status = text(QString(), 11, Emphasis::Secondary);
        status->setObjectName(QStringLiteral("shortcutStatus-") + word);
        status->setWordWrap(true);
        grid->addWidget(rowLabel(launchActionTitle(action)), line, 0, Qt::AlignVCenter);
        grid->addWidget(recorder, line, 1);
        grid->addWidget(status, line + 1, 0, 1, 2);
        line += 2;
        m_recorders.insert(action, recorder);
        m_shortcutStatuses.insert(action, status);
        rows.append({action, recorder, status});
    }
    // The controller is not stored: `owner` is its parent and keeps it.
    new ShortcutsController(settings, shortcuts, rows, owner);
    return grid;
}

// The lines `velmora --check-desktop` prints, so that what a user reads here and what they paste
// from a terminal into a question are the same words.
QLayout *SettingsView::desktopCard(DesktopFacts &facts)
{
    auto *stack = new QVBoxLayout;
    stack->setSpacing(6);
    // Reuses the existing labels, trimming or extending the stack to the item count before setting
    // each text, so a change in facts alters only as many lines as it must.
    const auto show = [this, stack, &facts] {
        const QList<DesktopCheck::Item> items = DesktopCheck::items(facts.facts());
        // One line each; a line more or less when the session bus comes or goes.
        while (stack->count() > items.size()) {
            // Lines are removed from the end. The stack holds only labels, so each item has a
            // widget to delete.
            const std::unique_ptr<QLayoutItem> line(stack->takeAt(stack->count() - 1));
            // These labels are Primary, so they were never added to m_dimmedTexts.
            delete line->widget();
        }
        while (stack->count() < items.size()) {
            QLabel *fact = text(QString(), 12, Emphasis::Primary);
            fact->setObjectName(QStringLiteral("desktopFact"));
            fact->setWordWrap(true);
            fact->setTextInteractionFlags(Qt::TextSelectableByMouse);
            stack->addWidget(fact);
        }
        // The cast holds because the loop above adds only QLabels to this stack.
        for (int i = 0; i < items.size(); ++i)
            static_cast<QLabel *>(stack->itemAt(i)->widget())
                ->setText(DesktopCheck::line(items[i]));
    };
    show();
    connect(&facts, &DesktopFacts::changed, this, show);
    return stack;
}

// The dimmed colours are set explicitly on each label and derived from this palette's text colour,
// so a palette change such as a theme switch needs them recomputed.
void SettingsView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        applyTextColours();
    QScrollArea::changeEvent(event);
}

void SettingsView::applyTextColours()
{
    // Drops the entries whose labels have been deleted, which QPointer reports as null.
    m_dimmedTexts.removeIf([](const auto &dimmed) { return dimmed.first.isNull(); });
    for (const auto &[label, emphasis] : std::as_const(m_dimmedTexts)) {
        QColor colour = palette().color(QPalette::WindowText);
        // Secondary text is drawn at 60% of the text colour's opacity and Tertiary at 40%. With
        // black text, Secondary is black at alpha 0.6.
        colour.setAlphaF(emphasis == Emphasis::Secondary ? 0.6 : 0.4);
        // Starts from the label's own palette, so only its WindowText changes.
        QPalette dimmed = label->palette();
        dimmed.setColor(QPalette::WindowText, colour);
        label->setPalette(dimmed);
    }
}
