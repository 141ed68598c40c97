/*
 * Shows the console's screen through curses and turns terminal input into keys. TerminalConsole
 * creates its Terminal at the first Refresh; each peek refreshes the screen, then has Listen add
 * keys to the queue typed_, from which they are peeked, taken or dropped. Terminal sends a screen
 * only when it or the cursor differs from the last one shown. SignalRescue holds the terminal
 * modes from before curses started and restores them if a fatal signal arrives.
 */
#include "platform/terminal_console.h"

#define NCURSES_NOMACROS
// Must stand before curses.h, which then declares the wide-character calls such as get_wch and
// mvadd_wch.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <deque>
#include <iterator>
#include <string>
#include <thread>
#include <utility>

#include "platform/code_page.h"
#include "platform/scripted_console.h"

namespace tax95 {
namespace {

// A terminal sends the parts of one key within this time; a person cannot.
constexpr int kSequenceMilliseconds = 40;
// How long AwaitTypedKey lets one peek last before it checks the input for a hang-up again.
constexpr int kLongWaitMilliseconds = 1000;

// Curses numbers the function keys on through Shift (13 to 24) and Alt (49 to 60).
constexpr int kShiftedF = 12;
constexpr int kAltF = 48;

constexpr std::pair<int, Key> kCursesKeys[] = {
    {KEY_UP, Key::kUp},
    {KEY_DOWN, Key::kDown},
    {KEY_LEFT, Key::kLeft},
    {KEY_RIGHT, Key::kRight},
    {KEY_HOME, Key::kHome},
    {KEY_END, Key::kEnd},
    {KEY_PPAGE, Key::kPgUp},
    {KEY_NPAGE, Key::kPgDn},
    {KEY_IC, Key::kIns},
    {KEY_DC, Key::kDel},
    {KEY_BTAB, Key::kShiftTab},
    {KEY_ENTER, Key::kEnter},
    {KEY_BACKSPACE, Key::kBackspace},
    {KEY_F(kShiftedF + 2), Key::kShiftF2},
};

// What xterm and tmux send, even when TERM names a description that leaves these out.
constexpr std::pair<const char*, int> kCommonSequences[] = {
    {"\033[Z", KEY_BTAB},
    {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},
    {"\033[1~", KEY_HOME},
    {"\033[F", KEY_END},
    {"\033OF", KEY_END},
    {"\033[4~", KEY_END},
    {"\033[1;2Q", KEY_F(kShiftedF + 2)},
    {"\033[1;3P", KEY_F(kAltF + 1)},
    {"\033[1;3Q", KEY_F(kAltF + 2)},
    {"\033[1;3R", KEY_F(kAltF + 3)},
    {"\033[1;3S", KEY_F(kAltF + 4)},
    {"\033[15;3~", KEY_F(kAltF + 5)},
    {"\033[17;3~", KEY_F(kAltF + 6)},
    {"\033[18;3~", KEY_F(kAltF + 7)},
    {"\033[19;3~", KEY_F(kAltF + 8)},
    {"\033[20;3~", KEY_F(kAltF + 9)},
    {"\033[21;3~", KEY_F(kAltF + 10)},
};

// The index is the colour number in a screen attribute, where blue is 1 and red is 4; curses
// numbers them the other way about.
constexpr short kPcColours[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kColourCount = std::size(kPcColours);

// Pair 0 cannot be defined; this numbering makes it grey on black, which it already is.
short PairOf(int foreground, int background) {
  // Grey (7) on black (0) gives 0 + 8 - 1 - 7 = 0, and black on grey gives 56 + 7 = 63, so the
  // pairs fill 0 to 63 without a clash.
  return static_cast<short>(background * kColourCount + kColourCount - 1 - foreground);
}

std::optional<Key> KeyOfCursesKey(int code) {
  for (const auto& [known, key] : kCursesKeys) {
    if (code == known) return key;
  }
  for (int number = 1; number <= kFunctionKeyCount; ++number) {
    if (code == KEY_F(number)) return FunctionKey(number);
    if (code == KEY_F(kAltF + number)) return AltFunctionKey(number);
  }
  return std::nullopt;
}

std::optional<Key> KeyOfCharacter(char32_t character) {
  if (character == '\n') return Key::kEnter;
  // Many terminals send DEL, not BS, for the Backspace key.
  if (character == '\x7F') return Key::kBackspace;
  const std::optional<char> byte = CodePageByte(character);
  if (!byte || *byte == '\0') return std::nullopt;
  return CharKey(*byte);
}

// The key that Esc followed at once by `key` stands for.
std::optional<Key> WithAlt(Key key) {
  // Raising the case first makes Esc with "x" and Esc with "X" the same Alt key.
  const char letter = KeyChar(UpperKey(key));
  if (letter >= 'A' && letter <= 'Z') return AltKey(letter);
  for (int number = 1; number <= kFunctionKeyCount; ++number) {
    if (key == FunctionKey(number)) return AltFunctionKey(number);
  }
  return std::nullopt;
}

// The line-drawing characters need UTF-8, whatever the user's locale says.
void UseUtf8() {
  // Must run before newterm, since curses goes by the locale it finds at its start. Only LC_CTYPE
  // changes, so the formatting of numbers stays as it was.
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool HasHungUp() {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
  // A timeout of 0 makes this a look at the present state, not a wait.
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// While it lives, a fatal signal first puts the terminal back and then takes its former course.
class SignalRescue {
 public:
  SignalRescue() {
    tcgetattr(STDIN_FILENO, &modes_);
    // Set before any handler is installed, because Handle follows this pointer at once.
    active_ = this;
    struct sigaction action {};
    action.sa_handler = Handle;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      sigaction(kSignals[i], nullptr, &former_[i]);
      // A signal that the parent process had ignored, as nohup does with SIGHUP, stays ignored.
      if (former_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
  }
  SignalRescue(const SignalRescue&) = delete;
  SignalRescue& operator=(const SignalRescue&) = delete;
  ~SignalRescue() { Uninstall(); }

  // A handler may not call curses, so what leaves the full screen is looked up beforehand.
  void LearnLeavingSequence() {
    // The strings are known only once newterm has loaded the terminal description. They are joined
    // in this order, so leaving the full screen comes last; a string the terminal lacks is null
    // and is left out.
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
      if (const char* sequence = tigetstr(name)) leaving_sequence_ += sequence;
    }
  }

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV};

  // Uses only system calls that POSIX allows in a handler. The signal is blocked while its handler
  // runs, so the one raised at the end arrives after the return and meets the former action that
  // Uninstall has put back.
  static void Handle(int signal) {
    const std::string& sequence = active_->leaving_sequence_;
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, sequence.data(), sequence.size());
    tcsetattr(STDIN_FILENO, TCSANOW, &active_->modes_);
    active_->Uninstall();
    raise(signal);
  }

  void Uninstall() const {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], &former_[i], nullptr);
  }

