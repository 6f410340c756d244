#pragma once

// The camera shutter sound of the desktop's sound theme, played when a region of the screen is
// captured.
namespace ShutterSound {

// Starts the sound and returns without waiting for it; the system beep when it cannot be played
// (no sound library, no sound device, no such sound in the theme).
void play();

} // namespace ShutterSound
