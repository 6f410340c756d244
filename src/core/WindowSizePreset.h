#pragma once

#include <QAnyStringView>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

// The default sizes offered for the notes window.
enum class WindowSizePreset { Small, Medium, Large, ExtraLarge };

inline constexpr std::array allWindowSizePresets{WindowSizePreset::Small, WindowSizePreset::Medium,
                                                 WindowSizePreset::Large,
                                                 WindowSizePreset::ExtraLarge};

// The stored value, also the preset's identifier: "small", "medium", "large", "extraLarge".
QString rawValue(WindowSizePreset preset);
// Shown to the user: "Small", "Medium", "Large", "Extra Large".
QString displayName(WindowSizePreset preset);
// Exact, case-sensitive match against the raw values.
std::optional<WindowSizePreset> windowSizePresetFromRawValue(QAnyStringView raw);
// Width and height in device-independent pixels, from the one table of preset sizes.
QSizeF presetSize(WindowSizePreset preset);
