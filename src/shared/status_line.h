// The bottom frame line, row 24, where programs put their short messages.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "shared/context.h"

namespace tax95 {

constexpr int kStatusRow = 24;
constexpr int kTickMilliseconds = 55;  // of the PC's clock

// A blinking message between two triangles. It is shown at once, as long work usually follows.
void FlashMsg(Context& ctx, std::string_view message);

// A message in the reverse attribute, trimmed and with one blank at each end. Returns that text.
std::string ShowLine(Context& ctx, std::string_view message);

// Draws the frame line again, over any message.
void FixLine(Context& ctx);

// Waits until the time is up or a key is pressed, and drops the key. The time runs on a clock that
// only goes forward, so a wait across midnight ends like any other.
void Wait4Key(Console& console, int seconds);

enum class Sound { kLow = 0, kWarning = 1 };
void SoundIt(Console& console, Sound sound = Sound::kWarning);

}  // namespace tax95
