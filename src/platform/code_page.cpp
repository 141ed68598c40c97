/*
 * Translates code page 437 bytes to and from UTF-8 in two ways, one for data and one for the
 * screen. Encode and Decode hold the shared loops and are given the function that maps one
 * character, which is all that sets the two ways apart. The same two tables serve both directions:
 * a byte indexes them on the way out, and a character is searched for on the way back. Decoding is
 * all or nothing, so one bad character discards the whole result.
 */
#include "platform/code_page.h"

#include <cstddef>

namespace tax95 {
namespace {

constexpr char32_t kFirstHighCode = 0x80;
constexpr char32_t kDeleteCode = 0x7F;
constexpr char32_t kDeleteGlyph = U'⌂';
// The index is the control code itself, 0 to 31. Position 0 is a blank.
constexpr std::u32string_view kControlGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::u32string_view kHighCharacters =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// A character too many or too few would shift the bytes of those after it, so a wrong length stops
// the build.
static_assert(kControlGlyphs.size() == 32 && kHighCharacters.size() == 128);

char32_t CharacterOf(char byte) {
  // A plain char may be signed: byte 0x82 would then be -126. The cast keeps the index into
  // kHighCharacters within 0 to 127.
  const char32_t code = static_cast<unsigned char>(byte);
  return code < kFirstHighCode ? code : kHighCharacters[code - kFirstHighCode];
}

std::optional<char> ByteOfGlyph(char32_t glyph) {
  // This must come before the glyph search, because a blank is also glyph 0. A blank therefore
  // becomes 32, and a NUL shown on the screen comes back as 32 too.
  if (const std::optional<char> byte = CodePageByte(glyph)) return byte;
  if (glyph == kDeleteGlyph) return static_cast<char>(kDeleteCode);
  const std::size_t index = kControlGlyphs.find(glyph);
  if (index == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(index);
}

// Every character of the code page lies below U+10000, so three bytes are enough.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  if (code < 0x800) {
    // U+00E9 becomes 0xC3 0xA9: its upper bits, 3, go into the lead byte and its lower six, 0x29,
    // into the next.
    out += static_cast<char>(0xC0 | code >> 6);
  } else {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
  }
  out += static_cast<char>(0x80 | (code & 0x3F));
}

// Takes one character of up to three bytes off the front of a text that is not empty.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800};
  const auto lead = static_cast<unsigned char>(text.front());
  // Length 0 marks a lead byte that is refused: a stray continuation byte or the start of a
  // four-byte character.
  const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0b110 ? 2 : lead >> 4 == 0b1110 ? 3 : 0;
  if (length == 0 || length > text.size()) return std::nullopt;
  // The shift binds tighter than the &, so the mask is 0x1F for two bytes and 0x0F for three.
  char32_t code = length == 1 ? lead : lead & 0xFF >> (length + 1);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  // Refuses overlong forms: 0xC0 0x80 would decode to 0, which belongs in one byte.
  if (code < kSmallestOfLength[length]) return std::nullopt;
  text.remove_prefix(length);
  return code;
}

std::string Encode(std::string_view bytes, char32_t (*character_of)(char)) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(utf8, character_of(byte));
  return utf8;
}

std::optional<std::string> Decode(std::string_view utf8, std::optional<char> (*byte_of)(char32_t)) {
  std::string bytes;
  while (!utf8.empty()) {
    const std::optional<char32_t> code = TakeUtf8(utf8);
    const std::optional<char> byte = code ? byte_of(*code) : std::nullopt;
    if (!byte) return std::nullopt;
    bytes += *byte;
  }
  return bytes;
}

}  // namespace

char32_t GlyphOf(char byte) {
  const char32_t code = CharacterOf(byte);
  if (code < kControlGlyphs.size()) return kControlGlyphs[code];
  return code == kDeleteCode ? kDeleteGlyph : code;
}

std::optional<char> CodePageByte(char32_t character) {
  if (character < kFirstHighCode) return static_cast<char>(character);
  const std::size_t index = kHighCharacters.find(character);
  if (index == std::u32string_view::npos) return std::nullopt;
  // U+00E9 stands at index 2, which gives byte 0x82.
  return static_cast<char>(kFirstHighCode + index);
}

std::string ToUtf8(std::string_view bytes) { return Encode(bytes, CharacterOf); }

std::optional<std::string> FromUtf8(std::string_view utf8) { return Decode(utf8, CodePageByte); }

std::string ToDisplayUtf8(std::string_view bytes) { return Encode(bytes, GlyphOf); }

std::optional<std::string> FromDisplayUtf8(std::string_view utf8) {
  return Decode(utf8, ByteOfGlyph);
}

}  // namespace tax95
