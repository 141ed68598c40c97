/*
 * Tests diagnostic rules on both sides of their limits, with rows and returns written as short
 * texts. ParseRow turns the first kind of text into a DiagnosticDefinition, and Sketch turns the
 * second into changes to a return before it asks RuleFires. A Sketch keeps its changes from one
 * call to the next, so the silencing text of an edge is applied on top of the firing one. A second
 * test takes rows that stay silent, fire or raise a subscript error without any change to the
 * return.
 */
#include "diagnostics/rules.h"

#include <sstream>

#include "platform/number_text.h"
#include "shared/form_selection.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

// Reads the number that begins at the first digit, whatever stands before it: "#2" gives 2,
// "id=16" gives 16 and "interest63" gives 63.
int NumberIn(const std::string& word) {
  // A word without digits, such as "status", makes the search return npos. Capping that at the
  // word's size yields an empty text, where substr would otherwise throw.
  return WholeOf(word.substr(std::min(word.find_first_of("0123456789"), word.size())));
}

// A row is its rule and any of: fields ("C1"), "#count", "$amount number" and "id=16".
DiagnosticDefinition ParseRow(const std::string& text) {
  // The id stays 999 unless the row names one. Rows do so where one rule is tried under several
  // ids, as rule 43 is with 170 and 173. The members not named here start at their defaults, and
  // the "$" branch below needs n1 to start at 0.
  DiagnosticDefinition row{.id = 999};
  std::istringstream words(text);
  // The rule number has no mark of its own, so it must be read before the loop sorts the remaining
  // words by their first character.
  words >> row.rule;
  // Fields go into the row in the order they are written, so "6 C1 A1 C2" differs from "6 A1 C1
  // C2". A row must not name more fields than the array holds, since the iterator is not compared
  // with its end.
  auto field = row.fields.begin();
  for (std::string word; words >> word;) {
    const int number = NumberIn(word);
    // The first "$" word goes to n1 and the next to n2, with 0 in n1 meaning that it is still
    // free. "72 $8 $9" therefore gives n1 = 8 and n2 = 9, while "35 A1 $9" sets n1 alone.
    if (word[0] == '#') {
      row.count = number;
    } else if (word[0] == '$') {
      (row.n1 == 0 ? row.n1 : row.n2) = number;
    } else if (word[0] == 'i') {
      // The lower-case "i" of "id=" cannot be taken for a field, because fields are written with a
      // capital letter.
      row.id = number;
    } else {
      *field++ = {word[0], number};
    }
  }
  return row;
}

// A return is words of "C1=text", "$31=amount", "status=2", "age1=70", "form:D=+" (ticked) or "=-",
// "issuer=P", "setup81=Y", and "sale36=text" or "interest21=text" or "dividend21=text" (from that
// offset).
class Sketch : public TestReturn {
 public:
  // The rules are handed item records on every call, so they start out as empty ones and not as
  // missing ones.
  Sketch() { items_ = {ItemRecord(), ItemRecord(), ItemRecord()}; }

  // Applies the changes from left to right and then evaluates the row. Nothing is undone
  // afterwards, and an empty text evaluates the return as it stands.
  bool Fires(const std::string& row, const std::string& changes) {
    // Words are split at white space, so a value cannot contain a blank.
    std::istringstream words(changes);
    for (std::string word; words >> word;) {
      // The split is at the first "=". "form:D=+" becomes "form:D" and "+", and "C103=" becomes
      // "C103" with an empty text, which is how an edge clears a cell set earlier.
      Change(word.substr(0, word.find('=')), word.substr(word.find('=') + 1));
    }
    return RuleFires(ParseRow(row), block, items_);
  }

