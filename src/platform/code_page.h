#pragma once

// Texts are code page 437 bytes in memory and on disk. These routines take them to and from UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace tax95 {

// For data: bytes below 128 are themselves, so every text comes back unchanged.
// FromUtf8 gives nothing for malformed UTF-8 or a character that the code page lacks.
std::string ToUtf8(std::string_view bytes);
std::optional<std::string> FromUtf8(std::string_view utf8);

// For the screen: control codes are their glyphs (24 is an up arrow) and NUL is a blank.
std::string ToDisplayUtf8(std::string_view bytes);
std::optional<std::string> FromDisplayUtf8(std::string_view utf8);

// What one byte looks like on the screen.
char32_t GlyphOf(char byte);

// The byte of one typed character.
std::optional<char> CodePageByte(char32_t character);

}  // namespace tax95
