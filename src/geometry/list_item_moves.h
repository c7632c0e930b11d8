#pragma once
// Moving an item of a list one place: the layer order of the art images, the order
// of the user's film sheets.

namespace quodrel {

// The item at index changes places with the next one; nothing at the end of the
// list or for an index outside it.
template <class List>
void MoveListItemUp(List& list, int index) {
  const int last = list.GetCount() - 1;
  if (index >= 0 && index < last && last > 0) list.Exchange(index, index + 1);
}

// The item at index changes places with the one before it; nothing at the start of
// the list or for an index outside it.
template <class List>
void MoveListItemDown(List& list, int index) {
  if (list.GetCount() > 0 && index > 0 && index < list.GetCount()) list.Exchange(index, index - 1);
}

}  // namespace quodrel
