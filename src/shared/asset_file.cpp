/*
 * Turns the fixed-width text of an asset record into numbers, and moves whole records to and from
 * the random-access file. Book is handed a table of field positions, so one routine serves the
 * regular, state and minimum tax books. Read and Write check the record number before they touch
 * the file.
 */
#include "shared/asset_file.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/number_text.h"

namespace tax95 {
namespace {

// The enum value is the code's position in kCodes plus one, so the string and DeprMethod must keep
// the same order. "A" is at index 9 and gives 10, kStraightLine; a blank or unknown code gives
// kNone.
DeprMethod MethodOf(char code) {
  constexpr std::string_view kCodes = "123456789AB";
  const std::size_t index = kCodes.find(code);
  return index == std::string_view::npos ? DeprMethod::kNone : static_cast<DeprMethod>(index + 1);
}

// The field has two digits, so the 27.5 and 31.5 years of buildings are stored without their half.
float RecoveryPeriodOf(std::string_view text) {
  const auto years = static_cast<float>(RealOf(text));
  // "27" becomes 27.5, while "39" stays 39.
  return years == 27 || years == 31 ? years + 0.5f : years;
}

}  // namespace

bool AssetRecord::IsEmptySlot() const {
  // One filled field among these five is enough to make the slot used; of the three books, only
  // the regular cost is looked at.
  for (const RecordField field : {asset::kKey, asset::kDescription, asset::kPropertyType,
                                  asset::kServiceDate, asset::kRegular.cost}) {
    if (!IsBlank((*this)[field])) return false;
  }
  return true;
}

AssetBook AssetRecord::Book(const asset::BookFields& fields) const {
  const AssetRecord& record = *this;
  return {.cost = AmountOf(record[fields.cost]),
          .section179 = AmountOf(record[fields.section179]),
          .prior = AmountOf(record[fields.prior]),
          .current = AmountOf(record[fields.current]),
          .method = MethodOf(First(record[fields.method])),
          .period = RecoveryPeriodOf(record[fields.period]),
          .convention = First(record[fields.convention])};
}

int AssetRecord::BusinessUse() const { return ToInt16(RealOf((*this)[asset::kBusinessUse])); }

Amount AssetRecord::InvestmentCredit() const {
  return AmountOf((*this)[asset::kCredit]) + AmountOf((*this)[asset::kPriorCredit]);
}

AssetRecord AssetFile::Read(int number) {
  if (number < 1 || number > count()) return AssetRecord(Repeat('\0', kAssetRecordLength));
  return AssetRecord(file_.ReadRecord(number));
}

void AssetFile::Write(int number, const AssetRecord& record) {
  if (number > 0) file_.WriteRecord(number, record.bytes());
}

std::string NormalizeAmountText(std::string_view bytes) {
  static_assert(std::endian::native == std::endian::little);
  constexpr Amount kLargestAmount = 10'000'000'000;
  using Packed = std::array<char, sizeof(std::int64_t)>;

  // Input shorter than eight bytes leaves the remaining bytes zero. Bytes beyond the eighth are
  // ignored.
  Packed packed{};
  bytes.copy(packed.data(), packed.size());
  // The exponent of a real sits in its top bytes, so an ordinary positive real reads as a huge
  // integer: 1.0 is about 4.6 * 10^18. Zero has the same bytes in both forms and needs no
  // conversion.
  if (Amount::FromUnits(std::bit_cast<std::int64_t>(packed)) > kLargestAmount) {
    packed = std::bit_cast<Packed>(Amount::FromReal(std::bit_cast<double>(packed)).units());
  }
  return {packed.begin(), packed.end()};
}

}  // namespace tax95