  // A signal handler has no other way to its object.
  static inline const SignalRescue* active_ = nullptr;

  termios modes_{};
  std::string leaving_sequence_;
  // Runs parallel to kSignals: entry i is the former action of signal i.
  struct sigaction former_[std::size(kSignals)]{};
};

// Curses, from start to end.
class Terminal {
 public:
  Terminal() {
    UseUtf8();
    // Unlike initscr, which ends the process on failure, newterm returns null and leaves room for
    // an exception.
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) throw TerminalError("unknown terminal type: check TERM");
    rescue_.LearnLeavingSequence();
    if (const std::string fault = Fault(); !fault.empty()) {
      // The destructor does not run for an object whose constructor throws, so curses must be
      // closed here.
      Close();
      throw TerminalError(fault);
    }
    StartKeyboard();
    StartColours();
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal() { Close(); }

  void Show(const ScreenImage& image, Cursor cursor) {
    // After a resize shown_ is empty, so the comparison fails and the whole screen is drawn again.
    if (shown_ == image && shown_cursor_ == cursor) return;
    for (int i = 0; i < std::ssize(image); ++i)
      Draw(image[i], i / kScreenColumns, i % kScreenColumns);
    curs_set(cursor.visible ? 1 : 0);
    // Cursor positions count from 1, those of curses from 0.
    move(cursor.row - 1, cursor.column - 1);
    refresh();
    shown_ = image;
    shown_cursor_ = cursor;
  }

  // Waits for one key press and adds what it means, which may be nothing, to `keys`.
  void Listen(int milliseconds, std::deque<Key>& keys) {
    const std::optional<Key> key = Read(milliseconds);
    if (!key) return;
    // What follows Esc within the time belongs to it: "[" opens a sequence to skip, a letter or
    // function key gives the Alt key, and anything else, such as a digit, gives both keys. A lone
    // Esc is therefore reported only after this wait.
    const std::optional<Key> next = key == Key::kEsc ? Read(kSequenceMilliseconds) : std::nullopt;
    if (!next) {
      keys.push_back(*key);
    } else if (next == CharKey('[')) {
      SkipUnknownSequence();
    } else if (const std::optional<Key> alt = WithAlt(*next)) {
      keys.push_back(*alt);
    } else {
      keys.insert(keys.end(), {*key, *next});
    }
  }

 private:
  static std::string Fault() {
    // "cup" moves the cursor; without it nothing can be drawn in place.
    if (tigetstr("cup") == nullptr) return "this terminal type has no full screen: check TERM";
    if (LINES >= kScreenRows && COLS >= kScreenColumns) return "";
    return "the terminal is " + std::to_string(COLS) + " x " + std::to_string(LINES) +
           "; it must be at least 80 x 25";
  }

  static void StartKeyboard() {
    // Keys arrive without waiting for Enter, yet Ctrl+C still raises its signal, which raw mode
    // would stop.
    cbreak();
    noecho();
    nonl();
    // Makes curses give one code for a whole key sequence, including those defined below.
    keypad(stdscr, true);
    set_escdelay(kSequenceMilliseconds);
    for (const auto& [sequence, code] : kCommonSequences) define_key(sequence, code);
  }

