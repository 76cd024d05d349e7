#include "torv/engine/exact_digits.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace torv {

namespace {

constexpr std::uint32_t kBillion = 1000000000;

// Digits kept before rounding: the 40 shown and the one that decides.
constexpr int kKept = 41;

// An unsigned integer of limbs of Limb, least significant first, with Wide
// twice as wide: enough for 2^1024 and for a fraction of 1126 bits times
// one chunk (10^18 or 10^9, below).
template <class Limb, class Wide>
class Big {
 public:
  static constexpr int kBits = sizeof(Limb) * 8;
  static constexpr int kLimbs = 1280 / kBits;

  // m times 2^shift.
  Big(std::uint64_t m, int shift) {
    const int limb = shift / kBits;
    const int bit = shift % kBits;
    for (int i = 0; i < limb; ++i) limbs_[i] = 0;
    size_ = limb;
    const std::uint64_t low = m << bit;
    const std::uint64_t high = bit == 0 ? 0 : m >> (64 - bit);
    if constexpr (kBits == 32) {
      limbs_[size_++] = static_cast<Limb>(low);
      limbs_[size_++] = static_cast<Limb>(low >> 32);
    } else {
      limbs_[size_++] = static_cast<Limb>(low);
    }
    limbs_[size_++] = static_cast<Limb>(high);
    trim();
  }

  bool zero() const { return size_ == 0; }

  // Divides by 10^9 and returns the remainder.
  std::uint32_t divide_billion() {
    Wide rest = 0;
    for (int i = size_; i-- > 0;) {
      const Wide part = rest << kBits | limbs_[i];
      limbs_[i] = static_cast<Limb>(part / kBillion);
      rest = part % kBillion;
    }
    trim();
    return static_cast<std::uint32_t>(rest);
  }

  // Digits a fraction gives per multiplication: 18 with 64-bit limbs, 9
  // with 32-bit ones (10^18 and 10^9 fit a limb, their products two).
  static constexpr int kChunkDigits = kBits == 64 ? 18 : 9;
  static constexpr Limb kChunk = kBits == 64 ? Limb(1000000000000000000u) : Limb(kBillion);

  // Multiplies by 10^kChunkDigits, then takes and returns the bits from
  // `bits` up (the value below 2^bits stays).
  std::uint64_t times_chunk_above(int bits) {
    Wide carry = 0;
    for (int i = 0; i < size_; ++i) {
      const Wide part = Wide{limbs_[i]} * kChunk + carry;
      limbs_[i] = static_cast<Limb>(part);
      carry = part >> kBits;
    }
    if (carry != 0) limbs_[size_++] = static_cast<Limb>(carry);
    const int limb = bits / kBits;
    const int bit = bits % kBits;
    if (limb >= size_) return 0;
    // The bits above are fewer than a limb's, in this limb and the next.
    Wide above = Wide{limbs_[limb]} >> bit;
    if (limb + 1 < size_) above |= Wide{limbs_[limb + 1]} << (kBits - bit);
    limbs_[limb] &= bit == 0 ? Limb{0} : static_cast<Limb>((Limb{1} << bit) - 1);
    size_ = limb + 1;
    trim();
    return static_cast<std::uint64_t>(above);
  }

 private:
  void trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
  }

  Limb limbs_[kLimbs];
  int size_ = 0;
};

// Integers are turned into digits by dividing by 10^9, which takes a
// two-limb dividend, so their limbs are of 32 bits. The digits of a
// fraction come from multiplying by a chunk: by 10^18, 18 digits a step, in
// 64-bit limbs where the compiler has a 128-bit product, else by 10^9 in
// 32-bit limbs.
using Integer = Big<std::uint32_t, std::uint64_t>;
#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Product128;
using Fraction = Big<std::uint64_t, Product128>;
#else
using Fraction = Big<std::uint32_t, std::uint64_t>;
#endif

// The two decimal digits of a value below 100.
void write_two_digits(char* out, std::uint32_t value) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  std::memcpy(out, kPairs + 2 * value, 2);
}

// The nine decimal digits of a value below 10^9: the first, then two halves
// of four, each two pairs, so that few divisions wait for each other.
void write_nine_digits(char* out, std::uint32_t value) {
  const std::uint32_t first = value / 100000000;
  const std::uint32_t rest = value % 100000000;
  const std::uint32_t high = rest / 10000;
  const std::uint32_t low = rest % 10000;
  out[0] = static_cast<char>('0' + first);
  write_two_digits(out + 1, high / 100);
  write_two_digits(out + 3, high % 100);
  write_two_digits(out + 5, low / 100);
  write_two_digits(out + 7, low % 100);
}

