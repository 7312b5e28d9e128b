#pragma once
// What the growth panels' per-frame texts and lock images share (the hand-upgrade panel, the
// achievements, the gem exchange): the language choice (`LanguageSetting` 1 Korean, 2 English;
// any other value leaves the language's texts as they are) and the writes of a text and of a
// lock image, each doing nothing where the scene has no object for it.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

inline bool WritesLanguage(std::int32_t language) { return language == 1 || language == 2; }

// The Korean text for language 1, the English one for any other (ask WritesLanguage first).
inline const char* InLanguage(std::int32_t language, const char* korean, const char* english) {
  return language == 1 ? korean : english;
}

inline void WriteText(pf::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// A lock image shown over what cannot be bought.
inline void ShowLock(pf::Object* lock, bool shown) { pf::SetShown(lock, shown); }

}  // namespace tb