 private:
  // Carries out one "name=text" word. The prefix of the name picks the part of the return to
  // change, and the number in the name picks the element or offset within it.
  void Change(const std::string& name, const std::string& text) {
    const int number = NumberIn(name);
    // An item field is as wide as the text given for it: "interest71=Elm" writes three characters
    // from offset 71. The width is kept at 1 or more even when the text is empty, and it is worked
    // out for every word though just the item branches use it.
    const RecordField field{number, std::max(Length(text), 1)};
    if (name[0] == '$') block.Amounts(number) = AmountOf(text);
    if (name == "status") block.FilingStatus = WholeOf(text);
    // "age1" and "age2" set elements 1 and 2 of ReturnOptions, so an edge on a joint return can
    // change one of them and leave the other, as "age2=64" does after "age1=65 age2=65".
    if (name.starts_with("age")) block.ReturnOptions(number) = WholeOf(text);
    if (name.starts_with("setup")) block.SetupFields.Set(number, text);
    // The code starts after the five characters of "form:", so codes with letters or a dash such
    // as "B-1" pass through whole. Any text other than "+" unticks the form.
    if (name.starts_with("form:")) Select(name.substr(5), text == "+");
    // FieldBuf is dimensioned anew each time, so a later issuer takes the place of an earlier one,
    // as in the edge that goes from P to S.
    if (name == "issuer") block.FieldBuf.Dimension(0, 1, text);
    if (name.starts_with("sale")) items_.sale.Set(field, text);
    if (name.starts_with("interest")) items_.interest.Set(field, text);
    if (name.starts_with("dividend")) items_.dividend.Set(field, text);
    if (IsArrayLetter(name[0])) Set({{name, text}});
  }

  // Sets the tick of one form, giving it a row in FormSelect first if it has none.
  void Select(const std::string& form, bool ticked) {
    // Rows are counted from 1. The search stops at the form's own row or at the first row number
    // that FormSelect does not have.
    int row = 1;
    while (block.FormSelect.Has(row) && FormCodeOf(block.FormSelect(row)) != form) ++row;
    // Relies on Tick putting the new form in the row where the search stopped, because the next
    // statement uses that same number.
    if (!block.FormSelect.Has(row)) Tick(form);
    // The flag is written in both directions. "form:4225=-" on a new return thus leaves a form
    // that is listed but not ticked, which is a different state from a form that is not listed.
    block.FormSelect(row).SelectFlag = std::string(1, ticked ? kCheckMark : ' ');
  }

  // Lives as long as the Sketch, so item fields set by the firing text are still there for the
  // silencing one.
  CurrentItems items_;
};