  void StartColours() {
    // The order matters: COLOR_PAIRS has its value only after start_color. A terminal with fewer
    // than 64 pairs is treated as having no colour.
    in_colour_ = has_colors() && start_color() == OK && COLOR_PAIRS >= kColourCount * kColourCount;
    if (!in_colour_) return;
    for (int background = 0; background < kColourCount; ++background) {
      for (int foreground = 0; foreground < kColourCount; ++foreground) {
        const short pair = PairOf(foreground, background);
        if (pair != 0) init_pair(pair, kPcColours[foreground], kPcColours[background]);
      }
    }
  }

  void Close() {
    endwin();
    delscreen(screen_);
  }

  void Draw(Cell cell, int y, int x) const {
    constexpr int kBrightBit = 0x08;
    constexpr int kBlinkBit = 0x80;
    // The attribute 0x1F splits into foreground 7, the bright bit and background 1. Brightness is
    // shown as bold, since the pairs cover only the eight basic colours.
    const int foreground = cell.attr & 7;
    const int background = cell.attr >> 4 & 7;
    attr_t look = A_NORMAL;
    if (cell.attr & kBrightBit) look |= A_BOLD;
    if (cell.attr & kBlinkBit) look |= A_BLINK;
    // Without colour, a background number above the foreground's stands for a highlight: 0x70,
    // black on grey, is shown reversed.
    if (!in_colour_ && background > foreground) look |= A_REVERSE;
    const wchar_t glyph[] = {static_cast<wchar_t>(GlyphOf(cell.character)), L'\0'};
    cchar_t drawn{};
    setcchar(&drawn, glyph, look, in_colour_ ? PairOf(foreground, background) : 0, nullptr);
    mvadd_wch(y, x, &drawn);
  }

  // Gives nothing both when the time runs out and when the input means no key, so callers cannot
  // tell the two apart.
  std::optional<Key> Read(int milliseconds) {
    timeout(milliseconds);
    wint_t code = 0;
    const int kind = get_wch(&code);
    if (kind == ERR) return std::nullopt;
    if (kind == OK) return KeyOfCharacter(code);
    if (code == KEY_RESIZE) {
      // Forgetting the shown image and clearing the window make the next Show repaint everything.
      // The resize itself matches no key.
      shown_.reset();
      clear();
    }
    return KeyOfCursesKey(static_cast<int>(code));
  }

  // A key that nothing here knows must not arrive as Esc and stray characters.
  void SkipUnknownSequence() {
    std::optional<Key> part;
    do {
      part = Read(kSequenceMilliseconds);
    } while (part && *part < CharKey('@'));
  }

  // As a member it is built before the constructor body starts curses, so it saves the untouched
  // modes, and it is destroyed after Close.
  SignalRescue rescue_;
  SCREEN* screen_ = nullptr;
  bool in_colour_ = false;
  std::optional<ScreenImage> shown_;
  Cursor shown_cursor_;
};

class TerminalConsole : public Console {
 public:
  void Refresh() override {
    // If the constructor throws, terminal_ stays empty and the TerminalError goes on to the
    // caller.
    if (!terminal_) terminal_.emplace();
    terminal_->Show(SaveScreen(), cursor());
  }

  void Pause(int milliseconds) override {
    BeginWait();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }

  void Tone(int /*hertz*/, int /*milliseconds*/) override {
    Refresh();
    beep();
  }

 private:
  Key AwaitTypedKey() override {
    while (!PeekTypedKey(kLongWaitMilliseconds)) {
      // Without this check a closed terminal would keep the loop going for good.
      if (HasHungUp()) throw NoKeyError(ScreenText());
    }
    const Key key = typed_.front();
    DropTypedKey();
    return key;
  }

  std::optional<Key> PeekTypedKey(int patience_milliseconds) override {
    using std::chrono::milliseconds, std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + milliseconds(patience_milliseconds);
    milliseconds left(patience_milliseconds);
    // The body runs at least once, so a patience of 0 still looks for a key. Listen can return
    // early without one, after a resize or an unknown key, and then the screen is refreshed and
    // only the time left is waited.
    do {
      Refresh();
      if (typed_.empty()) terminal_->Listen(static_cast<int>(left.count()), typed_);
      if (!typed_.empty()) return typed_.front();
      // Rounded up, because a remainder of 0.4 ms cut to 0 would end the wait too early.
      left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
    } while (left.count() > 0 && !HasHungUp());
    return std::nullopt;
  }

  // Needs a key in the queue, which a successful peek leaves there.
  void DropTypedKey() override { typed_.pop_front(); }

  void DropTypedKeys() override {
    typed_.clear();
    // Discards what curses and the terminal still hold; before curses has started there is nothing
    // for it to work on.
    if (terminal_) flushinp();
  }

  std::optional<Terminal> terminal_;
  std::deque<Key> typed_;
};

}  // namespace

std::unique_ptr<Console> OpenTerminalConsole() {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::make_unique<TerminalConsole>();
  // With no keys set, its first wait for a key throws NoKeyError.
  return std::make_unique<ScriptedConsole>();
}

}  // namespace tax95
