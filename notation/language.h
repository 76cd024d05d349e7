// The screen languages of both programs and the words that differ by them.
#pragma once

#include <cstdint>
#include <string_view>

namespace notation {

enum class Language { kEnglish, kGerman, kFrench };

// The language test of every menu: K1LANG 2 French, 1 German, any other
// value English.
Language language_of(std::int32_t K1LANG);

// The language verb of an entry row: "Process" / "Return" (the return
// entry), "Bearbeite" / "Rueckkehr", "Traiter" / "Retour".
std::string_view verb(Language language, bool is_return);

}  // namespace notation