// Each rule at its edge: a return on which it fires, and the small change that silences it.
struct Edge {
  // The row is in the notation of ParseRow and the other two texts in that of Sketch. For rule 56
  // the return with status 3 fires at $31=83851 and falls silent at 83850, so the limit itself is
  // still allowed.
  const char *row, *fires, *silenced_by;
};
// A rule with several conditions has several entries, as 156 has for different statuses and ages.
// The silencing text may set more than one thing: for rule 34 it empties C103 and fills C104, C426
// and C3. Amounts are often set close to the point of rounding: for rule 114, 5 + 6 against 10
// fires, but 5 + 5.4 does not.
constexpr Edge kEdges[] = {
    {"1", "C1=010150", "C2=010150"},
    {"3 C1 C2", "status=2 C2=010196", "status=1"},
    {"4", "status=2 A6=Y A9=Y", "A12=N"},
    {"5 A1", "setup81=Y", "A1=1"},
    {"6 C1 A1 C2", "C1=6 A1=Y C2=5.9", "A1=N"},
    {"7 C1 A1 C2", "status=2 C1=6 A1=Y C2=5", "C2=6"},
    {"8", "F3=Pat C148=100", "D50=1"},
    {"9 A1 #3", "A5=1", "A5=2 A4=1 A7=1"},
    {"10 C1 A1 C2 A2", "status=2 C2=5", "A531=Y"},
    {"11 E4 A1 D12 #2", "E5=Al D13=x", "D14=1"},
    {"12 A1 B1 C10 #2", "A1=Y B3=8 C18=5 C19=5", "B3=9"},
    {"13 A1 C1", "A184=7 A185=N C90=1", "C91=1"},
    {"14 A1 $9", "A1=Y", "$9=.01"},
    {"15", "C140=5", "A146=N"},
    {"16 A1 id=16", "A946=C A947=Y A948=Y A949=Y", "A950=N"},
    {"17 A7 D51 E1 B1", "status=2 A12=Y D92=x E53=x B204=x", "D70=x"},
    {"18 A1 A2", "A1=N A2=Y", "A2=1"},
    {"19 A1 A2 C1 B10 #2 id=19", "C1=1 C10=1", "C11=1"},
    {"20 A1 A2 A3 #2", "C394=1 A2=x A3=x", "A1=x"},
    {"21 A1 A2", "A2=Y C393=1", "C392=1"},
    {"23 A1 A2 id=219", "A1=Y A2=N", "A2=Y"},
    {"24 C1 C2", "C1=063094 C2=070196", "C2=063096"},
    {"25 A1 C1 C2 $9 id=30", "$9=1 status=2 C1=010160 C2=010140", "C2=010141"},
    {"26 A1 A2 A3 A4 id=94", "A3=x", "A4=x"},
    {"27 A1 A2 id=27", "A1=I", "A1=Y"},
    {"27 A1 A2 C1 #2 id=89", "A1=N A2=x C1=1", "C2=1"},
    {"28", "A477=S A478=* $1472=1", "A474=*"},
    {"31 C1 A1", "C1=0", "A1=N"},
    {"32 A1 A2 C1 C2", "A1=Y A2=S status=2", "status=1"},
    {"33 A1 C1 C2 A2", "A1=Y A2=J C2=010130", "status=2"},
    {"34 C1 #2", "C103=1", "C103= C104=1 C426=1 C3=1"},
    {"35 A1 $9", "$9=-1", "A1=N"},
    {"37 C1 C20 #2 $9 id=37", "$9=1 C417=1 C1=5 C6=5 C23=5", "C20=5"},
    {"39 C1", "C1=123195", "C1=010196"},
    {"40 A1 C1 #2", "A2=x C1=.4 C2=.4", "C2=.6"},
    {"42", "status=3 form:2441=+", "status=4"},
    {"43 C1 A1 #2 id=170", "status=2 C6=1", "A5=T"},
    {"43 C1 A1 #2 id=173", "C2=1", "A6=T"},
    {"44 A1 A2 A3", "A1=Y A3=T", "A3=S"},
    {"46 A1 D1 E1 C1 #1", "A1=P D1=x E1=x C1=1 C2=1", "G39=x"},
    {"47 A1", "form:2555=+", "A1=N"},
    {"48 A1 C1 D1", "A1=x status=2 A260=S C1=1", "C144=1"},
    {"50 C1", "C1=5 form:3468=+", "form:3468=-"},
    {"53 B1", "B1=3800", "B1=38000"},
    {"54 $9", "C2433=041595 $9=49.99", "C2433=041596"},
    {"55", "C128=900", "$20=1"},
    {"56", "status=3 $31=83851", "$31=83850"},
    {"57 C1 A1", "C1=123130", "C1=010131"},
    {"59 C1 A1 #2 id=68", "C3=1", "A4=x"},
    {"59 C1 A1 id=59", "C93=1", "B64=x"},
    {"61 A1 C1 A2 D1", "A2=x D42=1 D46=1", "D45=1"},
    {"62 #2", "B120=5 C594=010186", "B120=10"},
    {"63 A1 B1 C1 D1 #1", "A1=x", "form:4225=-"},
    {"72 $8 $9", "$8=200001", "$8=200000 $9=17500"},
    {"73 A1 $8 $9", "A1=3 $9=17501", "$9=17500 $8=200000"},
    {"74", "A1154=P C2717=060195 C2773=060295", "A1154=B"},
    {"75", "A1154=B F36=Van C2834=010190 C2835=9", "C2837=9"},
    {"78", "A1154=B F26=Van", "A1165=I"},
    {"81 A1 C969 #2", "C968=1 C971=1 C1340=0", "C1340=1"},
    {"83 A1 C1 #2 $9", "$9=-1 C3=1", "C2=0"},
    {"85 C1 A1", "C1=0", "A1=N"},
    {"86 $222", "$222=-1", "C2035=0"},
    {"88 C1", "form:4868=+", "form:4868=-"},
    {"90 A1 C1 A2 C2", "status=2 A2=2 C2=010146", "C2=010145"},
    {"91", "form:4972=+ A400=N A401=N A402=N A403=N", "A402=Y"},
    {"92 A1 C1 A2 C2", "form:4972=+ C2=1", "A2=Y"},
    {"93 C1 $10", "$10=1 C1=123135", "C1=010136"},
    {"95 A1 A2 A3 A4", "A1=x A3=x A4=x", "A4="},
    {"96 C1 A1 C2 A2", "C1109=1", "A395=Y"},
    {"97 $10 $11", "form:5329=+", "$11=1"},
    {"102 C1", "C1149=1 C1148=1 C1129=1", "C1149="},
    {"103", "A158=Y $1428=-1", "$1428=0"},
    {"110 C1 C2", "C2=501 form:8283=-", "form:8283=+"},
    {"111 C1 A1", "A1=Y C1=010180", "C1=010181"},
    {"112", "C1289=010182 C1297=1", "C1289=010282"},
    {"113 id=113", "D231=Al $1555=500", "$1555=501"},
    {"113 id=115", "D227=Al $1523=5000", "$1523=4999"},
    {"114 C1 C2 C3 #9", "C37=10 C38=5 C39=6", "C39=5.4"},
    {"116 E4 C4 D12 B7 #2", "D15=Son", "B6=1"},
    {"117 E4 C4 D12 B7 #2", "B5=1", "B8=12"},
    {"118 E4 #15", "B4=1 B6=1 E4=Al", "E18=Bo"},
    {"119 E4 C4 #2", "E5=Al C4=1", "C5=1"},
    {"120 C4 D12 #2", "C5=123194", "C5=010195"},
    {"123", "C18=010196", "C18=123195"},
    {"125 C1 $8 $9", "C1=010182 $8=600 $9=601", "C1=123181"},
    {"126 E4 B7 #1", "status=5 B4=1 E4=Al B7=11", "B7=12"},
    {"128 A1 A2 A3", "status=4 A1=x A3=x", "A2=x"},
    {"129 A1 A2 A3 A4", "status=4 A1=x", "A4=x"},
    {"130", "B194=1 B186=-1", "B194=0"},
    {"131 id=180", "A521=3 $3594=250 $3595=250", "A521=2"},
    {"132 A1 C1 $9", "A1=Y C1=5 $9=4.99", "$9=5"},
    {"134 C1 A1 C2 A2", "status=2 C2=5", "status=3"},
    // 70 1/2 years of 365 days, and 16 leap days, are 25,748.5 days.
    {"140", "C2=070225 $24=2000", "C2=070325"},
    {"141 C1 $9", "C1=0", "$9=-1"},
    {"145 D1 G1 B1 G2", "status=2 D1=a D2=a D4=a G1=a B1=a G2=a D8=a", "D5=a"},
    {"146 C1 C2", "status=2 C1=1", "status=3"},
    {"148 A1", "status=3 A156=Y A157=Y A158=Y", "A159=N"},
    {"149 A1 id=150", "status=3 A1=N", "A1="},
    {"152 A1 A2 A3 A4", "status=4 A4=x", "A3=x"},
    {"153 B2", "status=5", "status=4"},
    {"154 B2", "status=5", "B2=94"},
    {"155 A1 A2", "status=2 A2=Y", "status=3"},
    {"156", "$22=6399", "$81=1"},
    {"156", "status=3 $22=2499 $81=1", "$22=2500"},
    {"156", "status=2 age1=65 age2=65 $22=13049", "age2=64"},
    {"156", "status=2 $22=1", "age2=65"},
    {"158 C1 A1 #2", "status=2 C6=9 A6=T", "A5=S"},
    {"159 A473 #2", "A477=S", "form:IRA=-"},
    {"160 C1311 #2", "C1316=9", "A478=*"},
    {"161 C1311 #1 id=161", "C1311=9 C1312=10", "C1312=9.4"},
    {"162", "A976=Y C1311=5 C1313=3 C1315=3", "C1311=6"},
    {"163 A473 #1 id=163", "A474=* form:8606=-", "status=2"},
    {"165 A473 C1311 #2 $9 id=166", "$9=1 A477=S A478=I C1316=1", "A477=T"},
    {"167 A473 C1 #1 id=167", "A473=T A474=P C1=010136", "C1=123135"},
    {"171 C1 B1 #2", "C6=9 B1=5 B5=5", "C1=1"},
    {"172 C1 C3 B1 #2", "C6=4 C8=1 C9=1 C10=1 B5=1 B6=1", "C6=5"},
    {"174 B222 #2", "B226=250 B227=15", "B227=16"},
    {"175 C2588 B224 #2", "C2593=1000 B228=14", "B228=15"},
    {"176 B222 B223 #1", "B222=1008 B223=63", "B223=61"},
    {"178 C1 C2 #2", "C1=9 C2=5 C7=5", "C6=1"},
    {"179 C1 B1 #2", "C6=9 B6=1", "B5=1"},
    {"181 B1 B2", "B2=ca", "B1=PR B2=CA B3=XX"},
    {"181 B1 B1", "B1=GU", "B1=DC"},
    {"182 C1 D324", "C2431=5 D324=x", "D325=1"},
    {"184 A1 F1 C1 #2", "A1=Y C2=5", "F2=Tax"},
    {"185", "C1583=5", "F101=Tax"},
    {"186 A1 D1 C1", "A1=Y D1=x C1=1", "C2=1"},
    {"191 C1 $9", "C1=2 $9=1", "$9=0"},
    {"193 A1 A2 A3 id=193", "A3=N", "A3=Y"},
    {"193 A1 A2 id=214", "A1=Y A2=Y", "A2=N"},
    {"195", "A592=Y $39=4000 $38=3900", "$39=3900"},
    {"196 A1 $9", "A1=I status=4 $9=5249", "status=1"},
    {"198 C1", "C1=5 form:4952=+", "form:4952=-"},
    {"199 C1 C2", "C1=250 C2=251", "C2=250"},
    {"200 C1 $10", "C1=51 $10=100", "C1=50"},
    {"201 A1 $9 id=250", "form:E=+ $9=-1", "$9=0"},
    {"201 A1 A2 id=244", "form:E=+", "A2=N"},
    {"202 id=202", "interest63=40", "interest21=Bank"},
    {"202 id=204", "dividend21=Fund", "form:B-1=-"},
    {"204", "status=2 interest21=Bank interest63=4", "interest61=J"},
    {"205 C1", "status=3 C1=5", "status=2"},
    {"206", "interest21=Bank interest63=4 interest61=J", "interest62=S"},
    {"207", "interest62=S interest71=Elm", "interest105=1"},
    {"209", "status=2 dividend21=Fund", "dividend58=T"},
    {"213 A1 F1 C1 #2", "A1=Y F2=Tax", "A1=N"},
    {"216 A1 A2", "A1=J A2=Y", "A1=T"},
    {"224 A1 D1 C1 #2", "A1=Y D1=x D2=x C1=1", "C2=1"},
    {"225 B1 B2 D1 E1 #2", "A1=1 C2=0 E2=x", "C2=5"},
    {"228 A1 F1 C1 #2", "A1=Y F1=Tax F3=Fee", "C1=5"},
    {"229", "sale48=100", "sale55=50"},
    {"230", "sale36=060295 sale42=060195", "sale36=VAR"},
    {"231 id=231", "sale36=010196", "sale36=010195 sale42=010194"},
    {"231", "sale42=010194", "sale42=010195"},
    {"233", "sale36=010195", "sale42=060195"},
    {"234", "sale21=Stock sale62=S", "form:D=-"},
    {"238 C1 D1 E1 #2", "C3=1 D4=x E2=x", "D3=x"},
    {"240 D4", "status=2", "status=3"},
    {"242 C1 C2", "C3=1", "C2=0"},
    {"243 A1 B205 B206", "A1=Y B205=100 B206=11", "B206=10"},
    {"245 A1 B205", "A1=Y B205=14", "B205=0"},
    {"246 C1 A1", "C1=0", "A1=N"},
    {"252 C1 D1 E1 #2", "C3=1 D2=x", "E1=x"},
    {"258 A1 C1 #2", "A1=A C2=1", "A1=C"},
    {"259 C1 A1 D1 #2", "A1=Y A2=Y", "A4=Y"},
    {"261", "issuer=E A559=Y A573=Y", "A540=Y"},
    {"262 A1 A10 A20 A30", "issuer=P", "A29=Y"},
    {"263 A1 A10 A20 A30", "issuer=P A30=1 A1=Y", "issuer=S"},
    {"264 A1 A10 A20 A30 id=264", "issuer=S A10=1 B194=1", "D238=1"},
    {"266 A1 A10 A20 A30", "issuer=E A20=x A10=x A30=x", "issuer=X"},
    {"267 C1 $8 $9", "C1=5 $8=9 $9=3", "$9=4"},
    {"268 A1", "form:C=+ form:D=+ form:R=+ A1=Y", "form:C=-"},
    {"268 A1", "form:R=+ form:C=- A1=Y", "A1=N"},
    {"269 C1 A1 C2 A2", "C2=1 A1=Y", "C1=1"},
    {"271 C1 A1", "C1=010129 A1=1", "C1=010130"},
    {"273 E1 A1 A2 #2", "E2=Al C1339=123176", "A14=Y"},
    {"273", "A943=Y C18=010176", "C18=010177"},
    {"274 E1 B2 #2", "E2=Al B4=6", "B3=95"},
    {"274", "A929=S B7=6 C4=010194", "B7=7"},
    {"276 $10 $11", "form:EIC=+ $704=1", "form:EIC=-"},
    {"277 A1 C1 C2 $9", "$9=1 C2=1", "A1=Y"},
    {"278 C1 $9", "C1=1 $9=23051", "$9=23050"},
    {"279", "E4=Al E18=Bo $31=25295", "A929=N"},
    {"280", "$75=1 C1=010160", "C2=010160"},
    {"281 E4 C4 #1 $8 $9", "B5=1 E4=Al C4=010195 $8=23049", "B24=95"},
    {"282", "A18=Y $438=500", "$438=501"},
    {"283", "A18=Y C1605=9 C1606=5 C1607=5", "C1605=10"},
    {"284", "A18=Y $438=5000", "$438=4999"},
    {"285 A1 #4", "A2=* A3=T A4=I", "A3=S status=2"},
    {"286", "A18=Y C4=010182 C1607=1", "C4=010282"},
    {"287 A1 C1600", "A18=Y C1608=1", "C1607=1"},
    {"301 C1", "status=3 C1=5001", "C1=5000"},
    {"401 A1 A2", "A1=Y A2=Y", "A2=1"},
    {"402 A1 C1 $9", "A1=Y $9=.6", "$9=.4"},
    {"403 $10 $9 #5", "$10=1 $15=1 $20=1 $9=2", "$9=3"},
    {"404 C1 C10", "C10=1 C12=2", "form:2106=-"},
    {"407 $10 $11", "form:A-2=+", "$11=1"},
    {"408 A1", "status=3 A1=Y form:R=+", "status=2"},
    {"414", "A522=Y $3848=9999 B190=2000 $3597=1990", "$3848=10000"},
    {"416 $10 $20", "$11=1 $21=1", "$10=1"},
    {"417 $10", "$27=1 $61=1", "$61=0 $62=1"},
    {"419 A1 B222 A1046", "C2702=60599 C2703=60599", "A1138=G"},
    {"420 B1 C1", "B1=07 C1=1 C2=1 C3=1", "C4=1"},
    {"421", "B189=1 age1=70 C1=063025", "C1=070125"},
    {"424 B4 B5", "status=5 B4=0", "B5=1"},
    {"425 D12 #2", "D14=Applied", "D14=1 D13=APPLIED"},
    {"426 C1 C2 A1", "A1=Y C2=1", "A1=N"},
};

