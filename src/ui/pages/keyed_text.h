#pragma once
// A text of a page that names no component (a label beside an editor, a hint, a
// list's item or column): its key in the window's texts and its Russian text. The
// window's translations re-text what is made from it when the language changes
// (keyed_widgets.h).

namespace quodrel {

struct KeyedText {
  const char* Key;
  const char* Text;
};

}  // namespace quodrel
