/*
 * Maps the numeric language setting to an enumerator and that to a row's verb; the return after
 * the switch serves English and values outside the enumerators.
 */
#include "notation/language.h"

namespace notation {

Language language_of(std::int32_t K1LANG) {
  if (K1LANG == 2) return Language::kFrench;
  if (K1LANG == 1) return Language::kGerman;
  return Language::kEnglish;
}

std::string_view verb(Language language, bool is_return) {
  switch (language) {
    case Language::kGerman: return is_return ? "Rueckkehr" : "Bearbeite";
    case Language::kFrench: return is_return ? "Retour" : "Traiter";
    case Language::kEnglish: break;
  }
  return is_return ? "Return" : "Process";
}

}  // namespace notation