TEST(Rules, FireUpToTheirEdgeAndNoFurther) {
  for (const Edge& edge : kEdges) {
    // A new return for each edge, or the cells of one rule would still be set when the next one is
    // tried.
    Sketch ret;
    // This call must come first. It builds the return that the next call alters, and it proves
    // that the rule was firing before the change.
    EXPECT_TRUE(ret.Fires(edge.row, edge.fires)) << edge.row;
    // Silence here can be put down to the added change alone, since the row and the rest of the
    // return are the same as in the call above.
    EXPECT_FALSE(ret.Fires(edge.row, edge.silenced_by)) << edge.row;
  }
}

// Covers rule numbers and fields outside the usual pattern. One return serves all the rows because
// no changes are passed.
TEST(Rules, OddRows) {
  Sketch ret;
  // These must stay silent on an untouched return. "16 A1" and "23 A1 A2" leave the id at 999,
  // though the edge table tries the same rules with ids of their own.
  for (const char* row : {"2", "22", "300", "406", "427", "16 A1", "23 A1 A2", "143 Z1", "34 A1"}) {
    EXPECT_FALSE(ret.Fires(row, "")) << row;
  }
  // These fire with nothing entered, even though two of them name an element numbered 9999. "251
  // A9999 #0" has a count of 0, in contrast to the row with #3 in the next loop.
  for (const char* row : {"49 A1 id=144", "136 Z9999", "251 A9999 #0"}) {
    EXPECT_TRUE(ret.Fires(row, "")) << row;
  }
  // Here the element named does matter, and the call has to end in a subscript error. ErrorOf
  // gives back the error raised inside the lambda, so the answer of Fires is not looked at.
  for (const char* row : {"143 A1301", "100 $4401", "251 C2999 #3"}) {
    EXPECT_EQ(ErrorOf([&] { ret.Fires(row, ""); }), kSubscriptOutOfRange) << row;
  }
  // Set to 0 first, so that the 1 expected below can come only from evaluating the rule. Whether
  // rule 112 fires is of no interest here, just the offset it leaves in the block.
  ret.block.CopyOffset = 0;
  ret.Fires("112", "");
  EXPECT_EQ(ret.block.CopyOffset, 1);
}

}  // namespace
}  // namespace tax95
