/*
 * Gives each marked client of a transfer its new file stem and asks the user what to do when that
 * name is taken. CheckConflicts goes through the list in order and lets one NameCheck settle each
 * client. The check looks both in the destination and among the names it has already given out, so
 * earlier answers affect later clients. Each answer ends up in the client's choice and mark, and
 * as a letter in the progress file.
 */
#include "prior/conflicts.h"

#include <set>

#include "prior/dialogs.h"
#include "shared/client_file.h"
#include "shared/formatting.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kClientRow = 14;
constexpr int kNameColumn = 19;
constexpr int kNameWidth = 37;
constexpr int kNumberColumn = 57;
constexpr int kComplaintSeconds = 6;

// The keys of the conflict box, and the letters of the progress file.
enum class Action : char {
  kReplaceAll = 'A',
  kReplaceFederal = 'F',
  kReplaceState = 'T',
  kRenumber = 'R',
  kSkip = 'S',
  kEnd = 'E',
};

// A renumbered client gets kAll, as does one without a conflict. Skip and end get it too, but
// their clients lose their marks.
TransferChoice ChoiceOf(Action action) {
  if (action == Action::kReplaceFederal) return TransferChoice::kFederal;
  return action == Action::kReplaceState ? TransferChoice::kState : TransferChoice::kAll;
}

Action ReadAction(Console& console) {
  while (true) {
    const char letter = KeyChar(UpperKey(Key{CodeOf(console.ReadFreshKey())}));
    // The string must list just the values of Action, since a letter that passes is cast without
    // another check.
    if (IsOneOf(letter, "AFTRSE")) return Action{letter};
  }
}

class NameCheck {
 public:
  NameCheck(Context& ctx, TransferScreens& screens, const std::string& destination)
      : ctx_(ctx), screens_(screens), destination_(destination) {}

  Action Settle(ListedClient& client) {
    client.new_stem = StemOf(ClientNumber(client.prior_name));
    const Action action = IsTaken(client) ? ConflictBox(client) : Action::kReplaceAll;
    // A skipped client gives up its name, so a later one may take it without a conflict.
    if (action != Action::kSkip) given_.insert(NewName(client));
    return action;
  }

 private:
  static std::string NewName(const ListedClient& client) { return client.new_stem + client.type(); }

  std::string StemOf(const std::string& number) const {
    // A TaxYear of "95" and the number "123" give "5000123".
    return Right(ctx_.block.TaxYear, 1) + PadLeft(number, kClientNumberWidth, '0');
  }

  // Any file of that number takes it, whatever its return type.
  bool IsTaken(const ListedClient& client) const {
    // Within the transfer the return type counts: "5000123I" and "5000123C" can both be given out,
    // though a file of either type on the disk blocks both.
    return given_.contains(NewName(client)) ||
           ctx_.disk.FileExists(destination_ + client.new_stem + "?.*");
  }

  // A client of this very transfer cannot be replaced: both would be reported, and one be lost.
  Action ConflictBox(ListedClient& client) {
    while (true) {
      ShowConflict(client);
      const Action action = ReadAction(ctx_.console);
      if (action == Action::kRenumber) {
        EnterNewNumber(client);
        // If the new number is taken as well, the box comes up again and shows that number.
        if (!IsTaken(client)) return action;
      } else if (action == Action::kSkip || action == Action::kEnd ||
                 !given_.contains(NewName(client))) {
        return action;
      } else {
        Complain(ctx_, "Another taxpayer in this transfer has that ID", kComplaintSeconds);
      }
    }
  }

  void ShowConflict(const ListedClient& client) {
    Console& console = ctx_.console;
    const int attr = ctx_.block.ReverseAttr;
    SoundIt(console);
    screens_.ShowConflict();
    console.HideCursor();
    console.PrintAt(PadRight(TrimText(client.display_name), kNameWidth), kClientRow, kNameColumn,
                    attr);
    console.PrintAt(PadRight(ClientNumber(client.new_stem), kClientNumberWidth), kClientRow,
                    kNumberColumn, attr);
  }

  // Esc drops the entry only when it fills the field.
  void EnterNewNumber(ListedClient& client) {
    const InputField field{.row = kClientRow,
                           .column = kNumberColumn,
                           .width = kClientNumberWidth,
                           .picture = "U",
                           .allowed = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ "};
    while (true) {
      const EditResult edit =
          EditField(ctx_.console, field, FieldInBox(ctx_.block), ClientNumber(client.new_stem));
      const std::string number = TrimText(edit.text);
      // The old stem stays, and ConflictBox tests it again. With a shorter entry Esc goes on to
      // the checks below like any other key.
      if (edit.key == Key::kEsc && Length(number) == kClientNumberWidth) return;
      // The field accepts blanks, so an entry such as "12 4" gets this far and is refused here.
      if (IsLettersAndDigits(number)) {
        client.new_stem = StemOf(number);
        return;
      }
      Complain(ctx_,
               number.empty() ? "You MUST enter an ID for this taxpayer"
                              : "An ID may hold only letters and digits",
               kComplaintSeconds);
    }
  }

  Context& ctx_;
  TransferScreens& screens_;
  // Joined directly to the stem, so it must already end in a directory separator. The caller's
  // string must outlive this object.
  const std::string& destination_;
  std::set<std::string> given_;  // the names of the clients settled so far
};

}  // namespace

void CheckConflicts(Context& ctx, TransferScreens& screens, const std::string& destination,
                    ClientList& list, File progress) {
  NameCheck check(ctx, screens, destination);
  int row = 0;
  for (ListedClient& client : list.clients) {
    // Unmarked clients count too, so a record's number is the client's place in the list: the
    // third client writes record 3 even if the first two are unmarked.
    ++row;
    if (!client.marked) continue;
    const Action action = check.Settle(client);
    client.choice = ChoiceOf(action);
    if (action == Action::kSkip) client.marked = false;
    // This also unmarks the clients settled earlier. The loop then passes over the rest, which
    // makes the 'E' written below the last record.
    if (action == Action::kEnd) list.MarkAll(false);
    progress.WriteRecord(row, std::string{static_cast<char>(action)});
  }
}

}  // namespace tax95
