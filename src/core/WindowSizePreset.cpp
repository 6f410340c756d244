/*
 * Maps each window size preset to its stored name, translated label and size, all read from one
 * table indexed by the enumerator's value.
 */
#include "WindowSizePreset.h"

#include <QCoreApplication>

namespace {

// displayName holds the untranslated source text; QT_TRANSLATE_NOOP marks it for extraction, and
// it is translated only when displayName() is called.
struct PresetInfo {
    const char *rawValue;
    const char *displayName;
    double width;
    double height;
};

// Indexed by the preset's position.
constexpr std::array<PresetInfo, 4> presets{{
    {"small", QT_TRANSLATE_NOOP("WindowSizePreset", "Small"), 320, 220},
    {"medium", QT_TRANSLATE_NOOP("WindowSizePreset", "Medium"), 420, 340},
    {"large", QT_TRANSLATE_NOOP("WindowSizePreset", "Large"), 560, 440},
    {"extraLarge", QT_TRANSLATE_NOOP("WindowSizePreset", "Extra Large"), 720, 560},
}};

const PresetInfo &info(WindowSizePreset preset)
{
    // The cast relies on the table rows following the enumerators' order: Small is row 0 and
    // ExtraLarge is row 3.
    return presets[std::size_t(preset)];
}

} // namespace

QString rawValue(WindowSizePreset preset)
{
    return QString::fromLatin1(info(preset).rawValue);
}

QString displayName(WindowSizePreset preset)
{
    return QCoreApplication::translate("WindowSizePreset", info(preset).displayName);
}

std::optional<WindowSizePreset> windowSizePresetFromRawValue(QAnyStringView raw)
{
    for (const WindowSizePreset preset : allWindowSizePresets) {
        if (QAnyStringView::equal(raw, QLatin1StringView(info(preset).rawValue)))
            return preset;
    }
    return std::nullopt;
}

QSizeF presetSize(WindowSizePreset preset)
{
    return QSizeF(info(preset).width, info(preset).height);
}