// How many decimal digits a value below 10^9 has (1 for 0): a count of
// comparisons rather than a loop, whose end the processor cannot foresee.
int digit_count(std::uint32_t value) {
  return 1 + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000) +
         (value >= 100000) + (value >= 1000000) + (value >= 10000000) + (value >= 100000000);
}

// The significant digits as they come, in chunks of nine, the first kKept
// of them kept, and whether any later one is nonzero.
class DigitSink {
 public:
  int count() const { return count_; }
  bool full() const { return count_ >= kKept; }

  // Adds the nine digits of a chunk, or from its first nonzero one when no
  // digit came before; returns how many leading zeros were left out. A
  // chunk is written whole where it lies: the digits past the kept ones only
  // tell, being zero or not, how the kept ones round.
  int add_chunk(std::uint32_t chunk) {
    int skipped = 0;
    if (count_ == 0) {
      if (chunk == 0) return 9;
      skipped = 9 - digit_count(chunk);
    }
    if (count_ >= kKept) {
      if (chunk != 0) sticky_ = true;
      return skipped;
    }
    // Its leading zeros, if left out, fall before the first kept digit.
    write_nine_digits(kept_ + count_ - skipped, chunk);
    count_ += 9 - skipped;
    return skipped;
  }

  void set_sticky() { sticky_ = true; }

  // The 40 digits rounded; `exponent` goes up by one when they carry over.
  void round(Digits40& out, int& exponent) {
    for (int i = kKept; i < count_; ++i) sticky_ |= kept_[i] != '0';
    if (count_ < kKept) std::memset(kept_ + count_, '0', static_cast<std::size_t>(kKept - count_));
    const char decider = kept_[40];
    const bool up = decider > '5' || (decider == '5' && (sticky_ || (kept_[39] - '0') % 2 == 1));
    std::memcpy(out.digits, kept_, 40);
    if (!up) return;
    int i = 39;
    while (i >= 0 && out.digits[i] == '9') out.digits[i--] = '0';
    if (i >= 0) {
      ++out.digits[i];
    } else {
      out.digits[0] = '1';
      ++exponent;
    }
  }

 private:
  // The kept digits, with room before them for the leading zeros of a first
  // chunk and after them for the rest of the chunk that passes them.
  char buffer_[8 + kKept + 8];
  char* const kept_ = buffer_ + 8;
  int count_ = 0;
  bool sticky_ = false;
};

}  // namespace

Digits40 exact_digits(double magnitude) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int q = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    q = biased - 1075;
  }
  assert(m != 0 && biased != 0x7ff);
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  q += zeros;

  DigitSink sink;
  int exponent = 0;
  if (q >= 0) {
    // An integer: its digits come from the least significant chunk up.
    Integer n(m, q);
    std::uint32_t chunks[40];
    int count = 0;
    while (!n.zero()) chunks[count++] = n.divide_billion();
    int digits = 0;
    for (int c = count; c-- > 0;) digits += 9 - sink.add_chunk(chunks[c]);
    exponent = digits - 1;
  } else {
    // An integer part of at most 53 bits, then the fraction f / 2^k, whose
    // digits come a chunk at a time (18 or 9 digits) from f times the chunk.
    const int k = -q;
    const std::uint64_t whole = k < 64 ? m >> k : 0;
    Fraction fraction(k < 64 ? m & ((std::uint64_t{1} << k) - 1) : m, 0);
    int position = 0;  // fraction digits made so far
    if (whole != 0) {
      // Below 2^53: two chunks at most.
      const auto high = static_cast<std::uint32_t>(whole / kBillion);
      const auto low = static_cast<std::uint32_t>(whole % kBillion);
      if (high != 0) {
        exponent = 17 - sink.add_chunk(high);
        sink.add_chunk(low);
      } else {
        exponent = 8 - sink.add_chunk(low);
      }
    }
    while (!sink.full() && !fraction.zero()) {
      const bool first = sink.count() == 0;
      const std::uint64_t chunk = fraction.times_chunk_above(k);
      int skipped = 0;
      if constexpr (Fraction::kChunkDigits == 18) {
        skipped = sink.add_chunk(static_cast<std::uint32_t>(chunk / kBillion));
        skipped += sink.add_chunk(static_cast<std::uint32_t>(chunk % kBillion));
      } else {
        skipped = sink.add_chunk(static_cast<std::uint32_t>(chunk));
      }
      if (first) exponent = -(position + skipped + 1);
      position += Fraction::kChunkDigits;
    }
    if (!fraction.zero()) sink.set_sticky();
  }
  Digits40 out;
  sink.round(out, exponent);
  out.exponent = exponent;
  return out;
}

}  // namespace torv
